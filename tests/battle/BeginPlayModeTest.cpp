// The opening battle on the stepped director, with the requests caught by the recording seam and the
// tutorial events and analytics recorded: the script of dialogues and the skill tap from the request to
// the main scene, and the records that cannot be played as they are.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameLoadTask/ModuleLoadTask.h"
#include "GameModule/GameDrama/View/DramaBoard.h"
#include "GameModule/GameFight/BeginPlayMode.h"
#include "GameModule/GameFight/View/SkillOptBar.h"
#include "GameModule/GameFight/View/UIFight.h"
#include "GameModule/GameMainUI/SceneMain.h"
#include "GameScene/SceneSwitchLoad.h"
#include "GameUI/CommonUI/AlertBoard.h"
#include "LiveBattleFixture.h"
#include "SimpleAudioEngine.h"
#include "UIButton.h"
#include "support/RecordingAnalytics.h"
#include "support/ReplayScript.h"
#include "support/StageBattle.h"

// Plays the opening battle from its request to the departure for the main scene, one dialogue at a
// time. start() asks for the record and answers it, waitForDialogue() runs frames until a given
// dialogue group is up, and closing that dialogue is what lets the battle continue. The mode, the
// manager, the HUD and the dialogue board are singletons shared with other tests, so the fixture
// resets what it changed on them. Frames run between the steps show that a pause really holds.
USING_NS_CC;
using FightProtocol::FightPlaybackVO;

namespace {

// The dialogue groups of the opening dialogues 10000, 10001 and 10002.
const int kGroupBefore = 4;
const int kGroupSkill = 5;
const int kGroupRound = 6;

// Sets up the recorders before any battle starts and takes them away again at the end.
class BeginPlayModeTest : public LiveBattleFixture
{
protected:
    BeginPlayModeTest()
    {
        Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(&m_analytics);
        // The stored step is 4, and the events expected below carry 5.
        CCUserDefault::sharedUserDefault()->setIntegerForKey("trackStep", 4);
    }
    ~BeginPlayModeTest() override
    {
        manager()->existFight();
        manager()->setBeginPlayBack(false);
        // The singleton outlives this fixture, so its pointer to the member m_analytics must go
        // before that member is destroyed.
        Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(nullptr);
    }

    BeginPlayMode* opening() { return Singleton<BeginPlayMode>::instance(); }
    UIFight* hud() { return Singleton<UIFight>::instance(); }
    DramaBoard* drama() { return Singleton<DramaBoard>::instance(); }

    // Asks for the opening battle and answers with that record.
    void start(const FightPlaybackVO& record)
    {
        opening()->startPlay();
        // The line below indexes the request list with the last match, so it needs at least one.
        // Exactly one is demanded, which is why repeated calls need an emptied sink.
        ASSERT_EQ(countRequests(Module_Fight, 7), 1);
        EXPECT_TRUE(sink().requests()[static_cast<size_t>(lastRequest(Module_Fight, 7))].body().empty());
        reply(Module_Fight, 7, testsupport::playbackBody(record));
    }
    // Runs until the dialogue of that group is on screen.
    void waitForDialogue(int nGroup)
    {
        runUntil([this, nGroup]() {
            // The order of the conditions matters: the lines are indexed only once the board is
            // open and has some.
            return drama()->isOpened() && !drama()->getLines().empty() && drama()->getLines()[0]->getGroup() == nGroup;
        });
    }
    // The departure is recognised while loading is still under way: the loading scene aims at the
    // main scene, carries a load task, and the main scene has a call waiting.
    bool leavingForMainScene()
    {
        SceneNormalTrs* pLoading = Singleton<SceneNormalTrs>::instance();
        return pLoading->getTargetScene() == Singleton<SceneMain>::instance() &&
               dynamic_cast<GameLoadTask*>(pLoading->getExtraTask()) &&
               Singleton<SceneMain>::instance()->hasCallFunc();
    }
    int events(const std::string& strEvent) const
    {
        return static_cast<int>(std::count(m_analytics.m_events.begin(), m_analytics.m_events.end(), strEvent));
    }
    bool alertShown()
    {
        // Peeking may answer null, which counts as no alert, and does not make a board just to ask
        // about it.
        AlertBoard* pAlert = Singleton<AlertBoard>::peekInstance();
        return pAlert && pAlert->isOpened();
    }

