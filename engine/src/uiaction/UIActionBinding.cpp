/*
 * Searches a widget tree by action tag after a checked cast, so a NULL root or one that is not a
 * ui::Widget gives NULL.
 */
#include "UIActionBinding.h"

#include "UIHelper.h"
#include "UIWidget.h"

NS_CC_EXT_BEGIN

cocos2d::CCNode* findActionWidget(cocos2d::CCObject* pRoot, int actionTag)
{
    cocos2d::ui::Widget* pWidget = dynamic_cast<cocos2d::ui::Widget*>(pRoot);
    if (!pWidget) return NULL;
    return cocos2d::ui::UIHelper::seekActionWidgetByActionTag(pWidget, actionTag);
}

NS_CC_EXT_END
