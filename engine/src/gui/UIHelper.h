#ifndef ENGINE_GUI_UIHELPER_H
#define ENGINE_GUI_UIHELPER_H

// Widget lookups below a root: the root itself when it matches, else depth first in child order.

#include "UIWidget.h"

NS_CC_BEGIN

namespace ui {

class UIHelper
{
public:
    // NULL when nothing matches or the root is NULL.
    static Widget* seekWidgetByName(Widget* root, const char* name);
    static Widget* seekWidgetByTag(Widget* root, int tag);
    static Widget* seekActionWidgetByActionTag(Widget* root, int tag);
};

}  // namespace ui

NS_CC_END

#endif
