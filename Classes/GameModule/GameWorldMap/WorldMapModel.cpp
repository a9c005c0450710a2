/*
 * Fills the campaign's table records from their rows, registers their classes with the record
 * factory, and resolves an area's stage sequence into stage records. It also answers the shared
 * reward code's lookup of star chest drops.
 */
#include "GameModule/GameWorldMap/WorldMapModel.h"

#include "CCConsole.h"
#include "Common/Units/Utils.h"
#include "Common/Singleton.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/GameData.h"
#include "GameData/RecordField.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameReward/RewardTables.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "SharedModule/RecordLookup.h"

using RecordField::readInt;

MapVo::MapVo(const RecordRow& row)
    : m_nType(static_cast<MapType>(readInt(row, "type")))
{
    readFields(row);
}

WorldPositionVo::WorldPositionVo(const RecordRow& row)
    : m_nGamePosType(static_cast<GamePositionType>(readInt(row, "type")))
{
    readFields(row);
}

// Only a list with entries counts as cached. The caller gets a copy of the list, but the stages in
// it are the shared records.
std::vector<PositionVo*> WorldPositionVo::getPositionVos()
{
    if (m_positions.empty()) {
        Utils::StringDeque ids;
        Utils::split(m_strSequence, "_", ids, true);
        GameData* pData = Singleton<GameModuleData>::instanceInit();
        for (const std::string& strId : ids) {
            // A missing record and one of another class both end as null here, so either is
            // skipped without breaking the order of the rest.
            PositionVo* pStage = dynamic_cast<PositionVo*>(pData->getRecordFromTableById(PositionConfig, strId));
            if (pStage)
                m_positions.push_back(pStage);
            else
                cocos2d::CCLog("WorldPositionConfig areaId = %d: stage \"%s\" of the sequence is no stage; skipped",
                               m_nAreaId, strId.c_str());
        }
    }
    return m_positions;
}

void registerWorldMapRecordClasses()
{
    DATA_RECORD_CLASSES(MapVo, PositionVo, MapEventConfigVo, WorldPositionVo, MapStarRewardsVo,
                        MapStarRewardsDropVo);
}

// On an unknown drop id the row is left untouched and false is returned.
bool RewardTables::mapStarDrop(int nDropId, RewardDropRow& row)
{
    MapStarRewardsDropVo* pDrop = findGameRecord<MapStarRewardsDropVo>(MapStarRewardsDropConfig, nDropId);
    if (!pDrop) return false;
    row.nRewardId = pDrop->getRewardId();
    row.strNum = pDrop->getNum();
    return true;
}
