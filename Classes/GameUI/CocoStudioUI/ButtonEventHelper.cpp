/*
 * Forwards a button's ended touch to the layer's onUIButton; other touch phases, or a null layer,
 * are dropped.
 */
#include "GameUI/CocoStudioUI/ButtonEventHelper.h"

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "UIButton.h"

void ButtonEventHelper::onButtonEvent(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type)
{
    if (type != cocos2d::ui::TOUCH_EVENT_ENDED || !m_pWidgetLayer) return;
    m_pWidgetLayer->onUIButton(static_cast<cocos2d::ui::Button*>(pSender));
}
