#include "GameModule/GameWorldMap/WorldMapModel.h"

#include "CCConsole.h"
#include "Common/Units/Utils.h"
#include "Common/Singleton.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/GameData.h"
#include "GameData/RecordField.h"
#include "GameData/TableNames.h"
#include "GameModule/GameReward/RewardTables.h"
#include "GameModule/GameWorldMap/PositionModel.h"
#include "GameModule/RecordLookup.h"

using RecordField::readInt;
using RecordField::readString;
using RecordField::readText;

MapVo::MapVo(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_strName(readText(row, "name")),
      m_nType(static_cast<MapType>(readInt(row, "type")))
{
}

WorldPositionVo::WorldPositionVo(const RecordRow& row)
    : m_nAreaId(readInt(row, "areaId")),
      m_nLastArea(readInt(row, "lastArea")),
      m_nWorldMapId(readInt(row, "worldMapId")),
      m_strAreaName(readText(row, "areaName")),
      m_strSequence(readText(row, "sequence")),
      m_nMidX(readInt(row, "midX")),
      m_nMidY(readInt(row, "midY")),
      m_nGamePosType(static_cast<GamePositionType>(readInt(row, "type"))),
      m_nAreaIcon(readInt(row, "areaIcon"))
{
}

std::vector<PositionVo*> WorldPositionVo::getPositionVos()
{
    if (m_positions.empty()) {
        Utils::StringDeque ids;
        Utils::split(m_strSequence, "_", ids, true);
        GameData* pData = Singleton<GameModuleData>::instanceInit();
        for (const std::string& strId : ids) {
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

MapEventConfigVo::MapEventConfigVo(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_strEventRate(readText(row, "eventRate")),
      m_strFightRate(readText(row, "fightRate")),
      m_strRewardRate(readText(row, "rewardRate")),
      m_nExpendConsValue(readInt(row, "expendConsValue"))
{
}

MapStarRewardsVo::MapStarRewardsVo(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_nAreaId(readInt(row, "areaId")),
      m_nType(readInt(row, "type")),
      m_nStarNum(readInt(row, "starNum")),
      m_strRewards(readText(row, "rewards"))
{
}

MapStarRewardsDropVo::MapStarRewardsDropVo(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_nRewardId(readInt(row, "rewardId")),
      m_strNum(readText(row, "num"))
{
}

void registerWorldMapRecordClasses()
{
    DATA_RECORD_CLASSES(MapVo, PositionVo, MapEventConfigVo, WorldPositionVo, MapStarRewardsVo,
                        MapStarRewardsDropVo);
}

bool RewardTables::mapStarDrop(int nDropId, RewardDropRow& row)
{
    MapStarRewardsDropVo* pDrop = findGameRecord<MapStarRewardsDropVo>(MapStarRewardsDropConfig, nDropId);
    if (!pDrop) return false;
    row.nRewardId = pDrop->getRewardId();
    row.strNum = pDrop->getNum();
    return true;
}
