/*
 * Marks a hero in the defence list when the formation guarding the player's rank contains it as a
 * pet unit. With no such formation, no hero is marked.
 */
#include "GameModule/GameArena/View/ArenaFormatPetListComp.h"

#include <string>

#include "Common/Singleton.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "SharedModule/GameTeam/UnitType.h"

bool ArenaFormatPetListComp::markedInBattle(long long llPetId) const
{
    FormationElementVo* pFormation = Singleton<FormationManager>::instance()->getDefenseFormationVo();
    return pFormation && pFormation->isOnFormation(std::to_string(llPetId), std::to_string(kUnitPet));
}
