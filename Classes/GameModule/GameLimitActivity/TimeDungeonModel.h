#ifndef GAMEMODULE_GAMELIMITACTIVITY_TIMEDUNGEONMODEL_H
#define GAMEMODULE_GAMELIMITACTIVITY_TIMEDUNGEONMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "TimeDungeonConfig": one time-limited dungeon, its pictures and its opening rule.
class TimeDungeonConfigVo : public cocos2d::CCObject
{
public:
    explicit TimeDungeonConfigVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  // Image of the dungeon's name in its list cell, under the ui folder's "LimitActivity/".
                  (TableText, m_strTitle, Title, "title"),
                  (TableText, m_strDungeonName, DungeonName, "dungeonName"),
                  // Banner above its stage list, under the ui folder's "LimitActivity/".
                  (TableText, m_strDesc, Desc, "desc"),
                  // Icon under "android/goods/item/".
                  (TableText, m_strPicture, Picture, "picture"),
                  // "1" weekly windows, "2" one dated window; anything else never opens.
                  (TableText, m_strCycleType, CycleType, "cycleType"),
                  (TableText, m_strCycleExpression, CycleExpression, "cycleExpression"))
};

// A row of "TimeDungeonCustomConfig": one stage ("custom") of a dungeon.
class TimeDungeonCustomConfigVo : public cocos2d::CCObject
{
public:
    explicit TimeDungeonCustomConfigVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nDungeonId, DungeonId, "dungeonId"),
                  (TableText, m_strCustomName, CustomName, "customName"),
                  // The reward line.
                  (TableText, m_strDesc, Desc, "desc"),
                  // The stage the server must report opened first; -1 for none. A row without it reads 0.
                  (int, m_nPreId, PreId, "preId"),
                  (int, m_nOpenLevel, OpenLevel, "openLevel"),
                  (int, m_nMonsterGroupId, MonsterGroupId, "monsterGroupId"),
                  (TableText, m_strMonsterFormat, MonsterFormat, "monsterFormat"),
                  (TableText, m_strRewards, Rewards, "rewards"),
                  (int, m_nWinMax, WinMax, "winMax"),
                  // Seconds after a fight before the next; 0 or less for none.
                  (int, m_nCd, Cd, "cd"),
                  // Stamina per fight; 0 or less shows no stamina mark.
                  (int, m_nExpendConsValue, ExpendConsValue, "expendConsValue"))
};

// Registers the record classes of the time-limited dungeons with the record factory.
void registerTimeDungeonRecordClasses();

#endif
