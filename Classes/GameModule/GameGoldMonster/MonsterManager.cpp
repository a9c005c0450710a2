/*
 * Typed shortcuts over findGameRecord: one finds a monster row in MonsterConfig, the other a
 * hero's base attributes in PetConfig, each by id.
 */
#include "GameModule/GameGoldMonster/MonsterManager.h"

#include "Common/Singleton.h"
#include "GameData/TableNames.h"
#include "GameModule/RecordLookup.h"
#include "GameModule/GameGoldMonster/MonsterModel.h"
#include "GameModule/GameTeam/PetModel.h"

MonsterVo* MonsterManager::getMonsterVoVoById(int nMonsterId)
{
    return findGameRecord<MonsterVo>(MonsterConfig, nMonsterId);
}

PetBaseAttrVo* MonsterManager::getTherionVoById(int nHeroId)
{
    return findGameRecord<PetBaseAttrVo>(PetConfig, nHeroId);
}
