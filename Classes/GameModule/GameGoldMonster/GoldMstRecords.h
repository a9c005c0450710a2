#ifndef GAMEMODULE_GAMEGOLDMONSTER_GOLDMSTRECORDS_H
#define GAMEMODULE_GAMEGOLDMONSTER_GOLDMSTRECORDS_H

#include "CCObject.h"
#include "GameData/RecordRow.h"

// A monster seat of the gold-monster tower, a row of "MstSitConfig": when it opens, how long a production
// takes, the gold it gives and how many times it serves. The tower's screens keep the seat's state in the
// run-time fields, all 0 until they write them.
class MstSitVo : public cocos2d::CCObject
{
public:
    explicit MstSitVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual int getOpenLevel() const { return m_nOpenLevel; }
    virtual int getNeedTime() const { return m_nNeedTime; }
    virtual int getGoldNum() const { return m_nGoldNum; }
    virtual int getTimes() const { return m_nTimes; }

    int m_nUsedTimes = 0;
    long long m_llStartTime = 0;
    int m_nMonsterId = 0;
    // The seat table's key; written when the module builds its table.
    int m_nSitId = 0;
    // Non-zero when the seated monster is one of the player's heroes.
    int m_nPetFlag = 0;

private:
    int m_nId;
    int m_nOpenLevel;
    int m_nNeedTime;
    int m_nGoldNum;
    int m_nTimes;
};

// A row of "EvilMsFightConfig": a damage multiplier against an evil monster and its vigour cost.
class EvilMsFightVo : public cocos2d::CCObject
{
public:
    explicit EvilMsFightVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual int getDamagePct() const { return m_nDamagePct; }
    virtual int getVigourCost() const { return m_nVigourCost; }

private:
    int m_nId;
    int m_nDamagePct;
    int m_nVigourCost;
};

// One monster of the handbook's list: its table values and, when the player stored it, the stored ones.
class MstStoreVo : public cocos2d::CCObject
{
public:
    int m_nMonsterId = 0;
    bool m_bStoredA = false;
    int m_nHide = 0;
    int m_nStoredValue = 0;
    bool m_bStoredB = false;
    int m_nRace = 0;
    bool m_bCollected = false;
};

#endif
