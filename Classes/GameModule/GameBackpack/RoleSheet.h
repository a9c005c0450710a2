#ifndef GAMEMODULE_GAMEBACKPACK_ROLESHEET_H
#define GAMEMODULE_GAMEBACKPACK_ROLESHEET_H

// The hero sheet as the screens that embed it see it: what they hear of its buttons and what they ask of
// it. The sheet itself, the layout component "board_role_attr", is the backpack's own view; a host finds
// it among its layout's components and holds it by this face.

#include <string>
#include <vector>

#include "CCGeometry.h"
#include "Common/Notify.h"
#include "SharedModule/GameTeam/UnitType.h"
#include "ccTypes.h"

class EquipMo;
class TeamHeadsVo;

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

// The hero sheet's calls for its hosts. A host hands it the unit list and the unit, calls onOpen and
// onClose around the time it shows it and hears its buttons through clickEvents(); another player's detail
// draws the sheet from its own data through the show calls.
class IRoleSheet
{
public:
    virtual ~IRoleSheet() {}

    virtual NotifyContainer<IRoleAtrPanelClickEvent>& clickEvents() = 0;
    virtual void setTouchEnable(bool bEnable) = 0;
    virtual void setRolePanelType(eRoleAttrPanelType eType) = 0;
    virtual void onOpen() = 0;
    virtual void onClose() = 0;
    virtual void startBtnsAction() = 0;
    virtual void stopBtnsAction() = 0;
    virtual void resetIdVec(const std::vector<long long>& ids) = 0;
    // Shows the unit of a team head and redraws everything.
    virtual void setThemeHeadVo(TeamHeadsVo* pHead) = 0;
    virtual void hideRoleUpgradeComp() = 0;
    // The paging arrows and swipes of another player's units are asked of this delegate.
    virtual void setOtherChangePlayerDelegate(IRoleAtrPanelClickEvent* pDelegate) = 0;
    virtual void setOtherPlayerTeam() = 0;
    virtual void setRoleTabSelect(int nIndex) = 0;
    // The slot (1 to 6) under a world point, 0 for none.
    virtual int getEquipTypeByPos(const cocos2d::CCPoint& worldPoint) = 0;

    virtual void showName(const std::string& strName, const cocos2d::ccColor3B& color) = 0;
    virtual void showJobIcon(int nJob) = 0;
    virtual void showButtonSite(int nJob) = 0;
    virtual void showModel(const std::string& strFigure, const std::string& strFolder, float fScale) = 0;
    virtual void showAttrValue(int nGenre, int nLevel, int nHp, int nAttack, int nDefence, int nSpeed) = 0;
    virtual void showFightValue(int nValue) = 0;
    virtual void showStarCount(int nStars, bool bPlain) = 0;
    virtual void showEquips(const std::vector<EquipMo*>& pieces, bool bMarkUsable) = 0;
};

#endif
