#ifndef GAMEUI_COMPONENT_GAMEBUTTON_H
#define GAMEUI_COMPONENT_GAMEBUTTON_H

#include "cocos2d.h"

// An image button made of a one-item menu, with a title in the game font on top.
class GameButton : public cocos2d::CCNode
{
public:
    // Null when the button cannot be built.
    static GameButton* create(const char* pszTitle, const char* pszNormalFrame, const char* pszPressedFrame,
                              cocos2d::CCObject* pTarget, cocos2d::SEL_MenuHandler selector, int nFontSize,
                              const cocos2d::ccColor3B& color);
    bool init(const char* pszTitle, const char* pszNormalFrame, const char* pszPressedFrame, cocos2d::CCObject* pTarget,
              cocos2d::SEL_MenuHandler selector, int nFontSize, const cocos2d::ccColor3B& color);

    void setString(const char* pszText);
    void setTouchEnabled(bool bEnabled);

    cocos2d::CCMenu* getMenu() const { return m_pMenu; }
    cocos2d::CCLabelTTF* getTitle() const { return m_pTitle; }

private:
    cocos2d::CCMenu* m_pMenu = nullptr;
    cocos2d::CCLabelTTF* m_pTitle = nullptr;
};

#endif
