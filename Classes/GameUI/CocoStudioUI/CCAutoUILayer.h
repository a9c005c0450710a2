#ifndef GAMEUI_COCOSTUDIOUI_CCAUTOUILAYER_H
#define GAMEUI_COCOSTUDIOUI_CCAUTOUILAYER_H

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"

// A widget layer whose layout sits centred in the 960 x 640 base area, with the root's children
// tagged 0 to 8 pinned to the matching edge or corner of the real screen.
class CCAutoUILayer : public CCWidgetLayer
{
public:
    static CCAutoUILayer* create(const char* pszFile, cocos2d::CCObject* pTarget = nullptr,
                                 SEL_InitButtonEvent selector = nullptr);
    // The layout, then the component files that fill its placeholders.
    static CCAutoUILayer* create(const std::vector<std::string>& includePaths, cocos2d::CCObject* pTarget = nullptr,
                                 SEL_InitButtonEvent selector = nullptr);

    // Centres the root on the base area and pins the tagged children; the layer itself stays as it is.
    void layoutUI() override;
    virtual void alignUI();
};

// An auto layer for screens and pop-ups that bring a background of their own.
class CCWidgetBgLayer : public CCAutoUILayer
{
public:
    static CCWidgetBgLayer* create(const char* pszFile, cocos2d::CCObject* pTarget = nullptr,
                                   SEL_InitButtonEvent selector = nullptr)
    {
        return createLayer<CCWidgetBgLayer>(pszFile, pTarget, selector);
    }
};

#endif
