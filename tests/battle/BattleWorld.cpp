#include "BattleWorld.h"

#include <gtest/gtest.h>

#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"
#include "GameCache/ArmatureCache.h"
#include "GameCache/UnitSkinCache.h"
#include "GameData/GameData.h"
#include "GameModule/GameAudio/SoundManager.h"
#include "GameRoot/GameDataSetup.h"
#include "GameModule/GameFight/PlayFightMode.h"
#include "GameModule/GameRole/RoleManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "support/BattleViews.h"
#include "support/BoardSingletons.h"

BattleWorld::BattleWorld()
{
    m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
    GameModuleData* pData = Singleton<GameModuleData>::instanceInit();
    if (pData->getLoadedTableCount() == 0) registerAndLoadTables(*pData);
    cocos2d::CCDirector::sharedDirector()->setFixedDeltaTime(kFrame);
    Singleton<FightManager>::destroyInstance();
    // Held: a test may switch the director to the game's own scenes.
    m_pScene = cocos2d::CCScene::create();
    m_pScene->retain();
    m_harness.runScene(m_pScene);
    m_harness.captureLog().clear();
}

BattleWorld::~BattleWorld()
{
    m_pScene->removeAllChildrenWithCleanup(true);
    m_pScene->release();
    // A tip or a board a test opened made the board controller, whose tree is of this engine.
    destroyBoardSingletons();
    destroyBattleViews(m_harness);
    // The HUD reads the live mode's automatic switch, making the mode: kept, the next battle starts with
    // the switch this one left.
    Singleton<PlayFightMode>::destroyInstance();
    Singleton<FightManager>::destroyInstance();
    // The next world starts with no music remembered and the sound switches as shipped.
    Singleton<SoundManager>::destroyInstance();
    Singleton<MapManager>::destroyInstance();
    // Tests give the role a king, a quality step and a level; kept, the next test's own king reads them.
    Singleton<RoleManager>::destroyInstance();
    // Skins are counted per file of this engine; the next world starts with none.
    Singleton<UnitSkinCache>::instance()->removeAll();
    // The loader's list of loaded armatures belongs to this engine too: kept, the next world would skip
    // loading what its engine does not have.
    Singleton<ArmatureLoader>::destroyInstance();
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
    for (int nFrame = 0; nFrame <= nMaxFrames; ++nFrame) {
        if (condition()) return nFrame;
        if (nFrame < nMaxFrames) runFrames(1);
    }
    m_harness.captureLog().clear();
    CCAutoState::dumpAutoState();
    ADD_FAILURE() << "condition not met within " << nMaxFrames << " frames; running states:\n"
                  << m_harness.captureLog().joined();
    return -1;
}
