#ifndef GAMEUI_COCOSTUDIOUI_UIHELPERX_H
#define GAMEUI_COCOSTUDIOUI_UIHELPERX_H

#include <string>
#include "cocos-fwd.h"

class CCWidgetLayer;

class UIHelperX
{
public:
    // The root when it carries the name, else the first match depth first in child order.
    static cocos2d::ui::Widget* seekWidgetByName(cocos2d::ui::Widget* pRoot, const char* pszName);
    // As seekWidgetByName, logging a missing root or widget by name; the caller decides what a
    // missing one means.
    static cocos2d::ui::Widget* seekWidgetWithLog(cocos2d::ui::Widget* pRoot, const char* pszName);
    // The layer's component of that full placeholder name, logging a missing layer or component.
    static CCWidgetLayer* getComponentWithLog(CCWidgetLayer* pLayer, const char* pszName);

    // Logs a member a view could not fill from its layout. A board binds its widgets by its binding table
    // (WidgetBinding.h).
    static void logMissingMember(const char* pszMember);
    // The layout file of the layer the widget stands in, else the name of the tree's root.
    static std::string layoutOf(cocos2d::ui::Widget* pWidget);
};

#endif
