/*
 * Finds a widget in a tree by name, tag or action tag: each public lookup wraps its test in a
 * lambda, and one recursive walk stops at the first match.
 */
#include "UIHelper.h"

#include <cstring>
#include <functional>

NS_CC_BEGIN

namespace ui {

namespace {

Widget* seekWidget(Widget* root, const std::function<bool(Widget*)>& matches)
{
    if (!root) return NULL;
    if (matches(root)) return root;
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(root->getChildren(), pObject)
    {
        // The cast is unchecked, so getChildren() must hold widgets only.
        if (Widget* pFound = seekWidget(static_cast<Widget*>(pObject), matches)) return pFound;
    }
    return NULL;
}

}  // namespace

Widget* UIHelper::seekWidgetByName(Widget* root, const char* name)
{
    // strcmp needs a real string; seekWidget itself handles a NULL root.
    if (!name) return NULL;
    return seekWidget(root, [name](Widget* pWidget) { return std::strcmp(pWidget->getName(), name) == 0; });
}

Widget* UIHelper::seekWidgetByTag(Widget* root, int tag)
{
    return seekWidget(root, [tag](Widget* pWidget) { return pWidget->getTag() == tag; });
}

Widget* UIHelper::seekActionWidgetByActionTag(Widget* root, int tag)
{
    return seekWidget(root, [tag](Widget* pWidget) { return pWidget->getActionTag() == tag; });
}

}  // namespace ui

NS_CC_END
