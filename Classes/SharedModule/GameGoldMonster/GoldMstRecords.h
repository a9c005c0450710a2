#ifndef GAMEMODULE_GAMEGOLDMONSTER_GOLDMSTRECORDS_H
#define GAMEMODULE_GAMEGOLDMONSTER_GOLDMSTRECORDS_H

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"

// A monster seat of the gold-monster tower, a row of "MstSitConfig": when it opens, how long a production
// takes, the gold it gives and how many times it serves. The tower's screens keep the seat's state in the
// run-time fields, all 0 until they write them.
class MstSitVo : public cocos2d::CCObject
{
public:
    explicit MstSitVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nOpenLevel, OpenLevel, "OpenLev"),
                  (int, m_nNeedTime, NeedTime, "needTime"),
                  (int, m_nGoldNum, GoldNum, "goldNum"),
                  (int, m_nTimes, Times, "times"))

    int m_nUsedTimes = 0;
    long long m_llStartTime = 0;
    int m_nMonsterId = 0;
    // The seat table's key; written when the module builds its table.
    int m_nSitId = 0;
    // Non-zero when the seated monster is one of the player's heroes.
    int m_nPetFlag = 0;
};

// A row of "EvilMsFightConfig": a damage multiplier against an evil monster and its vigour cost.
class EvilMsFightVo : public cocos2d::CCObject
{
public:
    explicit EvilMsFightVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nDamagePct, DamagePct, "damagePct"),
                  (int, m_nVigourCost, VigourCost, "vigourCost"))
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
