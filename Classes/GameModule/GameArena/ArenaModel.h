#ifndef GAMEMODULE_GAMEARENA_ARENAMODEL_H
#define GAMEMODULE_GAMEARENA_ARENAMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "ArenaTaskConfig": a daily arena task. The day's progress is written onto the table's own
// record when the server sends the task list.
class ArenaTaskVo : public cocos2d::CCObject
{
public:
    explicit ArenaTaskVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nTaskId, TaskId, "id"),
                  (TableText, m_strDescribtion, Describtion, "describtion"),
                  // How many times the task asks for.
                  (int, m_nNumber, Number, "num"),
                  (TableText, m_strRewardId, RewardId, "rewardId"))
    virtual int getFinishNum() const { return m_nFinishNum; }
    virtual void setFinishNum(int nFinishNum) { m_nFinishNum = nFinishNum; }
    virtual bool getReCeived() const { return m_bReceived; }
    virtual void setReCeived(bool bReceived) { m_bReceived = bReceived; }

private:
    int m_nFinishNum = 0;
    bool m_bReceived = false;
};

// A row of "ArenaWishConfig". Loaded with the tables; no screen reads it yet.
class ArenaWishVo : public cocos2d::CCObject
{
public:
    explicit ArenaWishVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (TableText, m_strName, Name, "name"),
                  (int, m_nBuyGoodsType, BuyGoodsType, "buyGoodsType"),
                  (int, m_nBuyCost, BuyCost, "buyCost"),
                  (int, m_nWishNum, WishNum, "wishNum"),
                  (int, m_nHonor, Honor, "honor"),
                  (int, m_nAdd, Add, "add"))
};

// A row of "ArenaRewardConfig", keyed by the player's level: the prestige a won challenge brings.
class ArenaRewardVo : public cocos2d::CCObject
{
public:
    explicit ArenaRewardVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nLevel, Level, "plevel"),
                  (int, m_nHonor, Honor, "honor"))
};

// Registers the record classes of the arena (prestige ladder, tasks, wishes, rewards) with the record
// factory.
void registerArenaRecordClasses();

#endif
