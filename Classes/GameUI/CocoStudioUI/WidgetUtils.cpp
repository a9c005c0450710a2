/*
 * Recurses through a widget tree, parent before children, and changes only the plain layouts it
 * meets.
 */
#include "GameUI/CocoStudioUI/WidgetUtils.h"

#include <typeinfo>

#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

void WidgetUtils::setLayoutNoneColor(Widget* pRootWidget)
{
    CCAssert(pRootWidget, "pRootWidget");
    if (!pRootWidget) return;
    // typeid matches the exact class, so subclasses of Layout such as ScrollView keep their colour
    // and touch, though their children are still visited.
    if (typeid(*pRootWidget) == typeid(Layout)) {
        Layout* pLayout = static_cast<Layout*>(pRootWidget);
        pLayout->setBackGroundColorType(LAYOUT_COLOR_NONE);
        pLayout->setTouchEnabled(false);
    }
    CCArray* pChildren = pRootWidget->getChildren();
    CCObject* pObj = nullptr;
    CCARRAY_FOREACH(pChildren, pObj)
    {
        setLayoutNoneColor(static_cast<Widget*>(pObj));
    }
}
