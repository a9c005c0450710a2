#ifndef GAMEMODULE_GAMEMSTKING_MSTKINGMODEL_H
#define GAMEMODULE_GAMEMSTKING_MSTKINGMODEL_H

#include <map>
#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/RecordTable.h"

// A row of "MstKingConfig": one monster king the player may own. Ratings are in tenths of a percent.
class MstKingVo : public cocos2d::CCObject
{
public:
    explicit MstKingVo(const RecordRow& row);

    CC_SYNTHESIZE(int, m_nBaseId, BaseId);
    CC_SYNTHESIZE(std::string, m_strName, Name);
    CC_SYNTHESIZE(std::string, m_strHonor, Honor);
    CC_SYNTHESIZE(std::string, m_strDesc, Desc);
    CC_SYNTHESIZE(std::string, m_strSlogan, Slogan);
    // The vocation, copied into the role's job when the role's king changes.
    CC_SYNTHESIZE(int, m_nJob, Job);
    CC_SYNTHESIZE(int, m_nGenre, Genre);
    CC_SYNTHESIZE(int, m_nStar, Star);
    CC_SYNTHESIZE(int, m_nQualityIdentity, QualityIdentity);
    CC_SYNTHESIZE(int, m_nSex, Sex);
    CC_SYNTHESIZE(std::string, m_strClientSkills, ClientSkills);
    CC_SYNTHESIZE(int, m_nDefaultModel, DefaultModel);
    CC_SYNTHESIZE(int, m_nLiveRate, LiveRate);
    CC_SYNTHESIZE(int, m_nOutPutRate, OutPutRate);
    CC_SYNTHESIZE(int, m_nAssistRate, AssistRate);
    CC_SYNTHESIZE(int, m_nPicture, Picture);
    CC_SYNTHESIZE(std::string, m_strPositionId, PositionId);
    CC_SYNTHESIZE(int, m_nGrowUpId, GrowUpId);
    CC_SYNTHESIZE(int, m_nHpMax, HpMax);
    CC_SYNTHESIZE(int, m_nPhysiAttack, PhysiAttack);
    CC_SYNTHESIZE(int, m_nPhysiDefense, PhysiDefense);
    CC_SYNTHESIZE(int, m_nCritical, Critical);
    CC_SYNTHESIZE(int, m_nCriticalResist, CriticalResist);
    CC_SYNTHESIZE(int, m_nSpeed, Speed);
    CC_SYNTHESIZE(int, m_nBlock, Block);
    CC_SYNTHESIZE(int, m_nFocus, Focus);
    CC_SYNTHESIZE(int, m_nHit, Hit);
    CC_SYNTHESIZE(int, m_nDodge, Dodge);
    // The "star" column read a second time: the star the king starts with.
    CC_SYNTHESIZE(int, m_nStarCount, StarCount);
    CC_SYNTHESIZE(std::string, m_strPlusFlag, PlusFlag);
    CC_SYNTHESIZE(std::string, m_strSkillDesc, SkillDesc);
    CC_SYNTHESIZE(int, m_nAudioId, AudioId);

    // Whether the player has unlocked this king. Nothing reports it yet, so it reads clear (0).
    virtual int getActivate() const { return m_nActivate; }
    virtual void setActivate(int nActivate) { m_nActivate = nActivate; }

private:
    int m_nActivate = 0;
};

// The table of "MstKingConfig", also by king id.
class MstKingTable : public RecordTable<MstKingTable, MstKingVo>
{
public:
    using RecordTable::RecordTable;
    static MstKingTable* sharedTable();

    void indexFurther(MstKingVo* pKing, int nId) override;
    // Null when no row has the key text.
    MstKingVo* indexRecordForKey(const std::string& strKey);
    // Null, logged with the table and id, when no row has the id.
    MstKingVo* indexMstKingVoByBaseId(int nKingId);
    // Every king the table loaded, by id, ascending.
    const std::map<int, MstKingVo*>& getAllMstKings() const { return m_kingsById; }

private:
    std::map<int, MstKingVo*> m_kingsById;
};

// Registers the record and table classes of the monster kings with the record factory.
void registerMstKingRecordClasses();

#endif
