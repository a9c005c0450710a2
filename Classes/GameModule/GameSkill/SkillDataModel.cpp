/*
 * Builds the skill and buff records from table rows and gives the skill table a class of its own.
 * That class makes a SkillBaseVo for a row and indexes it, so a skill can also be found by key
 * text through the shared table. Buffs have a record class but no table class here.
 */
#include "GameModule/GameSkill/SkillDataModel.h"

#include "Common/Singleton.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/GameData.h"
#include "GameData/RecordField.h"
#include "GameData/TableNames.h"

using RecordField::readFlag;
using RecordField::readInt;
using RecordField::readString;
using RecordField::readText;

// The texts are stored unsplit, and initialisation follows the declaration order in the class,
// whatever the order of this list.
SkillBaseVo::SkillBaseVo(const RecordRow& row)
    : m_nSkillId(readInt(row, "skillId")),
      m_strName(readText(row, "name")),
      m_strConActive(readText(row, "conActive")),
      m_strSkillIcon(readText(row, "skillIcon")),
      m_strDescription(readText(row, "description")),
      m_nMaxLevel(readInt(row, "maxLevel")),
      m_nSkillType(readInt(row, "skillType")),
      m_nSkillTree(readInt(row, "skillTree")),
      m_nEffect(readInt(row, "effect")),
      m_strEffectEyes(readText(row, "effectEyes")),
      m_strEffectIts(readText(row, "effectIts")),
      m_strEffectItsDelay(readText(row, "effectItsDelay")),
      m_nEffectBulletType(readInt(row, "effectBulletType")),
      m_strEffectBullet(readText(row, "effectBullet")),
      m_strEffectHit(readText(row, "effectHit")),
      m_strEffectHitDelay(readText(row, "effectHitDelay")),
      m_nEffectSound(readInt(row, "effectSound")),
      m_nEffectHitSound(readInt(row, "effectHitSound")),
      m_nLink(readInt(row, "link")),
      m_strPreArrow(readText(row, "preArrow")),
      m_nSkillIconType(readInt(row, "skillIconType")),
      m_bSkillName(readFlag(row, "skillName"))
{
}

SkillBufferVo::SkillBufferVo(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_nGroup(readInt(row, "group")),
      m_strName(readText(row, "name")),
      m_strDescription(readText(row, "Description")),
      m_nCoolTime(readInt(row, "coolTime")),
      m_strEffectIcon(readText(row, "effectIcon")),
      m_nEffect(readInt(row, "effect")),
      m_strEffectIts(readText(row, "effectIts"))
{
}

DataTable* SkillBaseTable::create(const char* pszTableName, const char* pszKeyColumn)
{
    SkillBaseTable* pTable = new SkillBaseTable(pszTableName, pszKeyColumn);
    // The caller gets an autoreleased table and must retain it to keep it beyond the current pool.
    pTable->autorelease();
    return pTable;
}

SkillBaseTable* SkillBaseTable::sharedTable()
{
    // The cast also gives null when the table found under this name is of another class.
    return dynamic_cast<SkillBaseTable*>(
        Singleton<GameModuleData>::instanceInit()->getTableByName(SkillConfig));
}

SkillBaseTable::SkillBaseTable(const char* pszTableName, const char* pszKeyColumn)
    : DataTable(pszTableName, pszKeyColumn)
{
}

void SkillBaseTable::makeRecord(const RecordRow& row, int nId)
{
    SkillBaseVo* pRecord = newOwnRecord<SkillBaseVo>(row);
    buildPrimaryIndex(pRecord, nId);
    // Gives up the reference this method holds from creating the record. It must follow
    // buildPrimaryIndex, since from here on the record lives by what the table holds.
    pRecord->release();
}

SkillBaseVo* SkillBaseTable::indexRecordForKey(const char* pszKey)
{
    SkillBaseTable* pTable = sharedTable();
    // Both the table and the key are tested before the lookup, so an unloaded table or a null key
    // gives null.
    if (!pTable || !pszKey) return nullptr;
    return dynamic_cast<SkillBaseVo*>(pTable->_indexRecordForKey(pszKey));
}

void registerSkillRecordClasses()
{
    DATA_RECORD_CLASSES(SkillBaseVo, SkillBufferVo);
    DATA_TABLE_CLASSES(SkillBaseTable);
}
