#ifndef GAMEMODULE_GAMEWORLDMAP_WORLDMAPMODEL_H
#define GAMEMODULE_GAMEWORLDMAP_WORLDMAPMODEL_H

#include <string>
#include <vector>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"
#include "GameModule/GameWorldMap/GamePositionType.h"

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

    virtual int getId() const { return m_nId; }
    virtual std::string getName() const { return m_strName; }
    virtual MapType getType() const { return m_nType; }

private:
    int m_nId;
    TableText m_strName;
    MapType m_nType;
};

// A row of "WorldPositionConfig", keyed by "areaId": an area of a world map grouping stages of one kind.
class WorldPositionVo : public cocos2d::CCObject
{
public:
    explicit WorldPositionVo(const RecordRow& row);

    virtual int getAreaId() const { return m_nAreaId; }
    virtual int getLastArea() const { return m_nLastArea; }
    virtual int getWorldMapId() const { return m_nWorldMapId; }
    virtual std::string getAreaName() const { return m_strAreaName; }
    // The stage ids in walking order joined by "_"; the last is the area's last stage.
    virtual std::string getSequence() const { return m_strSequence; }
    virtual int getMidX() const { return m_nMidX; }
    virtual int getMidY() const { return m_nMidY; }
    virtual GamePositionType getGamePosType() const { return m_nGamePosType; }
    virtual int getAreaIcon() const { return m_nAreaIcon; }

    // The stages of the sequence in order, looked up once; an id naming no stage is logged and left
    // out. While none is found the next call looks again.
    std::vector<PositionVo*> getPositionVos();

private:
    int m_nAreaId;
    int m_nLastArea;
    int m_nWorldMapId;
    TableText m_strAreaName;
    TableText m_strSequence;
    int m_nMidX;
    int m_nMidY;
    GamePositionType m_nGamePosType;
    int m_nAreaIcon;
    // Owned by the table registry.
    std::vector<PositionVo*> m_positions;
};

// A row of "MapEventConfig". Loaded and exposed only.
class MapEventConfigVo : public cocos2d::CCObject
{
public:
    explicit MapEventConfigVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual std::string getEventRate() const { return m_strEventRate; }
    virtual std::string getFightRate() const { return m_strFightRate; }
    virtual std::string getRewardRate() const { return m_strRewardRate; }
    virtual int getExpendConsValue() const { return m_nExpendConsValue; }

private:
    int m_nId;
    TableText m_strEventRate;
    TableText m_strFightRate;
    TableText m_strRewardRate;
    int m_nExpendConsValue;
};

// A row of "MapStarRewardsConfig": a star chest of an area, opened once the area holds enough stars.
class MapStarRewardsVo : public cocos2d::CCObject
{
public:
    explicit MapStarRewardsVo(const RecordRow& row);

    // The id a claim carries.
    virtual int getId() const { return m_nId; }
    virtual int getAreaId() const { return m_nAreaId; }
    virtual int getType() const { return m_nType; }
    virtual int getStarNum() const { return m_nStarNum; }
    // Ids of "MapStarRewardsDropConfig" rows joined by "|".
    virtual std::string getRewards() const { return m_strRewards; }

private:
    int m_nId;
    int m_nAreaId;
    int m_nType;
    int m_nStarNum;
    TableText m_strRewards;
};

// A row of "MapStarRewardsDropConfig": one entry of an area's star chest, pointing into
// "NewRewardConfig".
class MapStarRewardsDropVo : public cocos2d::CCObject
{
public:
    explicit MapStarRewardsDropVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual int getRewardId() const { return m_nRewardId; }
    // The count as decimal text.
    virtual std::string getNum() const { return m_strNum; }

private:
    int m_nId;
    int m_nRewardId;
    TableText m_strNum;
};

// Registers the record classes of the campaign tables with the record factory.
void registerWorldMapRecordClasses();

#endif
