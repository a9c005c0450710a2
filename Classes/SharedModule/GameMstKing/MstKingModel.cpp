/*
 * Keeps the kings in a map by id beside the table's own rows, and registers the record and table
 * classes of all the king tables in one place. Lookups by id ask the rows rather than the map.
 */
#include "SharedModule/GameMstKing/MstKingModel.h"

#include "CCConsole.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameMstKing/MstKingGrowModel.h"
#include "SharedModule/GameMstKing/MstKingSkillModel.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"

MstKingTable* MstKingTable::sharedTable()
{
    return sharedTableNamed(MstKingConfig);
}

void MstKingTable::indexFurther(MstKingVo* pKing, int nId)
{
    // If an id comes twice, emplace keeps the first row in the map and ignores the later one.
    m_kingsById.emplace(nId, pKing);
}

MstKingVo* MstKingTable::indexRecordForKey(const std::string& strKey)
{
    // A row of another class gives null, just as a missing key does.
    return dynamic_cast<MstKingVo*>(_indexRecordForKey(strKey.c_str()));
}

MstKingVo* MstKingTable::indexMstKingVoByBaseId(int nKingId)
{
    // Asked of the table's own rows each time: a remembered pointer outlives a row that the table lets go.
    MstKingVo* pKing = recordOfId(nKingId);
    if (!pKing) cocos2d::CCLog("Table %s has no king id = %d", getTableName().c_str(), nKingId);
    return pKing;
}

void registerMstKingRecordClasses()
{
    DATA_RECORD_CLASSES(MstKingVo, MstKingStarVo, MstKingGrowConfigVo, MstKingSkillClientVo,
                        MstKingSkillDescVo);
    DATA_TABLE_CLASSES(MstKingTable, MstKingStarTable, MstKingGrowConfigTable, MstKingSkillClientTable);
}
