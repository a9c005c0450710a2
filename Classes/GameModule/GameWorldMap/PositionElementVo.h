#ifndef GAMEMODULE_GAMEWORLDMAP_POSITIONELEMENTVO_H
#define GAMEMODULE_GAMEWORLDMAP_POSITIONELEMENTVO_H

#include <vector>

#include "CCObject.h"

class PositionVo;

// The player's progress on one stage. The counters are read and written directly by the map module and
// the stage views.
class PositionElementVo : public cocos2d::CCObject
{
public:
    // Autoreleased, counters 0, no stage.
    static PositionElementVo* create();

    virtual bool init() { return true; }
    virtual PositionVo* getSelectPositon() const { return m_pPosition; }
    // The record is owned by the table registry and not retained.
    virtual void setSelectPositon(PositionVo* pPosition) { m_pPosition = pPosition; }

    // Challenges used today; a bought reset sets it back to 0.
    int m_nChallengeCount = 0;
    // Resets bought.
    int m_nResetCount = 0;
    // Stars earned, only ever raised.
    int m_nStar = 0;

private:
    PositionVo* m_pPosition = nullptr;
};

// The star chests of one area: the stars collected in its stages and the chests claimed, in claim order.
class MapStarRewardElementVo : public cocos2d::CCObject
{
public:
    // Autoreleased, empty.
    static MapStarRewardElementVo* create();

    virtual bool init() { return true; }

    int m_nAreaId = 0;
    std::vector<int> m_receivedRewardIds;
    int m_nAreaStar = 0;
};

#endif
