/*
 * Turns rows of the king growth table into records and files them for lookup by king and quality
 * step. The constructor reads each field by its column name, the two stone getters work on the
 * stored cost text, and indexFurther() fills the index behind indexRecord() and indexNextRecord().
 */
#include "GameModule/GameMstKing/MstKingGrowModel.h"

#include "GameData/CostItems.h"
#include "GameData/RecordField.h"
#include "GameData/TableNames.h"

using RecordField::readFloat;
using RecordField::readInt;
using RecordField::readString;
using RecordField::readText;

MstKingGrowConfigVo::MstKingGrowConfigVo(const RecordRow& row)
    : m_nGrowId(readInt(row, "id")),
      m_fHpMax(readFloat(row, "hpMax")),
      m_fPhysiAttack(readFloat(row, "physiAttack")),
      m_fPhysiDefense(readFloat(row, "physiDefense")),
      m_fCritical(readFloat(row, "critical")),
      m_fCriticalResist(readFloat(row, "criticalResist")),
      m_fSpeed(readFloat(row, "speed")),
      m_fBlock(readFloat(row, "block")),
      m_fFocus(readFloat(row, "focus")),
      m_fHit(readFloat(row, "hit")),
      m_fDodge(readFloat(row, "dodge")),
      m_nHeroId(readInt(row, "heroId")),
      m_nQualityIdentity(readInt(row, "qualityIdentity")),
      m_strCostItems(readText(row, "costItems")),
      m_strCostMoneys(readText(row, "costMoneys"))
{
}

// Reads the same first entry of the cost text as getConStoneNum(), so the two belong together as
// id and count.
int MstKingGrowConfigVo::getConStoneId() const
{
    return CostItems::getFirstGoodsId(m_strCostItems);
}

int MstKingGrowConfigVo::getConStoneNum() const
{
    return CostItems::getFirstGoodsCount(m_strCostItems);
}

MstKingGrowConfigTable* MstKingGrowConfigTable::sharedTable()
{
    return sharedTableNamed(MstKingGrowConfig);
}

void MstKingGrowConfigTable::indexFurther(MstKingGrowConfigVo* pRow, int)
{
    // King first, step second: the lookups pass their keys in this order.
    m_byKingAndStep.insert(getTableName().c_str(), pRow->getHeroId(), pRow->getQualityIdentity(),
                           pRow->getGrowId(), pRow);
}
