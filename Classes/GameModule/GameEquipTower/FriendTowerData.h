#ifndef GAMEMODULE_GAMEEQUIPTOWER_FRIENDTOWERDATA_H
#define GAMEMODULE_GAMEEQUIPTOWER_FRIENDTOWERDATA_H

#include "CCObject.h"

// One friend's progress in the tower: the floor reached and the head the friend shows there.
class FriendTowerData : public cocos2d::CCObject
{
public:
    virtual bool init() { return true; }

    CC_SYNTHESIZE(long long, m_llFriendId, FriendId);
    // The friend's monster-king id, the head shown.
    CC_SYNTHESIZE(int, m_nHeroId, HeroId);
    CC_SYNTHESIZE(int, m_nTowerLayer, TowerLayer);
    CC_SYNTHESIZE(int, m_nQualityId, QualityId);
    CC_SYNTHESIZE(int, m_nStarCount, StarCount);

public:
    FriendTowerData() : m_llFriendId(0), m_nHeroId(0), m_nTowerLayer(0), m_nQualityId(0), m_nStarCount(0) {}
};

#endif
