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

    // A widget the layout must have, of the type asked. A missing root or widget is logged by name and
    // layout, one of another type too, and so is the member it was to fill: a damaged layout is bad input
    // in every build. Null when missing, so the caller gives up on its view.
    template <class T>
    static T* seekRequiredWidget(cocos2d::ui::Widget* pRoot, const char* pszName, const char* pszMember)
    {
        cocos2d::ui::Widget* pWidget = seekWidgetWithLog(pRoot, pszName);
        T* pTyped = dynamic_cast<T*>(pWidget);
        if (pWidget && !pTyped) logWrongType(pszName);
        if (!pTyped) logMissingMember(pszMember);
        return pTyped;
    }
    // Logs a member a view could not fill from its layout.
    static void logMissingMember(const char* pszMember);
    // The layout file of the layer the widget stands in, else the name of the tree's root.
    static std::string layoutOf(cocos2d::ui::Widget* pWidget);

private:
    static void logWrongType(const char* pszName);
};

#endif
