// The battle's life cycle as the play modes see it: start and finish, the action queue that plays one
// built action at a time, stops, the round count and the automatic-choice rule.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleWorld.h"
#include "RecordingPlayMode.h"
#include "Common/Common.h"
#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameFight/View/UIFight.h"
#include "SimpleAudioEngine.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "UILabel.h"

// Takes a FightManager through whole battles and judges it by what reaches a recording play mode
// and a recording listener. The fixture hooks both in, and the tests push HeldAction objects that
// note their start in m_started but have no end of their own. A test ends an action itself by
// calling onPlayFightEventActionFinish, so the order of the queue can be checked step by step.
// Calls to the mode are counted by name.
USING_NS_CC;

namespace {

class RecordingListener : public IGameFight
{
public:
    void onStartPlayFight() override { ++m_nStarts; }
    void onFinishPlayFight(bool bWin) override { m_finishes.push_back(bWin); }
    int m_nStarts = 0;
    std::vector<bool> m_finishes;
};

// An action that stays running until the test ends it, noting when it began.
class HeldAction : public CCAutoState
{
public:
    // The action comes back autoreleased, so the caller owns nothing and the queue has to hold it
    // while it waits. pStarted is borrowed and must outlive the action.
    static HeldAction* create(std::vector<int>* pStarted, int nId)
    {
        HeldAction* pAction = new HeldAction();
        pAction->m_pStarted = pStarted;
        pAction->m_nId = nId;
        pAction->autorelease();
        return pAction;
    }
    void startStateAction() override
    {
        CCAutoState::startStateAction();
        m_pStarted->push_back(m_nId);
    }

private:
    std::vector<int>* m_pStarted = nullptr;
    int m_nId = 0;
};

class FightManagerTest : public ::testing::Test
{
protected:
    FightManagerTest()
    {
        manager()->setPlayMode(&m_mode);
        manager()->getFightNotify().addNotifyInterface(&m_listener);
    }
    ~FightManagerTest() override
    {
        // A test may leave a HeldAction running, so it is stopped here while m_started still
        // exists. The listener is then removed before it is destroyed, because the manager was
        // given its bare address.
        CCAutoState::stopRunningAutoState();
        manager()->getFightNotify().removeNotifyInterface(&m_listener);
    }

    FightManager* manager() { return m_world.manager(); }
    HeldAction* action(int nId) { return HeldAction::create(&m_started, nId); }

