// The battle scene: the switch into it waits on the play mode's preparation, the scene's armatures, and
// what leaving it stops and gives back.

#include <gtest/gtest.h>

#include "BattleWorld.h"
#include "Common/Common.h"
#include "Common/Singleton.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "CoreNetwork/Net.h"
#include "GameCache/ArmatureCache.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameFight/SceneFight.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLogin/SceneLogin.h"
#include "GameModule/GameLogin/View/Login.h"
#include "GameModule/GameFight/View/FightLayer.h"
#include "GameModule/GameFight/View/UIFight.h"
#include "GameScene/SceneSwitchLoad.h"
#include "RecordingPlayMode.h"
#include "SimpleAudioEngine.h"
#include "cocos-ext.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// Registered by loading the scene and removed again by unloading it.
const char* const kSkillArmatures[] = {"s_0_1", "px_1", "px_2", "px_3",     "px_4",
                                       "px_5",  "px_6", "px_7", "s_101_1_1"};
// Registered by the same load, but these stay registered after the scene is unloaded.
const char* const kInterfaceArmatures[] = {
    "Put_skills",     "Skill_selected",     "storage",       "anger",          "skillsprompt_start",
    "target_cursor",  "fetter_combination", "nanfa_yanshen", "nvzhan_yanshen", "nvfa_yanshen",
    "nanzhan_yanshen"};

// The armature manager returns null for a name it has no animation data for, so this tells loaded
// from released without creating an armature.
bool registered(const char* pszName)
{
    return CCArmatureDataManager::sharedArmatureDataManager()->getAnimationData(pszName) != nullptr;
}

// Puts the recording mode in place of a real one, so the battle's calls are noted but nothing
// answers them; the tests answer through the manager.
class SceneFightTest : public ::testing::Test
{
protected:
    SceneFightTest()
    {
        m_world.manager()->setPlayMode(&m_mode);
        m_pScene = Singleton<SceneFight>::instance();
    }

    // The pool is drained in the destructor's body, while the world and the mode both still exist.
    ~SceneFightTest() override
    {
        // A relogin made the login panel, whose views are of this engine, and the login's managers: the
        // panel after the board controller whose tree holds it, once no pending call does.
        m_world.harness().drainPool();
    }

    // Before the world: the battle may call into them while the reset ends it.
    RecordingMode m_mode;
    // Members are destroyed in reverse order, so the world goes before the mode it points to;
    // swapping the two would leave it calling a dead object.
    BattleWorld m_world;
    // The shared instance, not owned by the fixture.
    SceneFight* m_pScene;
};

TEST_F(SceneFightTest, TheSwitchWaitsUntilTheModeHasTheBattleReady)
{
    GameController* pGame = Singleton<GameController>::instance();
    pGame->autoScreenAdapt();
    SceneNormalTrs::resetCounters();
    Singleton<SceneNormalTrs>::instance()->changeToScene(m_pScene, nullptr);

    m_world.runUntil([this]() { return m_mode.count("task") == 1; }, 64);
    ASSERT_NE(m_pScene->getPendingTask(), nullptr);
    EXPECT_TRUE(m_world.harness().captureLog().contains("SceneFight::loadScene")) << "the scene loads first";
    // The mode has its task but does not complete it. Letting 320 frames pass shows that the
    // switch is not ended by time alone: the task still runs and the battle scene is not the
    // running one.
    m_world.runFrames(320);
    EXPECT_TRUE(m_pScene->getPendingTask()->isRunning());
    EXPECT_NE(pGame->getRunScene(), m_pScene);

    // Stands in for the play mode reporting that the battle is ready. The pending task is gone at
    // once, while the scene change itself takes further frames.
    m_world.manager()->completeTask();
    EXPECT_EQ(m_pScene->getPendingTask(), nullptr);
    m_world.runUntil([pGame, this]() { return pGame->getRunScene() == m_pScene; }, 320);
    EXPECT_EQ(Singleton<UIController>::instance()->getInterFace(), Singleton<UIFight>::instance());
    m_world.runUntil([this]() { return m_mode.count("enter") == 1; }, 2);
    EXPECT_TRUE(Singleton<FightLayer>::instance()->isRunning());

    // A completion with no task pending is only logged.
    m_world.manager()->completeTask();
    EXPECT_TRUE(m_world.harness().captureLog().contains("no start task is pending"));
    // The stray completion must not start another preparation either, so the count stays at one.
    EXPECT_EQ(m_mode.count("task"), 1);
}

