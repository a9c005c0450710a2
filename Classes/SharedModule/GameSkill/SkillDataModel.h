#ifndef GAMEMODULE_GAMESKILL_SKILLDATAMODEL_H
#define GAMEMODULE_GAMESKILL_SKILLDATAMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"
#include "GameData/DataTable.h"
#include "GameData/RecordFields.h"

// A row of "SkillConfig", keyed by "skillId". List-valued texts are kept whole; their users split them.
class SkillBaseVo : public cocos2d::CCObject
{
public:
    explicit SkillBaseVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nSkillId, SkillId, "skillId"),
                  (TableText, m_strName, Name, "name"),
                  (TableText, m_strConActive, ConActive, "conActive"),
                  (TableText, m_strSkillIcon, SkillIcon, "skillIcon"),
                  (TableText, m_strDescription, Description, "description"),
                  (int, m_nMaxLevel, MaxLevel, "maxLevel"),
                  (int, m_nSkillType, SkillType, "skillType"),
                  (int, m_nSkillTree, SkillTree, "skillTree"),
                  (int, m_nEffect, Effect, "effect"),
                  (TableText, m_strEffectEyes, EffectEyes, "effectEyes"),
                  (TableText, m_strEffectIts, EffectIts, "effectIts"),
                  (TableText, m_strEffectItsDelay, EffectItsDelay, "effectItsDelay"),
                  (int, m_nEffectBulletType, EffectBulletType, "effectBulletType"),
                  (TableText, m_strEffectBullet, EffectBullet, "effectBullet"),
                  // Entries joined by "|", parts of an entry by "_".
                  (TableText, m_strEffectHit, EffectHit, "effectHit"),
                  (TableText, m_strEffectHitDelay, EffectHitDelay, "effectHitDelay"),
                  // "AudioConfig" ids of the cast and hit sounds.
                  (int, m_nEffectSound, EffectSound, "effectSound"),
                  (int, m_nEffectHitSound, EffectHitSound, "effectHitSound"),
                  (int, m_nLink, Link, "link"),
                  (TableText, m_strPreArrow, PreArrow, "preArrow"),
                  // 1 active, 2 passive, 3 absolute, 4 combination, 5 talent.
                  (int, m_nSkillIconType, SkillIconType, "skillIconType"),
                  (bool, m_bSkillName, SkillName, "skillName"))
};

// A row of "BuffConfig": a buff that skills put on units.
class SkillBufferVo : public cocos2d::CCObject
{
public:
    explicit SkillBufferVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nGroup, Group, "group"),
                  (TableText, m_strName, Name, "name"),
                  // Read from "Description", capital D, as the table spells it.
                  (TableText, m_strDescription, Description, "Description"),
                  (int, m_nCoolTime, CoolTime, "coolTime"),
                  (TableText, m_strEffectIcon, EffectIcon, "effectIcon"),
                  (int, m_nEffect, Effect, "effect"),
                  (TableText, m_strEffectIts, EffectIts, "effectIts"))
};

// The table of "SkillConfig": its rows become SkillBaseVo records.
class SkillBaseTable : public DataTable
{
public:
    static DataTable* create(const char* pszTableName, const char* pszKeyColumn);
    // The registry's "SkillConfig" table; null while it is not loaded.
    static SkillBaseTable* sharedTable();

    SkillBaseTable(const char* pszTableName, const char* pszKeyColumn);

    void makeRecord(const RecordRow& row, int nId) override;
    // The record of the registry's "SkillConfig" table under a key text; null when the table is not
    // loaded or no record has the key.
    static SkillBaseVo* indexRecordForKey(const char* pszKey);
};

// Registers the record classes of the skills and their table with the record factory.
void registerSkillRecordClasses();

#endif
