#ifndef GAMEMODULE_GAMEARENA_ARENAMODEL_H
#define GAMEMODULE_GAMEARENA_ARENAMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "ArenaTaskConfig": a daily arena task. The day's progress is written onto the table's own
// record when the server sends the task list.
class ArenaTaskVo : public cocos2d::CCObject
{
public:
    explicit ArenaTaskVo(const RecordRow& row);

    virtual int getTaskId() const { return m_nTaskId; }
    virtual std::string getDescribtion() const { return m_strDescribtion; }
    // How many times the task asks for.
    virtual int getNumber() const { return m_nNumber; }
    virtual std::string getRewardId() const { return m_strRewardId; }
    virtual int getFinishNum() const { return m_nFinishNum; }
    virtual void setFinishNum(int nFinishNum) { m_nFinishNum = nFinishNum; }
    virtual bool getReCeived() const { return m_bReceived; }
    virtual void setReCeived(bool bReceived) { m_bReceived = bReceived; }

private:
    int m_nTaskId;
    TableText m_strDescribtion;
    int m_nNumber;
    TableText m_strRewardId;
    int m_nFinishNum = 0;
    bool m_bReceived = false;
};

// A row of "ArenaWishConfig". Loaded with the tables; no screen reads it yet.
class ArenaWishVo : public cocos2d::CCObject
{
public:
    explicit ArenaWishVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual std::string getName() const { return m_strName; }
    virtual int getBuyGoodsType() const { return m_nBuyGoodsType; }
    virtual int getBuyCost() const { return m_nBuyCost; }
    virtual int getWishNum() const { return m_nWishNum; }
    virtual int getHonor() const { return m_nHonor; }
    virtual int getAdd() const { return m_nAdd; }

private:
    int m_nId;
    TableText m_strName;
    int m_nBuyGoodsType;
    int m_nBuyCost;
    int m_nWishNum;
    int m_nHonor;
    int m_nAdd;
};

// A row of "ArenaRewardConfig", keyed by the player's level: the prestige a won challenge brings.
class ArenaRewardVo : public cocos2d::CCObject
{
public:
    explicit ArenaRewardVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual int getLevel() const { return m_nLevel; }
    virtual int getHonor() const { return m_nHonor; }

private:
    int m_nId;
    int m_nLevel;
    int m_nHonor;
};

// Registers the record classes of the arena (prestige ladder, tasks, wishes, rewards) with the record
// factory.
void registerArenaRecordClasses();

#endif
