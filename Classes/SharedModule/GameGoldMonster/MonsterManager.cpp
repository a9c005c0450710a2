/*
 * Both lookups go straight to findGameRecord and differ only in table and row type; nothing is
 * cached here, so callers must check for null.
 */
#include "SharedModule/GameGoldMonster/MonsterManager.h"

#include "Common/Singleton.h"
#include "GameData/TableNames.h"
#include "SharedModule/RecordLookup.h"
#include "SharedModule/GameGoldMonster/MonsterModel.h"
#include "SharedModule/GameTeam/PetModel.h"

MonsterVo* MonsterManager::getMonsterVoVoById(int nMonsterId)
{
    return findGameRecord<MonsterVo>(MonsterConfig, nMonsterId);
}

PetBaseAttrVo* MonsterManager::getTherionVoById(int nHeroId)
{
    return findGameRecord<PetBaseAttrVo>(PetConfig, nHeroId);
}