    RecordingAnalytics m_analytics;
};

TEST_F(BeginPlayModeTest, TheScriptRunsFromTheFirstDialogueThroughTheSkillTapToTheMainScene)
{
    start(testsupport::openingRecord());
    waitForDialogue(kGroupBefore);
    EXPECT_EQ(manager()->getFightType(), FightManager::FightTypeOpening);
    EXPECT_TRUE(manager()->getBeginPlayBack());
    EXPECT_FALSE(manager()->isStartFight()) << "the battle waits for the dialogue";
    EXPECT_FALSE(hud()->getSkillOptBar()->isEnable());
    EXPECT_FALSE(hud()->getLeftOptBar()->isEnabled());
    EXPECT_FALSE(hud()->getRightOptBar()->isEnabled());
    EXPECT_FALSE(hud()->getBoxRoundWidget()->isVisible());
    EXPECT_FALSE(hud()->getBoxUnitRight()->isVisible());

    CocosDenshion::SimpleAudioEngine* pAudio = CocosDenshion::SimpleAudioEngine::sharedEngine();
    // Emptied just before the dialogue closes, so the music found in the log was started by that
    // closing.
    pAudio->clearCallLog();
    drama()->close();
    // No frame has run since the close, so the battle starts inside that call.
    EXPECT_TRUE(manager()->isStartFight());
    EXPECT_EQ(manager()->getSpeedIndex(), 2);
    EXPECT_FALSE(hud()->getBoxRoundWidget()->isVisible());
    EXPECT_TRUE(dynamic_cast<cocos2d::ui::Button*>(hud()->getWidget("btn_end"))->isVisible());
    const std::vector<std::string>& calls = pAudio->getCallLog();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                            [](const std::string& s) { return s.find("bgm_opening_fight") != std::string::npos; }));
    EXPECT_EQ(events("taskBegin:5"), 1);
    // The end button does nothing, here and throughout.
    manager()->onFightEndButton();
    EXPECT_FALSE(alertShown());

    // The opening event has played: a pause under dialogue 10001.
    waitForDialogue(kGroupSkill);
    EXPECT_EQ(manager()->getCurrentRound(), 1);
    EXPECT_EQ(m_notes.count("BeginPlayMode::onNextRound"), 0) << "posted when the dialogue closes";
    // Plenty of frames for a running battle to move on; the round staying at 1 shows that the
    // dialogue holds it.
    runFrames(64);
    EXPECT_EQ(manager()->getCurrentRound(), 1);
    drama()->close();
    EXPECT_TRUE(skillBar()->isEnable());
    // With the opening mode as its delegate, the bar sends the tap below to the script.
    EXPECT_EQ(skillBar()->getDelegate(), opening());
    EXPECT_EQ(m_notes.count("BeginPlayMode::onNextRound"), 1);
    runFrames(64);
    EXPECT_EQ(manager()->getCurrentRound(), 1) << "paused until the tap";

    tapSkill(50003);
    EXPECT_EQ(m_notes.count("BeginPlayMode::onSkillButtonSelected"), 1);
    EXPECT_FALSE(skillBar()->isEnable());
    // The tap resumes the playback and sends no skill request.
    EXPECT_EQ(countRequests(Module_Fight, 4), 0) << "the record already holds the battle";

    // The first round has played: a pause under dialogue 10002, then the battle goes on by itself.
    waitForDialogue(kGroupRound);
    EXPECT_EQ(manager()->getCurrentRound(), 2);
    runFrames(64);
    EXPECT_EQ(manager()->getCurrentRound(), 2);
    drama()->close();
    manager()->onFightEndButton();
    EXPECT_FALSE(alertShown());

    runUntil([this]() { return manager()->isFinishFight(); });
    EXPECT_TRUE(opening()->isWin());
    EXPECT_EQ(manager()->getRecordSpeedIndex(), 1) << "the first ordinary battle starts at speed 1";
    EXPECT_EQ(events("taskCompleted:5"), 1);
    // The friend request serves as the marker of the departure: none in the frame the battle
    // finishes, one after the wait below.
    EXPECT_EQ(countRequests(Module_Friend, 1), 0) << "the main scene comes on a later frame";
    runUntil([this]() { return leavingForMainScene(); }, 10);
    EXPECT_FALSE(manager()->getBeginPlayBack());
    EXPECT_EQ(countRequests(Module_Friend, 1), 1);
    // The counts are read again to show that leaving repeats neither the events nor the request
    // for the record.
    EXPECT_EQ(events("taskBegin:5"), 1);
    EXPECT_EQ(events("taskCompleted:5"), 1);
    EXPECT_EQ(countRequests(Module_Fight, 7), 1);
}

// Three ways to be unplayable: a result of 1, a record with neither rounds nor opening actions,
// and a default record with nothing filled in.
TEST_F(BeginPlayModeTest, ARecordThatCannotPlayGoesStraightToTheMainScene)
{
    FightPlaybackVO refused = testsupport::openingRecord();
    refused.startFight.result = 1;
    FightPlaybackVO empty = testsupport::openingRecord();
    empty.fightEvents.clear();
    // Both parts have to be empty. A record that keeps its opening event is still played, as the
    // next test shows.
    empty.startFight.openingEvent.unitActions.clear();
    FightPlaybackVO absent;
    for (const FightPlaybackVO* pRecord : {&refused, &empty, &absent}) {
        SCOPED_TRACE(pRecord == &refused ? "refused" : pRecord == &empty ? "empty" : "absent");
        // start() insists on exactly one request, so those of the previous case must go first.
        sink().clear();
        start(*pRecord);
        EXPECT_TRUE(leavingForMainScene());
        EXPECT_NE(manager()->getPlayMode(), opening());
        EXPECT_EQ(countRequests(Module_Friend, 1), 1);
        EXPECT_FALSE(drama()->isOpened());
        // The waiting call is one of the signs leavingForMainScene() looks for. Left in place, it
        // could make the next case pass on the previous one's departure.
        Singleton<SceneMain>::instance()->setCallFunc(nullptr);
    }
}

TEST_F(BeginPlayModeTest, ARecordWithoutRoundsEndsAfterItsOpeningEvent)
{
    FightPlaybackVO record = testsupport::openingRecord();
    // Only the rounds are removed; the opening event stays, which is enough for the battle to
    // begin.
    record.fightEvents.clear();
    start(record);
    waitForDialogue(kGroupBefore);
    drama()->close();
    runUntil([this]() { return leavingForMainScene(); });
    EXPECT_TRUE(manager()->isFinishFight());
    // Finished but not won, although the first dialogue and the opening event were played.
    EXPECT_FALSE(opening()->isWin());
    EXPECT_FALSE(drama()->isOpened()) << "neither the skill dialogue nor the round dialogue";
    EXPECT_EQ(countRequests(Module_Friend, 1), 1);
}

}  // namespace
