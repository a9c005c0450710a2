#ifndef GAMEUI_COCOSTUDIOUI_BUTTONEVENTHELPER_H
#define GAMEUI_COCOSTUDIOUI_BUTTONEVENTHELPER_H

#include "UIWidget.h"
#include "cocos2d.h"

class CCWidgetLayer;

// The touch listener of a layer's buttons: only a finished tap reaches the layer.
class ButtonEventHelper : public cocos2d::CCObject
{
public:
    explicit ButtonEventHelper(CCWidgetLayer* pWidgetLayer) : m_pWidgetLayer(pWidgetLayer) {}

    virtual void onButtonEvent(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);

private:
    CCWidgetLayer* m_pWidgetLayer;
};

#endif
