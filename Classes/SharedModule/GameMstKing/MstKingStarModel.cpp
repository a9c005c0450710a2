/*
 * Files each star row under its king and star while the row id still serves as the skin id, so one
 * row can be reached both ways. The stone getters read just the first goods entry of the cost
 * text.
 */
#include "SharedModule/GameMstKing/MstKingStarModel.h"

#include "CCConsole.h"
#include "GameData/CostItems.h"
#include "GameData/TableNames.h"

int MstKingStarVo::getConStoneId() const
{
    return CostItems::getFirstGoodsId(m_strCostItems);
}

int MstKingStarVo::getConStoneNum() const
{
    return CostItems::getFirstGoodsCount(m_strCostItems);
}

MstKingStarTable* MstKingStarTable::sharedTable()
{
    return sharedTableNamed(MstKingStarConfig);
}

void MstKingStarTable::indexFurther(MstKingStarVo* pRow, int)
{
    m_byKingAndStar.insert(getTableName().c_str(), pRow->getHeroId(), pRow->getStar(), pRow->getId(), pRow);
}

MstKingStarVo* MstKingStarTable::indexRecordForKey(const std::string& strKey)
{
    return dynamic_cast<MstKingStarVo*>(_indexRecordForKey(strKey.c_str()));
}

MstKingStarVo* MstKingStarTable::indexMstKingSkinVoByBaseId(int nSkinId)
{
    // A row of another class casts to null and is then logged like an unknown skin.
    MstKingStarVo* pSkin = dynamic_cast<MstKingStarVo*>(recordForId(nSkinId));
    if (!pSkin) cocos2d::CCLog("Table %s has no skin id = %d", getTableName().c_str(), nSkinId);
    return pSkin;
}
