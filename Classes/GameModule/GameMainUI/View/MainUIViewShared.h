#ifndef GAMEMODULE_GAMEMAINUI_VIEW_MAINUIVIEWSHARED_H
#define GAMEMODULE_GAMEMAINUI_VIEW_MAINUIVIEWSHARED_H

#include "UIWidget.h"

// What several of the views of this folder share.
namespace MainUIViewShared {

// The node a guide's marker points at for a widget; none for none.
inline cocos2d::CCNode* rendererOf(cocos2d::ui::Widget* pWidget)
{
    return pWidget ? pWidget->getVirtualRenderer() : nullptr;
}

}  // namespace MainUIViewShared

#endif
