#ifndef GAMEUI_COMPONENT_COMPONENTFACTORY_H
#define GAMEUI_COMPONENT_COMPONENTFACTORY_H

#include <string>

#include "UIWidget.h"
#include "cocos2d.h"
#include "cocos-fwd.h"

class GameButton;

// Nodes that code builds without a layout. Button pictures are the cached sprite frames
// "btn_<name>_default.png" and "btn_<name>_down.png".
class ComponentFactory
{
public:
    // A stretchable image of the cached frame at the given size; null when the frame is not cached.
    static cocos2d::extension::CCScale9Sprite* createImage(const char* pszFrameName, double fWidth, double fHeight);
    // The same, or an empty node of that size (the missing frame logged) so that a layout keeps its place.
    static cocos2d::CCNode* createImageOrEmpty(const char* pszFrameName, double fWidth, double fHeight);
    // A label in the game font.
    static cocos2d::CCLabelTTF* createLabelTTF(const char* pszText, const cocos2d::CCPoint& position,
                                               const cocos2d::ccColor3B& color, int nFontSize,
                                               cocos2d::CCTextAlignment alignment);
    // A widget button reporting its touches to the selector.
    static cocos2d::ui::Button* createButton(const char* pszTitle, const char* pszButtonName, cocos2d::CCObject* pTarget,
                                             cocos2d::ui::SEL_TouchEvent selector, int nFontSize,
                                             const cocos2d::ccColor3B& color);
    static GameButton* createUIButton(const char* pszTitle, const char* pszNormalFrame, const char* pszPressedFrame,
                                      cocos2d::CCObject* pTarget, cocos2d::SEL_MenuHandler selector, int nFontSize,
                                      const cocos2d::ccColor3B& color);
    static GameButton* createUIButton(const char* pszTitle, const char* pszButtonName, cocos2d::CCObject* pTarget,
                                      cocos2d::SEL_MenuHandler selector, int nFontSize,
                                      const cocos2d::ccColor3B& color);

private:
    static std::string buttonFrame(const char* pszButtonName, bool bPressed);
};

#endif
