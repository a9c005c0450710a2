#ifndef TESTS_SUPPORT_WIDGETNAMED_H
#define TESTS_SUPPORT_WIDGETNAMED_H

#include "cocos2d.h"

namespace cocos2d {
namespace ui {
class Widget;
}
}  // namespace cocos2d

namespace testsupport {
// The widget a view binds by that layout name: under the node when it is a widget, else in the tree of
// the layer it is or of the first of its children that holds one. Tests reach a view's widgets this way
// rather than through getters the view itself never calls.
cocos2d::ui::Widget* widgetNamed(cocos2d::CCNode* pNode, const char* pszName);
// The same widget as the kind the view binds it as; null when missing or of another kind.
template <class T>
T* widgetNamed(cocos2d::CCNode* pNode, const char* pszName)
{
    return dynamic_cast<T*>(widgetNamed(pNode, pszName));
}
}  // namespace testsupport

#endif
