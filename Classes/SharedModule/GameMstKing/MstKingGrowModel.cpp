/*
 * Reads the first goods entry of a king's quality rise from the row's cost text, and files each
 * growth row under its king and quality step for the pair lookups of the table.
 */
#include "SharedModule/GameMstKing/MstKingGrowModel.h"

#include "GameData/CostItems.h"
#include "GameData/TableNames.h"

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
    m_byKingAndStep.insert(getTableName().c_str(), pRow->getHeroId(), pRow->getQualityIdentity(),
                           pRow->getGrowId(), pRow);
}
