/*
 * Answers skill and buff lookups by id through the shared record lookup, pairing each record class
 * with its own table.
 */
#include "SharedModule/GameSkill/SkillManager.h"

#include "GameData/TableNames.h"
#include "SharedModule/RecordLookup.h"
#include "SharedModule/GameSkill/SkillDataModel.h"

SkillBaseVo* SkillManager::getSkillVoById(int nSkillId)
{
    return findGameRecord<SkillBaseVo>(SkillConfig, nSkillId);
}

SkillBufferVo* SkillManager::getSkillBufferVoById(int nBuffId)
{
    return findGameRecord<SkillBufferVo>(BuffConfig, nBuffId);
}
