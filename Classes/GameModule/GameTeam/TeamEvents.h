#ifndef GAMEMODULE_GAMETEAM_TEAMEVENTS_H
#define GAMEMODULE_GAMETEAM_TEAMEVENTS_H

#include "SharedModule/GameTeam/UnitType.h"

class TeamHeadsVo;

// Told that a hero the player does not own was tapped in the hero list.
class IOnClickTeamSummon
{
public:
    virtual void onClickTeamHeadCell(TeamHeadsVo* pHead) = 0;

protected:
    ~IOnClickTeamSummon() = default;
};

// Told that an owned hero or the monster king was tapped in the hero list.
class IOnClickPetCellForTeam
{
public:
    virtual void onClickPetCellHead(TeamHeadsVo* pHead) = 0;

protected:
    ~IOnClickPetCellForTeam() = default;
};

// Told by a head of the summon lists that it was tapped.
class IOnClickTeamHead
{
public:
    virtual void onClickTeamHead(TeamHeadsVo* pHead) = 0;

protected:
    ~IOnClickTeamHead() = default;
};

// Told by the hero detail after it changed the formation: the unit by its 64-bit id and type.
class ITeamPlayerTrigger
{
public:
    virtual void changeRolePosTgr(long long, UnitType) {}
    virtual void onPetFormatTgr(long long, UnitType) {}
    virtual void offPetFormatTgr(long long, UnitType) {}
    virtual void changePetFormatTgr(long long, UnitType) {}

protected:
    ~ITeamPlayerTrigger() = default;
};

#endif
