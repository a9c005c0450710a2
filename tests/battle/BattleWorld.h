#pragma once

#include "GameModule/GameFight/FightManager.h"
#include "cocos2d.h"
#include "testing/Harness.h"

// A battle on the stepped director: the shipped tables, the world's running scene and frames of exactly
// 1/32 s, so no timer or action boundary moves by a frame through rounding. The battle manager is fresh
// per world and goes before the engine does.
class BattleWorld
{
public:
    // With bAdaptScreen the screen is adapted as the game adapts it, for the game's own scenes and boards.
    explicit BattleWorld(bool bAdaptScreen = false);
    ~BattleWorld();

    cocos2d::testing::Harness& harness() { return m_harness; }
    cocos2d::CCScene* getScene() const { return m_pScene; }
    FightManager* manager();

    void runFrames(int nFrames);
    // Frames until the condition holds; fails the test with the running states dumped when it does
    // not within nMaxFrames. Returns the frames run.
    int runUntil(const std::function<bool()>& condition, int nMaxFrames);

    static constexpr float kFrame = 1.0f / 32.0f;

private:
    cocos2d::testing::Harness m_harness;
    cocos2d::CCScene* m_pScene;
};
