#ifndef SHAREDMODULE_GAMEMSTKING_MSTKINGGROWMODEL_H
#define SHAREDMODULE_GAMEMSTKING_MSTKINGGROWMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"
#include "GameData/PairKeyIndex.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordTable.h"

// A row of "MstKingGrowConfig": one quality step of one king, with the growth of each attribute per
// level at that step.
class MstKingGrowConfigVo : public cocos2d::CCObject
{
public:
    explicit MstKingGrowConfigVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nGrowId, GrowId, "id"),
                  (float, m_fHpMax, HpMax, "hpMax"),
                  (float, m_fPhysiAttack, PhysiAttack, "physiAttack"),
                  (float, m_fPhysiDefense, PhysiDefense, "physiDefense"),
                  (float, m_fCritical, Critical, "critical"),
                  (float, m_fCriticalResist, CriticalResist, "criticalResist"),
                  (float, m_fSpeed, Speed, "speed"),
                  (float, m_fBlock, Block, "block"),
                  (float, m_fFocus, Focus, "focus"),
                  (float, m_fHit, Hit, "hit"),
                  (float, m_fDodge, Dodge, "dodge"),
                  (int, m_nHeroId, HeroId, "heroId"),
                  (int, m_nQualityIdentity, QualityIdentity, "qualityIdentity"),
                  // Goods of the rise from this step; empty on the top step.
                  (TableText, m_strCostItems, CostItems, "costItems"),
                  (TableText, m_strCostMoneys, CostMoneys, "costMoneys"))

    int getConStoneId() const;
    int getConStoneNum() const;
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