    // Before the world: the battle may call into them while the reset ends it.
    RecordingMode m_mode;
    RecordingListener m_listener;
    BattleWorld m_world;
    // Members are destroyed in reverse order, so this goes before m_world, and no HeldAction may
    // start once the fixture's destructor body has run.
    std::vector<int> m_started;
};

TEST_F(FightManagerTest, ActionsWaitForThePlayStartAndPlayOneAfterAnother)
{
    manager()->resetFight();
    manager()->pushFightEventAction(action(1));
    manager()->startFight();
    EXPECT_TRUE(m_started.empty());
    EXPECT_EQ(m_listener.m_nStarts, 1);
    EXPECT_TRUE(manager()->isFighting());

    manager()->startPlayFight();
    manager()->pushFightEventAction(action(2));
    EXPECT_EQ(m_started, std::vector<int>({1}));
    EXPECT_TRUE(manager()->isActionPlaying());

    // The end of action 1 starts action 2, which had waited behind it. The round stays at 1
    // because the queue still had work.
    manager()->onPlayFightEventActionFinish();
    EXPECT_EQ(m_started, std::vector<int>({1, 2}));
    EXPECT_EQ(m_mode.count("actions done"), 0);
    EXPECT_EQ(manager()->getCurrentRound(), 1);

    // This completion finds the queue empty, so the mode hears "actions done" and the round goes
    // from 1 to 2. "next" has come once for each of the two completions.
    manager()->onPlayFightEventActionFinish();
    EXPECT_EQ(m_mode.count("actions done"), 1);
    EXPECT_EQ(m_mode.count("next"), 2);
    EXPECT_EQ(manager()->getCurrentRound(), 2);
    EXPECT_FALSE(manager()->isActionPlaying());

    // With nothing playing, a new action starts as soon as it arrives.
    manager()->pushFightEventAction(action(3));
    EXPECT_EQ(m_started, std::vector<int>({1, 2, 3}));
}

TEST_F(FightManagerTest, PlayingBeforeTheStartIsAProgrammingError)
{
    manager()->pushFightEventAction(action(1));
    EXPECT_THROW(manager()->playFrontFightEventAction(), CCAssertionError);
    EXPECT_TRUE(m_started.empty());
    // The refused call must leave the action in the queue: one was pushed and one is still
    // counted.
    EXPECT_EQ(manager()->getFightActionCount(), 1u);
}

TEST_F(FightManagerTest, RoundsCountDownFromTheDesignersNumber)
{
    ui::Label* pCount = Singleton<UIFight>::instance()->getCountLabel();
    manager()->startFight();
    EXPECT_EQ(manager()->getRoundsLeft(), 30);
    EXPECT_STREQ(pCount->getStringValue(), "30");
    EXPECT_TRUE(ccc3BEqual(pCount->getColor(), ccc3(255, 246, 208)));

    // Each round's banner shows the rounds left counting its own, then counts it off.
    std::vector<std::string> shown;
    for (int i = 0; i < 2; ++i) {
        manager()->downRound();
        // The text is copied into a string at once, because the next round writes to the same
        // label. The first pass shows 30 and leaves 29, the second shows 29 and leaves 28.
        shown.push_back(pCount->getStringValue());
    }
    EXPECT_EQ(shown, std::vector<std::string>({"30", "29"}));
    EXPECT_EQ(manager()->getRoundsLeft(), 28);
}

TEST_F(FightManagerTest, LeavingMidBattleStopsOnceAndTellsNoListener)
{
    manager()->startFight();
    manager()->startPlayFight();
    manager()->pushFightEventAction(action(1));
    m_world.harness().captureLog().clear();

    // Leaving makes the mode stop and finish once each, but the listener hears nothing, unlike
    // after a normal finishFight.
    manager()->existFight();
    EXPECT_EQ(m_mode.count("stop"), 1);
    EXPECT_EQ(m_mode.count("finish"), 1);
    EXPECT_TRUE(m_listener.m_finishes.empty());
    EXPECT_TRUE(manager()->isImmiStop());
    EXPECT_FALSE(manager()->isFighting());
    EXPECT_TRUE(manager()->isFinishFight());

    // Later pushes and completions of that battle change nothing.
    manager()->pushFightEventAction(action(2));
    manager()->onPlayFightEventActionFinish();
    EXPECT_EQ(m_started, std::vector<int>({1}));
    EXPECT_EQ(manager()->getFightActionCount(), 0u);
    EXPECT_EQ(m_mode.count("next"), 0);

    manager()->existFight();
    manager()->stopFight(false);
    EXPECT_EQ(m_mode.count("stop"), 1);
    EXPECT_EQ(m_mode.count("finish"), 1);
}

TEST_F(FightManagerTest, TheEndSoundsTheResultExceptALossInTheOpening)
{
    const std::string kWinSound = musicPath + "audio/fight_win.mp3";
    const std::string kLoseSound = musicPath + "audio/fight_lose.mp3";
    CocosDenshion::SimpleAudioEngine* pAudio = CocosDenshion::SimpleAudioEngine::sharedEngine();
    Singleton<SoundManager>::instance()->setTurnOnEffect(true);
    // Returns the paths recorded so far, then clears them with stopAllEffects. Otherwise the win
    // sound of the third case would still be there for the fourth, which expects none.
    auto playedSounds = [pAudio]() {
        std::vector<std::string> paths;
        for (const auto& effect : pAudio->getEffects()) paths.push_back(effect.second.path);
        pAudio->stopAllEffects();
        return paths;
    };
    struct Case
    {
        bool bWin;
        bool bOpening;
        std::vector<std::string> sounds;
    };
    for (const Case& c : {Case{true, false, {kWinSound}}, Case{false, false, {kLoseSound}},
                          Case{true, true, {kWinSound}}, Case{false, true, {}}}) {
        manager()->setBeginPlayBack(c.bOpening);
        manager()->startFight();
        manager()->finishFight(c.bWin, true);
        EXPECT_EQ(playedSounds(), c.sounds) << c.bWin << " " << c.bOpening;
    }

    // Leaving mid-battle is a loss.
    manager()->setBeginPlayBack(false);
    // The last case left the opening flag on, and a loss in the opening is silent, so the flag had
    // to be cleared for the lose sound to play.
    manager()->startFight();
    manager()->existFight();
    EXPECT_EQ(playedSounds(), std::vector<std::string>({kLoseSound}));
}

TEST_F(FightManagerTest, FinishTellsListenersOnceAndResetsTheBattleState)
{
    manager()->startFight();
    // The values set here differ from those expected after the finish, such as 3 stars against 1,
    // so a skipped reset shows. The speed is the exception: index 2 must survive the battle.
    manager()->changeSpeed(2);
    manager()->setStar(3);
    manager()->setIsOpenFight(true);
    manager()->getAnnouncedRounds()[1] = true;
    manager()->setCurrentRound(5);

    manager()->finishFight(true, true);
    EXPECT_EQ(m_listener.m_finishes, std::vector<bool>({true}));
    EXPECT_EQ(manager()->getStar(), 1);
    EXPECT_FALSE(manager()->getIsOpenFight());
    EXPECT_TRUE(manager()->getAnnouncedRounds().empty());
    EXPECT_FALSE(manager()->isStartFight());
    EXPECT_EQ(manager()->getRecordSpeedIndex(), 2);

    manager()->setCurrentRound(4);
    // A second finish still clears state, taking the round from 4 to 0, but neither the listener
    // nor the mode is told again.
    manager()->finishFight(false, true);
    EXPECT_EQ(manager()->getCurrentRound(), 0);
    EXPECT_EQ(m_listener.m_finishes.size(), 1u);
    EXPECT_EQ(m_mode.count("finish"), 1);
}

TEST_F(FightManagerTest, FinishWithoutAModeOnlyMarksTheBattleFinished)
{
    manager()->setPlayMode(nullptr);
    // With no mode set, leaving has to work without calling through the null pointer. The finished
    // flag is set and the stop flag is not.
    manager()->existFight();
    EXPECT_TRUE(manager()->isFinishFight());
    EXPECT_TRUE(m_listener.m_finishes.empty());
    EXPECT_FALSE(manager()->isStopFight());
}

TEST_F(FightManagerTest, PresentRoundsCarryTheStarRating)
{
    FightProtocol::FightEventVO event;
    event.fightMsg.message = "2";
    manager()->pushFightEventToQueue(event);
    EXPECT_EQ(manager()->getStar(), 1);
    // The first event left the rating at 1 although its message was "2". With present at 1 the
    // same message sets it to 2, and both events are queued.
    event.present = 1;
    manager()->pushFightEventToQueue(event);
    EXPECT_EQ(manager()->getStar(), 2);
    EXPECT_EQ(manager()->getFightEventCount(), 2u);
    manager()->resetFight();
    EXPECT_EQ(manager()->getFightEventCount(), 0u);
}

TEST_F(FightManagerTest, ForwardsTheBattlefieldsCallsToTheMode)
{
    manager()->startFightTask();
    manager()->onFightLayerOnEnter();
    manager()->onFightStartAnimationFinish();
    manager()->onFightEndButton();
    manager()->onWin();
    manager()->onLost();
    manager()->onFightActionsComplete();
    manager()->onCheckAttackSite();
    // The whole list is compared, so a missing, extra or swapped call fails, even one made while
    // the fixture was setting the mode.
    EXPECT_EQ(m_mode.m_calls, std::vector<std::string>({"task", "enter", "animation", "end button", "win",
                                                        "lost", "complete", "site"}));
}

TEST_F(FightManagerTest, AMapStageAllowsAutomaticChoiceOnlyWithThreeStars)
{
    PositionElementVo* pStage = PositionElementVo::create();
    Singleton<MapManager>::instance()->setSelectPositonElement(pStage);
    struct Case
    {
        FightManager::FightType eType;
        int nStars;
        bool bAllowed;
    };
    for (const Case& c :
         {Case{FightManager::FightTypeMapStage, 2, false}, Case{FightManager::FightTypeMapStage, 3, true},
          Case{FightManager::FightTypeMapStage, 0, false}, Case{FightManager::FightTypeArena, 2, true},
          Case{FightManager::FightTypeTimeDungeon, 0, true}}) {
        // The stage is changed in place after it was selected, so the answer has to come from its
        // current stars. A map stage with two is refused, while an arena fight with two passes.
        pStage->m_nStar = c.nStars;
        manager()->setFightType(c.eType);
        EXPECT_EQ(manager()->checkCanAutoFight(), c.bAllowed) << c.eType << " " << c.nStars;
    }
}

}  // namespace
