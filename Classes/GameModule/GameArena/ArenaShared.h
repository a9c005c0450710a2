#ifndef GAMEMODULE_GAMEARENA_ARENASHARED_H
#define GAMEMODULE_GAMEARENA_ARENASHARED_H

#include "Common/Singleton.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"

// What several of the sources of this folder share.
namespace ArenaShared {

// The formula that prices another challenge once the day's free ones are spent.
const int kFightPriceFormula = 10034;

// The formation that defends the player's rank.
inline FormationElementVo* guard()
{
    return Singleton<FormationManager>::instance()->getDefenseFormationVo();
}

}  // namespace ArenaShared

#endif