TEST_F(SceneFightTest, LeavingGivesTheSkillArmaturesBackAndSilencesTheBattle)
{
    m_pScene->loadGameScene();
    for (const char* pszName : kSkillArmatures) EXPECT_TRUE(registered(pszName)) << pszName;
    for (const char* pszName : kInterfaceArmatures) EXPECT_TRUE(registered(pszName)) << pszName;
    EXPECT_EQ(Singleton<ArmatureLoader>::instance()->getPathPrefix(), skillSkinPath);

    CocosDenshion::SimpleAudioEngine* pAudio = CocosDenshion::SimpleAudioEngine::sharedEngine();
    // Effects and music are switched on first; with sound off, the checks for silence at the end
    // would hold without the scene stopping anything.
    Singleton<SoundManager>::instance()->setTurnOnEffect(true);
    Singleton<SoundManager>::instance()->setTurnOnMusic(true);
    // The music loops, so it cannot fall silent by reaching its end.
    pAudio->playBackgroundMusic("audio/bgm_stage_fight.mp3", true);
    const unsigned int nEffect = Singleton<SoundManager>::instance()->playEffectById(107, true);
    // A handle of 0 would mean that no effect had started, and the later check would pass for the
    // wrong reason.
    ASSERT_NE(nEffect, 0u);

    m_pScene->unloadGameScene();
    for (const char* pszName : kSkillArmatures) EXPECT_FALSE(registered(pszName)) << pszName;
    for (const char* pszName : kInterfaceArmatures) EXPECT_TRUE(registered(pszName)) << pszName;
    EXPECT_FALSE(pAudio->isEffectPlaying(nEffect));
    EXPECT_FALSE(pAudio->isBackgroundMusicPlaying());
}

TEST_F(SceneFightTest, TheBattlefieldStaysUnderTheSceneAndIsEmptiedOnExit)
{
    FightLayer* pField = Singleton<FightLayer>::instance();
    EXPECT_EQ(pField->getParent(), m_pScene->getContentNode());
    // Joins and enters the scene by hand, in the order a switch would, so no loading scene takes
    // part. The exit below uses the matching pair of calls.
    m_pScene->joinToSceneRootNode(m_world.getScene());
    m_pScene->onDidEnter();
    EXPECT_EQ(Singleton<UIController>::instance()->getInterFace(), Singleton<UIFight>::instance());
    pField->loadFightLayer("1");
    // Proves there is scenery to remove; without it the zero after the exit would say nothing.
    ASSERT_EQ(pField->getBackgroundLayer()->getChildrenCount(), 1u);

    m_pScene->onDidExit();
    m_pScene->exitSceneRootNode(m_world.getScene());
    EXPECT_EQ(pField->getBackgroundLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(pField->getSkyLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(Singleton<UIController>::instance()->getInterFace(), nullptr);
    EXPECT_EQ(Singleton<UIController>::instance()->getControlModel(), nullptr);
    EXPECT_EQ(pField->getParent(), m_pScene->getContentNode()) << "the battlefield stays for the next battle";
}

TEST_F(SceneFightTest, AReloginFromTheBattleEndsTheBattleFirstAndLeavesThroughTheLoadingScene)
{
    GameController* pGame = Singleton<GameController>::instance();
    pGame->autoScreenAdapt();
    // Enters the battle scene directly, without the loading scene, so that finding the loading
    // scene running later can be put down to the relogin.
    pGame->changeScene(m_pScene);
    m_world.manager()->startFight();
    ASSERT_TRUE(m_world.manager()->isFighting());

    pGame->unuseRelogin();
    // No frame is run between the relogin and these checks, so the battle must be stopped and
    // finished within that one call, before the login scene takes over. Each of the two calls
    // reaches the mode once.
    EXPECT_EQ(m_mode.count("stop"), 1);
    EXPECT_EQ(m_mode.count("finish"), 1);
    EXPECT_TRUE(m_world.manager()->isImmiStop());
    EXPECT_FALSE(m_world.manager()->isFighting());
    EXPECT_EQ(pGame->getRunScene(), Singleton<SceneNormalTrs>::instance());
    // The loading scene takes over at once, and the login scene follows some frames later.
    m_world.runUntil([pGame]() { return pGame->getRunScene() == Singleton<SceneLogin>::instance(); }, 320);
    EXPECT_EQ(pGame->getRunScene(), Singleton<SceneLogin>::instance());
}

}  // namespace
