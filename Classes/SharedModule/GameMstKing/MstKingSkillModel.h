#ifndef SHAREDMODULE_GAMEMSTKING_MSTKINGSKILLMODEL_H
#define SHAREDMODULE_GAMEMSTKING_MSTKINGSKILLMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"
#include "GameData/PairKeyIndex.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordTable.h"

// A row of "MstKingSkillConfig": the skills of one king at one quality grade. The lists hold one
// skill id (or attribute key and value) per "|" entry.
class MstKingSkillClientVo : public cocos2d::CCObject
{
public:
    explicit MstKingSkillClientVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nHeroId, HeroId, "heroId"),
                  // A quality grade, not a quality identity.
                  (int, m_nQuality, Quality, "quality"),
                  // The skills the player casts in battle.
                  (TableText, m_strActSkill, ActSkill, "activeSkill"),
                  (TableText, m_strAttributeOfSkill, AttributeOfSkill, "attributeOfSkill"),
                  // The skills the king's panel shows.
                  (TableText, m_strClientSkill, ClientSkill, "clientSkill"))
};

// The table of "MstKingSkillConfig", also by king and quality grade.
class MstKingSkillClientTable : public RecordTable<MstKingSkillClientTable, MstKingSkillClientVo>
{
public:
    using RecordTable::RecordTable;
    static MstKingSkillClientTable* sharedTable();

    void indexFurther(MstKingSkillClientVo* pRow, int nId) override;
    // Null when the king has no row of that grade.
    MstKingSkillClientVo* indexRecord(int nKingId, int nQuality) const { return m_byKingAndGrade.find(nKingId, nQuality); }
    // The skill text of the king at the quality grade; "" without its row or without the table.
    static std::string skillTextOf(int nKingId, int nQuality);

private:
    PairKeyIndex<MstKingSkillClientVo> m_byKingAndGrade;
};

// A row of "MstkingSkillDescConfig": the rich-text description of one king skill, by skill id.
class MstKingSkillDescVo : public cocos2d::CCObject
{
public:
    explicit MstKingSkillDescVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nType, Type, "type"),
                  (TableText, m_strSkillDesc, SkillDesc, "skillDesc"))
};

#endif
