#ifndef SHAREDMODULE_GAMEMSTKING_MSTKINGMODEL_H
#define SHAREDMODULE_GAMEMSTKING_MSTKINGMODEL_H

#include <map>
#include <string>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/RecordTable.h"

// A row of "MstKingConfig": one monster king the player may own. Ratings are in tenths of a percent.
class MstKingVo : public cocos2d::CCObject
{
public:
    explicit MstKingVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nBaseId, BaseId, "id"),
                  (TableText, m_strName, Name, "name"),
                  (TableText, m_strHonor, Honor, "honor"),
                  (TableText, m_strDesc, Desc, "desc"),
                  (TableText, m_strSlogan, Slogan, "slogan"),
                  // The vocation, copied into the role's job when the role's king changes.
                  (int, m_nJob, Job, "job"),
                  (int, m_nGenre, Genre, "genre"),
                  (int, m_nStar, Star, "star"),
                  (int, m_nQualityIdentity, QualityIdentity, "qualityIdentity"),
                  (int, m_nSex, Sex, "sex"),
                  (TableText, m_strClientSkills, ClientSkills, "clientSkills"),
                  (int, m_nDefaultModel, DefaultModel, "defaultModel"),
                  (int, m_nLiveRate, LiveRate, "liveRate"),
                  (int, m_nOutPutRate, OutPutRate, "outputRate"),
                  (int, m_nAssistRate, AssistRate, "assistRate"),
                  (int, m_nPicture, Picture, "picture"),
                  (TableText, m_strPositionId, PositionId, "PositionId"),
                  (int, m_nGrowUpId, GrowUpId, "growUp"),
                  (int, m_nHpMax, HpMax, "hpMax"),
                  (int, m_nPhysiAttack, PhysiAttack, "physiAttack"),
                  (int, m_nPhysiDefense, PhysiDefense, "physiDefense"),
                  (int, m_nCritical, Critical, "critical"),
                  (int, m_nCriticalResist, CriticalResist, "criticalResist"),
                  (int, m_nSpeed, Speed, "speed"),
                  (int, m_nBlock, Block, "block"),
                  (int, m_nFocus, Focus, "focus"),
                  (int, m_nHit, Hit, "hit"),
                  (int, m_nDodge, Dodge, "dodge"),
                  // The "star" column read a second time: the star the king starts with.
                  (int, m_nStarCount, StarCount, "star"),
                  (TableText, m_strPlusFlag, PlusFlag, "plusFlag"),
                  (std::string, m_strSkillDesc, SkillDesc, "skillDesc"),
                  (int, m_nAudioId, AudioId, "audioId"))

    // A quality rise the server confirmed; a test's own skill text.
    void setQualityIdentity(int nQualityIdentity) { m_nQualityIdentity = nQualityIdentity; }
    void setSkillDesc(const std::string& strSkillDesc) { m_strSkillDesc = strSkillDesc; }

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
