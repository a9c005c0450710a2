#ifndef GAMEMODULE_GAMEWORLDMAP_WORLDMAPMODEL_H
#define GAMEMODULE_GAMEWORLDMAP_WORLDMAPMODEL_H

#include <string>
#include <vector>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"
#include "SharedModule/GameWorldMap/GamePositionType.h"

class PositionVo;

// A row of "MapConfig": a map, of which the world map shows those of type 2.
class MapVo : public cocos2d::CCObject
{
public:
    enum MapType : int
    {
        kMapTypeWorld = 2,
    };

    explicit MapVo(const RecordRow& row);

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (TableText, m_strName, Name, "name"))
    virtual MapType getType() const { return m_nType; }

private:
    MapType m_nType;
};

// A row of "WorldPositionConfig", keyed by "areaId": an area of a world map grouping stages of one kind.
class WorldPositionVo : public cocos2d::CCObject
{
public:
    explicit WorldPositionVo(const RecordRow& row);

    RECORD_FIELDS((int, m_nAreaId, AreaId, "areaId"),
                  (int, m_nLastArea, LastArea, "lastArea"),
                  (int, m_nWorldMapId, WorldMapId, "worldMapId"),
                  (TableText, m_strAreaName, AreaName, "areaName"),
                  // The stage ids in walking order joined by "_"; the last is the area's last stage.
                  (TableText, m_strSequence, Sequence, "sequence"),
                  (int, m_nMidX, MidX, "midX"),
                  (int, m_nMidY, MidY, "midY"),
                  (int, m_nAreaIcon, AreaIcon, "areaIcon"))
    virtual GamePositionType getGamePosType() const { return m_nGamePosType; }

    // The stages of the sequence in order, looked up once; an id naming no stage is logged and left
    // out. While none is found the next call looks again.
    std::vector<PositionVo*> getPositionVos();

private:
    GamePositionType m_nGamePosType;
    // Owned by the table registry.
    std::vector<PositionVo*> m_positions;
};

// A row of "MapEventConfig". Loaded and exposed only.
class MapEventConfigVo : public cocos2d::CCObject
{
public:
    explicit MapEventConfigVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (TableText, m_strEventRate, EventRate, "eventRate"),
                  (TableText, m_strFightRate, FightRate, "fightRate"),
                  (TableText, m_strRewardRate, RewardRate, "rewardRate"),
                  (int, m_nExpendConsValue, ExpendConsValue, "expendConsValue"))
};

// A row of "MapStarRewardsConfig": a star chest of an area, opened once the area holds enough stars.
class MapStarRewardsVo : public cocos2d::CCObject
{
public:
    explicit MapStarRewardsVo(const RecordRow& row) { readFields(row); }

    // The id a claim carries.
    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nAreaId, AreaId, "areaId"),
                  (int, m_nType, Type, "type"),
                  (int, m_nStarNum, StarNum, "starNum"),
                  // Ids of "MapStarRewardsDropConfig" rows joined by "|".
                  (TableText, m_strRewards, Rewards, "rewards"))
};

// A row of "MapStarRewardsDropConfig": one entry of an area's star chest, pointing into
// "NewRewardConfig".
class MapStarRewardsDropVo : public cocos2d::CCObject
{
public:
    explicit MapStarRewardsDropVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nRewardId, RewardId, "rewardId"),
                  // The count as decimal text.
                  (TableText, m_strNum, Num, "num"))
};

// Registers the record classes of the campaign tables with the record factory.
void registerWorldMapRecordClasses();

#endif
