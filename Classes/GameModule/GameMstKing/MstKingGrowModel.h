#ifndef GAMEMODULE_GAMEMSTKING_MSTKINGGROWMODEL_H
#define GAMEMODULE_GAMEMSTKING_MSTKINGGROWMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"
#include "GameData/PairKeyIndex.h"
#include "GameData/RecordTable.h"

// A row of "MstKingGrowConfig": one quality step of one king, with the growth of each attribute per
// level at that step.
class MstKingGrowConfigVo : public cocos2d::CCObject
{
public:
    explicit MstKingGrowConfigVo(const RecordRow& row);

    CC_SYNTHESIZE(int, m_nGrowId, GrowId);
    CC_SYNTHESIZE(float, m_fHpMax, HpMax);
    CC_SYNTHESIZE(float, m_fPhysiAttack, PhysiAttack);
    CC_SYNTHESIZE(float, m_fPhysiDefense, PhysiDefense);
    CC_SYNTHESIZE(float, m_fCritical, Critical);
    CC_SYNTHESIZE(float, m_fCriticalResist, CriticalResist);
    CC_SYNTHESIZE(float, m_fSpeed, Speed);
    CC_SYNTHESIZE(float, m_fBlock, Block);
    CC_SYNTHESIZE(float, m_fFocus, Focus);
    CC_SYNTHESIZE(float, m_fHit, Hit);
    CC_SYNTHESIZE(float, m_fDodge, Dodge);

public:
    virtual int getHeroId() const { return m_nHeroId; }
    virtual int getQualityIdentity() const { return m_nQualityIdentity; }
    // Goods of the rise from this step; empty on the top step.
    virtual std::string getCostItems() const { return m_strCostItems; }
    virtual std::string getCostMoneys() const { return m_strCostMoneys; }

    int getConStoneId() const;
    int getConStoneNum() const;

private:
    int m_nHeroId;
    int m_nQualityIdentity;
    TableText m_strCostItems;
    TableText m_strCostMoneys;
};

// The table of "MstKingGrowConfig", also by king and quality step.
class MstKingGrowConfigTable : public RecordTable<MstKingGrowConfigTable, MstKingGrowConfigVo>
{
public:
    using RecordTable::RecordTable;
    static MstKingGrowConfigTable* sharedTable();

    void indexFurther(MstKingGrowConfigVo* pRow, int nId) override;
    // Null when the king has no row of that step.
    MstKingGrowConfigVo* indexRecord(int nKingId, int nQualityIdentity) const
    {
        return m_byKingAndStep.find(nKingId, nQualityIdentity);
    }
    // The same king's next step that has a row; null when the step has no row or is the king's last.
    MstKingGrowConfigVo* indexNextRecord(int nKingId, int nQualityIdentity) const
    {
        return m_byKingAndStep.findNextOfOwner(nKingId, nQualityIdentity);
    }

private:
    PairKeyIndex<MstKingGrowConfigVo> m_byKingAndStep;
};

#endif
