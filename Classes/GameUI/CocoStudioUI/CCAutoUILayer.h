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

    void layoutUI() override;
    virtual void alignUI();
};

#endif
