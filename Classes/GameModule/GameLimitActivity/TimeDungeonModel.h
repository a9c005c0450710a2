#ifndef GAMEMODULE_GAMELIMITACTIVITY_TIMEDUNGEONMODEL_H
#define GAMEMODULE_GAMELIMITACTIVITY_TIMEDUNGEONMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "TimeDungeonConfig": one time-limited dungeon, its pictures and its opening rule.
class TimeDungeonConfigVo : public cocos2d::CCObject
{
public:
    explicit TimeDungeonConfigVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    // Image of the dungeon's name in its list cell, under the ui folder's "LimitActivity/".
    virtual std::string getTitle() const { return m_strTitle; }
    virtual std::string getDungeonName() const { return m_strDungeonName; }
    // Banner above its stage list, under the ui folder's "LimitActivity/".
    virtual std::string getDesc() const { return m_strDesc; }
    // Icon under "android/goods/item/".
    virtual std::string getPicture() const { return m_strPicture; }
    // "1" weekly windows, "2" one dated window; anything else never opens.
    virtual std::string getCycleType() const { return m_strCycleType; }
    virtual std::string getCycleExpression() const { return m_strCycleExpression; }

private:
    int m_nId;
    TableText m_strTitle;
    TableText m_strDungeonName;
    TableText m_strDesc;
    TableText m_strPicture;
    TableText m_strCycleType;
    TableText m_strCycleExpression;
};

// A row of "TimeDungeonCustomConfig": one stage ("custom") of a dungeon.
class TimeDungeonCustomConfigVo : public cocos2d::CCObject
{
public:
    explicit TimeDungeonCustomConfigVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual int getDungeonId() const { return m_nDungeonId; }
    virtual std::string getCustomName() const { return m_strCustomName; }
    // The reward line.
    virtual std::string getDesc() const { return m_strDesc; }
    // The stage the server must report opened first; -1 for none. A row without it reads 0.
    virtual int getPreId() const { return m_nPreId; }
    virtual int getOpenLevel() const { return m_nOpenLevel; }
    virtual int getMonsterGroupId() const { return m_nMonsterGroupId; }
    virtual std::string getMonsterFormat() const { return m_strMonsterFormat; }
    virtual std::string getRewards() const { return m_strRewards; }
    virtual int getWinMax() const { return m_nWinMax; }
    // Seconds after a fight before the next; 0 or less for none.
    virtual int getCd() const { return m_nCd; }
    // Stamina per fight; 0 or less shows no stamina mark.
    virtual int getExpendConsValue() const { return m_nExpendConsValue; }

private:
    int m_nId;
    int m_nDungeonId;
    TableText m_strCustomName;
    TableText m_strDesc;
    int m_nPreId;
    int m_nOpenLevel;
    int m_nMonsterGroupId;
    TableText m_strMonsterFormat;
    TableText m_strRewards;
    int m_nWinMax;
    int m_nCd;
    int m_nExpendConsValue;
};

// Registers the record classes of the time-limited dungeons with the record factory.
void registerTimeDungeonRecordClasses();

#endif
