#ifndef GAMEUI_COCOSTUDIOUI_WIDGETUTILS_H
#define GAMEUI_COCOSTUDIOUI_WIDGETUTILS_H

#include "cocos-fwd.h"

class WidgetUtils
{
public:
    // The editor paints panels for layout work only: every plain layout of the tree loses its
    // background colour and stops taking touches, so only real controls react.
    static void setLayoutNoneColor(cocos2d::ui::Widget* pRootWidget);
};

#endif
