#pragma once

#include <string>

#include "BattleWorld.h"
#include "GameModule/GameFight/View/FightLayer.h"
#include "GameModule/GameFight/View/FightSite.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "RecordingPlayMode.h"
#include "gtest/gtest.h"

// Counts the calls of the completion actions it hands out.
class CallCounter : public cocos2d::CCObject
{
public:
    explicit CallCounter(int* pCount) : m_pCount(pCount) {}
    cocos2d::CCCallFunc* call() { return cocos2d::CCCallFunc::create(this, callfunc_selector(CallCounter::onCall)); }
    void onCall() { ++*m_pCount; }

private:
    int* m_pCount;
};

// A battle with a recording mode and the battlefield, and unit skins of known widths: "fx_w100" and
// "fx_w80", each 150 high, with the battle's five movements.
class BattlefieldFixture : public ::testing::Test
{
protected:
    BattlefieldFixture();
    ~BattlefieldFixture() override;

    FightManager* manager() { return m_world.manager(); }
    FightLayer* field();
    // A unit on the battle's clock; the caller places it.
    HeroUnit* makeUnit(long long llId, int nType, const std::string& strSkin);
    // A unit placed in its cell, built on the battle's clock as the set-up does.
    FightSite* place(long long llId, int nType, int nSide, int nX, int nY, const std::string& strSkin);

    // Before the world: the battle may call into them while the reset ends it.
    RecordingMode m_mode;
    BattleWorld m_world;
};
