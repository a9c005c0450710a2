#include "GameModule/GameWorldMap/WorldMapModel.h"

#include "GameModule/GameWorldMap/PositionModel.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"

MapStarRewardsDropVo::MapStarRewardsDropVo(const CSJson::Value& row)
    : m_nId(RecordField::readInt(row, "id")),
      m_nRewardId(RecordField::readInt(row, "rewardId")),
      m_strNum(RecordField::readString(row, "num"))
{
}

void registerWorldMapRecordClasses()
{
    DataRecordFactory::registerRecordClass<MapStarRewardsDropVo>("MapStarRewardsDropVo");
    DataRecordFactory::registerRecordClass<PositionVo>("PositionVo");
}
