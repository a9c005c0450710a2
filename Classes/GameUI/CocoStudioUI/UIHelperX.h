#ifndef GAMEUI_COCOSTUDIOUI_UIHELPERX_H
#define GAMEUI_COCOSTUDIOUI_UIHELPERX_H

namespace cocos2d {
namespace ui {
class Widget;
}
}  // namespace cocos2d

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

    // A widget the layout must have, of the type asked. A missing root or widget is logged by name, one
    // of another type too; a debug build then asserts the member it was to fill (a layout fault is a
    // programming error). Null when missing, so the caller gives up on its view.
    template <class T>
    static T* seekRequiredWidget(cocos2d::ui::Widget* pRoot, const char* pszName, const char* pszMember)
    {
        cocos2d::ui::Widget* pWidget = seekWidgetWithLog(pRoot, pszName);
        T* pTyped = dynamic_cast<T*>(pWidget);
        if (pWidget && !pTyped) logWrongType(pszName);
        assertRequired(pTyped != nullptr, pszMember);
        return pTyped;
    }
    // Asserts the member in debug builds only.
    static void assertRequired(bool bFound, const char* pszMember);

private:
    static void logWrongType(const char* pszName);
};

#endif
