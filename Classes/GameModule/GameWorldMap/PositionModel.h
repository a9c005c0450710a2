#ifndef GAMEMODULE_GAMEWORLDMAP_POSITIONMODEL_H
#define GAMEMODULE_GAMEWORLDMAP_POSITIONMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"
#include "GameModule/GameWorldMap/GamePositionType.h"

// A row of "PositionConfig": one stage of the world map. Positions are points of a 2048 x 2048 map
// measured from its top-left corner.
class PositionVo : public cocos2d::CCObject
{
public:
    explicit PositionVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual int getMapId() const { return m_nMapId; }
    // The "areaId" of the stage's "WorldPositionConfig" row.
    virtual int getMapAreaId() const { return m_nMapAreaId; }
    // The stage number shown on the flag of a passed stage ("1-3").
    virtual std::string getNum() const { return m_strNum; }
    virtual std::string getName() const { return m_strName; }
    virtual std::string getDesc() const { return m_strDesc; }
    // The player level an elite stage asks for.
    virtual int getLevel() const { return m_nLevel; }
    // -1 for unlimited entries.
    virtual int getEnterCount() const { return m_nEnterCount; }
    virtual int getExpendConsValue() const { return m_nExpendConsValue; }
    virtual bool getStar() const { return m_bStar; }
    // A formula over n1, the resets already bought, giving the price of the next one.
    virtual std::string getResetCost() const { return m_strResetCost; }
    // The monster standing on a boss stage not yet passed.
    virtual int getMonster() const { return m_nMonster; }
    virtual std::string getRewardId() const { return m_strRewardId; }
    virtual std::string getReward2() const { return m_strReward2; }
    // The goods shown on the marker, "kind_id" (0 an item, 1 an equipment); a leading -1 shows none.
    virtual std::string getItemFormation() const { return m_strItemFormation; }
    virtual std::string getWinRewardEventId() const { return m_strWinRewardEventId; }
    // 2 marks a boss stage.
    virtual int getMstType() const { return m_nMstType; }
    virtual int getX() const { return m_nX; }
    virtual int getY() const { return m_nY; }
    // The monsters on the enemy grid: "site_monsterId" entries joined by "|".
    virtual std::string getMonsterFormation() const { return m_strMonsterFormation; }
    virtual int getConPower() const { return m_nConPower; }
    virtual GamePositionType getGamePosType() const { return m_nGamePosType; }
    // Ids of the stages to pass first, joined by "|".
    virtual std::string getPrePositionStr() const { return m_strPrePositions; }
    // The cached sum of calcTotalFightCapacity; 0 until it found a monster.
    virtual int getTotalFightCapacity() const { return m_nTotalFightCapacity; }

    // The summed power of the enemy grid's monsters. Only entries of exactly a site and a monster id
    // count; an id naming no "MonsterConfig" row is logged and skipped. A sum of 0 is computed again on
    // the next call, so a table that was not there yet is read once it is.
    int calcTotalFightCapacity();

private:
    int m_nId;
    int m_nMapId;
    int m_nMapAreaId;
    TableText m_strNum;
    TableText m_strName;
    TableText m_strDesc;
    int m_nLevel;
    int m_nEnterCount;
    int m_nExpendConsValue;
    bool m_bStar;
    TableText m_strResetCost;
    int m_nMonster;
    TableText m_strRewardId;
    TableText m_strReward2;
    TableText m_strItemFormation;
    TableText m_strWinRewardEventId;
    int m_nMstType;
    int m_nX;
    int m_nY;
    TableText m_strMonsterFormation;
    int m_nConPower;
    GamePositionType m_nGamePosType;
    TableText m_strPrePositions;
    int m_nTotalFightCapacity = 0;
};

#endif
