#ifndef GAMEMODULE_GAMEBACKPACK_VIEW_ROLEATTRPANELEVENTS_H
#define GAMEMODULE_GAMEBACKPACK_VIEW_ROLEATTRPANELEVENTS_H

// Apart from the sheet itself, so a host names what it hears without the sheet's whole header.

#include "SharedModule/GameTeam/UnitType.h"

// Which screen hosts the hero sheet.
enum eRoleAttrPanelType
{
    kRoleAttrPanelBackpack = 0,
    kRoleAttrPanelTeam = 1,
    kRoleAttrPanelOtherTeam = 2,
};

// What the hero sheet's buttons ask of the screen hosting it; each host overrides what it acts on. Ids
// of slots 1 to 4 and 7 are the shown unit's, narrowed to 32 bits with sign.
class IRoleAtrPanelClickEvent
{
public:
    virtual ~IRoleAtrPanelClickEvent() {}
    virtual void changeRolePos(long long, UnitType) {}
    virtual void onPetFormat(long long, UnitType) {}
    virtual void offPetFormat(long long, UnitType) {}
    virtual void changePetFormat(long long, UnitType) {}
    virtual void onGetChips() {}
    // An empty slot with a usable piece in the backpack was tapped.
    virtual void showUsefullEquip() {}
    virtual void upgradeRole(long long, UnitType) {}
    // The sheet paged to another unit: its full id and whether it is the monster king.
    virtual void onChangeTeamAttrInfo(long long, bool) {}
    // Page to the previous (false) or next (true) unit; asked of the other-player delegate only.
    virtual void changePlayer(bool) {}
};

#endif
