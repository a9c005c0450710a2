#ifndef GAMEMODULE_GAMETEAM_TEAMSHARED_H
#define GAMEMODULE_GAMETEAM_TEAMSHARED_H

#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "UIWidget.h"

// What several of the sources of this folder share.
namespace TeamShared {

// The role's own talents, "type_level" entries joined by "|" (talent training opens with system 46).
const int kTalentsKey = 1035;

// An attribute of the player's own role, 0 before there is one.
inline int roleInt(int nKey)
{
    RoleDataEntry* pRole = ownRole();
    return pRole ? pRole->getIntAttribute(nKey) : 0;
}

// The node a guide's marker points at for a widget; none for none.
inline cocos2d::CCNode* rendererOf(cocos2d::ui::Widget* pWidget)
{
    return pWidget ? pWidget->getVirtualRenderer() : nullptr;
}

}  // namespace TeamShared

#endif
