#ifndef GAMEMODULE_GAMEWORLDMAP_POSITIONMODEL_H
#define GAMEMODULE_GAMEWORLDMAP_POSITIONMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"
#include "SharedModule/GameWorldMap/GamePositionType.h"

// A row of "PositionConfig": one stage of the world map. Positions are points of a 2048 x 2048 map
// measured from its top-left corner.
class PositionVo : public cocos2d::CCObject
{
public:
    explicit PositionVo(const RecordRow& row);

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nMapId, MapId, "mapId"),
                  // The "areaId" of the stage's "WorldPositionConfig" row.
                  (int, m_nMapAreaId, MapAreaId, "mapAreaId"),
                  // The stage number shown on the flag of a passed stage ("1-3").
                  (TableText, m_strNum, Num, "num"),
                  (TableText, m_strName, Name, "name"),
                  (TableText, m_strDesc, Desc, "description"),
                  // The player level an elite stage asks for.
                  (int, m_nLevel, Level, "level"),
                  // -1 for unlimited entries.
                  (int, m_nEnterCount, EnterCount, "enterCount"),
                  (int, m_nExpendConsValue, ExpendConsValue, "expendConsValue"),
                  (bool, m_bStar, Star, "star"),
                  // A formula over n1, the resets already bought, giving the price of the next one.
                  (TableText, m_strResetCost, ResetCost, "resetCost"),
                  // The monster standing on a boss stage not yet passed.
                  (int, m_nMonster, Monster, "monster"),
                  (TableText, m_strRewardId, RewardId, "rewardId"),
                  (TableText, m_strReward2, Reward2, "rewardId2"),
                  // The goods shown on the marker, "kind_id" (0 an item, 1 an equipment); a leading -1 shows none.
                  (TableText, m_strItemFormation, ItemFormation, "itemFormation"),
                  (TableText, m_strWinRewardEventId, WinRewardEventId, "winRewardEventId"),
                  // 2 marks a boss stage.
                  (int, m_nMstType, MstType, "mstType"),
                  (int, m_nX, X, "x"),
                  (int, m_nY, Y, "y"),
                  // The monsters on the enemy grid: "site_monsterId" entries joined by "|".
                  (TableText, m_strMonsterFormation, MonsterFormation, "monsterFormation"),
                  (int, m_nConPower, ConPower, "conPower"),
                  // Ids of the stages to pass first, joined by "|".
                  (TableText, m_strPrePositions, PrePositionStr, "prePositions"))
    virtual GamePositionType getGamePosType() const { return m_nGamePosType; }
    // The cached sum of calcTotalFightCapacity; 0 until it found a monster.
    virtual int getTotalFightCapacity() const { return m_nTotalFightCapacity; }

    // The summed power of the enemy grid's monsters. Only entries of exactly a site and a monster id
    // count; an id naming no "MonsterConfig" row is logged and skipped. A sum of 0 is computed again on
    // the next call, so a table that was not there yet is read once it is.
    int calcTotalFightCapacity();

private:
    GamePositionType m_nGamePosType;
    int m_nTotalFightCapacity = 0;
};

#endif
