/*
 * Looks up skills and buffs by numeric id, each in its own table, and hands out the record found
 * there.
 */
#include "GameModule/GameSkill/SkillManager.h"

#include "GameData/TableNames.h"
#include "GameModule/RecordLookup.h"
#include "GameModule/GameSkill/SkillDataModel.h"

SkillBaseVo* SkillManager::getSkillVoById(int nSkillId)
{
    return findGameRecord<SkillBaseVo>(SkillConfig, nSkillId);
}

SkillBufferVo* SkillManager::getSkillBufferVoById(int nBuffId)
{
    return findGameRecord<SkillBufferVo>(BuffConfig, nBuffId);
}
