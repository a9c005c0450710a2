#ifndef GAMEMODULE_GAMEMSTKING_MSTKINGSKILLMODEL_H
#define GAMEMODULE_GAMEMSTKING_MSTKINGSKILLMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"
#include "GameData/PairKeyIndex.h"
#include "GameData/RecordTable.h"

// A row of "MstKingSkillConfig": the skills of one king at one quality grade. The lists hold one
// skill id (or attribute key and value) per "|" entry.
class MstKingSkillClientVo : public cocos2d::CCObject
{
public:
    explicit MstKingSkillClientVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual int getHeroId() const { return m_nHeroId; }
    // A quality grade, not a quality identity.
    virtual int getQuality() const { return m_nQuality; }
    // The skills the player casts in battle.
    virtual std::string getActSkill() const { return m_strActSkill; }
    virtual std::string getAttributeOfSkill() const { return m_strAttributeOfSkill; }
    // The skills the king's panel shows.
    virtual std::string getClientSkill() const { return m_strClientSkill; }

private:
    int m_nId;
    int m_nHeroId;
    int m_nQuality;
    TableText m_strActSkill;
    TableText m_strAttributeOfSkill;
    TableText m_strClientSkill;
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

private:
    PairKeyIndex<MstKingSkillClientVo> m_byKingAndGrade;
};

// A row of "MstkingSkillDescConfig": the rich-text description of one king skill, by skill id.
class MstKingSkillDescVo : public cocos2d::CCObject
{
public:
    explicit MstKingSkillDescVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual int getType() const { return m_nType; }
    virtual std::string getSkillDesc() const { return m_strSkillDesc; }

private:
    int m_nId;
    int m_nType;
    TableText m_strSkillDesc;
};

#endif
