/*
 * Starts a game world on the shipped tables with a fixed frame length and lets tests advance it
 * frame by frame or until a condition holds.
 */
#include "BattleWorld.h"

#include <gtest/gtest.h>

#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"
#include "GameModule/GameFight/FightManager.h"
#include "support/GameWorld.h"
#include "TestPaths.h"

BattleWorld::BattleWorld(bool bAdaptScreen)
{
    testsupport::WorldOptions options;
    options.resourceRoot = GAME_RESOURCE_ROOT;
    options.tables = testsupport::WorldTables::kShipped;
    options.frameSeconds = kFrame;
    options.adaptScreen = bAdaptScreen;
    options.scene = true;
    testsupport::startGameWorld(m_harness, options);
    // Held: a test may switch the director to the game's own scenes.
    m_pScene = testsupport::runningScene();
    m_pScene->retain();
    m_harness.captureLog().clear();
}

BattleWorld::~BattleWorld()
{
    // Empties the scene while the harness still stands, since members are destroyed only after
    // this body.
    m_pScene->removeAllChildrenWithCleanup(true);
    m_pScene->release();
}

FightManager* BattleWorld::manager()
{
    return Singleton<FightManager>::instance();
}

void BattleWorld::runFrames(int nFrames)
{
    m_harness.step(nFrames);
}

int BattleWorld::runUntil(const std::function<bool()>& condition, int nMaxFrames)
{
    // The condition is tested before the first frame and again after the last, so a limit of 3
    // means up to four tests and three frames.
    for (int nFrame = 0; nFrame <= nMaxFrames; ++nFrame) {
        if (condition()) return nFrame;
        if (nFrame < nMaxFrames) runFrames(1);
    }
    // Cleared so that the failure message holds only the state dump.
    m_harness.captureLog().clear();
    CCAutoState::dumpAutoState();
    ADD_FAILURE() << "condition not met within " << nMaxFrames << " frames; running states:\n"
                  << m_harness.captureLog().joined();
    return -1;
}
