// The replay mode on the stepped director, with the requests caught by the recording seam: a stored
// battle from its request to the replay board, its outcome, ending it early, watching it again, an empty
// record and a refused request.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "GameModule/GameArena/View/ArenaPanel.h"
#include "GameModule/GameArena/View/ArenaRecordCell.h"
#include "GameModule/GameFight/PlayBackMode.h"
#include "GameModule/GameFight/SceneFight.h"
#include "GameModule/GameFight/View/ResultBoard.h"
#include "GameModule/GameFight/View/SkillOptBar.h"
#include "GameModule/GameFight/View/UIFight.h"
#include "GameModule/GameWorldMap/View/Map.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CommonUI/AlertBoard.h"
#include "LiveBattleFixture.h"
#include "SimpleAudioEngine.h"
#include "UIButton.h"
#include "support/Hex.h"
#include "support/NodeText.h"
#include "support/ReplayScript.h"
#include "support/ShownTip.h"
#include "support/StageBattle.h"
#include "support/StateTrace.h"

// Drives the replay mode through its scene: a test asks for a stored battle, answers request
// method 6 with a built record, then steps frames until a condition on the fight manager, the
// replay mode or the result board holds. The order matters, since the battle starts only after the
// reply and the board opens once the rounds have run out. The outcome is read from the mode and
// from the caption on the board. The mode, the manager, the HUD and the panels are singletons that
// outlive a test, so a battle left running would reach into the next one.
USING_NS_CC;
using namespace cocos2d::ui;
using FightProtocol::FightPlaybackVO;
using testsupport::fromHex;

namespace {

class PlayBackModeTest : public LiveBattleFixture
{
protected:
    ~PlayBackModeTest() override
    {
        // A derived destructor runs before its base's, so the battle is left while the live
        // fixture is still whole.
        manager()->existFight();
    }

    PlayBackMode* playback() { return Singleton<PlayBackMode>::instance(); }
    UIFight* hud() { return Singleton<UIFight>::instance(); }

    // Asks for that battle, answers with the record and runs until the replay has started.
    void startReplay(long long llFightId, FightManager::FightType eType, const FightPlaybackVO& record)
    {
        playback()->playbackWithId(llFightId, eType);
        reply(Module_Fight, 6, testsupport::playbackBody(record));
        // The reply alone does not start the battle, as the battlefield has to be entered first;
        // 600 frames is the limit for that.
        runUntil([this]() { return manager()->isStartFight(); }, 600);
    }
    bool boardShown()
    {
        ResultBoard* pBoard = resultBoard();
        // A board that exists but was closed counts as not shown, so a loop can wait for the next
        // one.
        return pBoard && pBoard->isOpened();
    }
    std::string caption()
    {
        ResultBoard* pBoard = resultBoard();
        if (!pBoard) return "";
        Widget* pContent = UIHelperX::seekWidgetByName(pBoard->getMainLayer()->getRootUIWidget(), "Label_Content");
        // A missing board or label gives an empty caption, so the caller's comparison fails with a
        // message instead of a crash.
        if (!pContent) return "";
        // The caption's lines, each ending between two words, read as one sentence.
        std::string strCaption;
        CCObject* pBlock = nullptr;
        // The label holds blocks and each block holds lines. CCARRAY_FOREACH skips a null array,
        // so a block without children adds nothing.
        CCARRAY_FOREACH(pContent->getNodes(), pBlock)
        {
            CCObject* pLine = nullptr;
            CCARRAY_FOREACH(static_cast<CCNode*>(pBlock)->getChildren(), pLine)
            strCaption += (strCaption.empty() ? "" : " ") + testsupport::collectText(static_cast<CCNode*>(pLine));
        }
        return strCaption;
    }
    // Hands the named button straight to the layer's handler, without a touch event. A fatal
    // assertion returns from this helper only, so the calling test goes on after a failed tap.
    void tapBoard(const char* pszName)
    {
        ResultBoard* pBoard = resultBoard();
        ASSERT_NE(pBoard, nullptr);
        CCWidgetLayer* pLayer = pBoard->getMainLayer();
        // The cast gives null both for a name that is not found and for a widget that is not a
        // button.
        Button* pButton = dynamic_cast<Button*>(UIHelperX::seekWidgetByName(pLayer->getRootUIWidget(), pszName));
        ASSERT_NE(pButton, nullptr) << pszName;
        pLayer->onUIButton(pButton);
    }
    // The fight module's requests other than the replay's own.
    int otherFightRequests() const
    {
        int nCount = 0;
        // Method 6 is left out because it is the replay's own request.
        for (int nMethod : {3, 4, 5, 7}) nCount += countRequests(Module_Fight, nMethod);
        return nCount;
    }
};

TEST_F(PlayBackModeTest, AnArenaReplayPlaysWithoutChoicesAndEndsOnTheReplayBoard)
{
    // The arena record's replay button.
    CocosDenshion::SimpleAudioEngine* pAudio = CocosDenshion::SimpleAudioEngine::sharedEngine();
    // Emptied first, so that the single entry expected below can only be the click of this tap.
    pAudio->clearCallLog();
    ArenaRecordCell cell;
    cell.setFightId(testsupport::kArenaReplayId);
    cell.replayCallback(nullptr);
    ASSERT_EQ(pAudio->getCallLog().size(), 1u);
    EXPECT_NE(pAudio->getCallLog()[0].find("click.mp3"), std::string::npos) << pAudio->getCallLog()[0];
    // Fatal, because the next line uses the index of the last such request, which is negative when
    // there is none.
    ASSERT_EQ(countRequests(Module_Fight, 6), 1);
    // The body is one varint: C1 gives 65 and goes on, 3E gives 62 * 128 = 7936, together 8001.
    EXPECT_EQ(sink().requests()[static_cast<size_t>(lastRequest(Module_Fight, 6))].body(), fromHex("C1 3E"));
    EXPECT_FALSE(manager()->isStartFight()) << "nothing changes before the reply";
    reply(Module_Fight, 6, testsupport::playbackBody(testsupport::arenaReplay()));
    runUntil([this]() { return manager()->isStartFight(); }, 600);
    EXPECT_EQ(manager()->getPlayMode(), playback());
    EXPECT_EQ(manager()->getFightType(), FightManager::FightTypeArena);
    // The skill bar and the right bar are locked since the record already holds the choices; the
    // left bar and the end button stay usable.
    EXPECT_FALSE(hud()->getSkillOptBar()->isEnable());
    EXPECT_FALSE(hud()->getRightOptBar()->isEnabled());
    EXPECT_TRUE(hud()->getLeftOptBar()->isEnabled());
    EXPECT_TRUE(dynamic_cast<Button*>(hud()->getWidget("btn_end"))->isVisible());

    runUntil([this]() { return boardShown(); });
    EXPECT_TRUE(playback()->isWin());
    EXPECT_TRUE(manager()->isFinishFight());
    EXPECT_EQ(resultBoard()->getButtonBar(), nullptr);
    EXPECT_EQ(caption(), "The replay has ended: this battle was won.");
    EXPECT_EQ(otherFightRequests(), 0) << "a replay sends no choice and no end";
}

TEST_F(PlayBackModeTest, TheLastDecidingRoundGivesTheOutcomeAndARecordWithoutOneEndsLost)
{
    struct Row
    {
        int nLastEnd;
        const char* pszCaption;
    };
    // 2 decides a loss; 0 leaves the record without a deciding round, which must still end.
    const Row rows[] = {{2, "The replay has ended: this battle was lost."},
                        {0, "The replay has ended: this battle was lost."}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nLastEnd);
        // The argument replaces the end mark of the last round; the record built without it, as in
        // the test above, is a win.
        startReplay(testsupport::kArenaReplayId, FightManager::FightTypeArena, testsupport::arenaReplay(row.nLastEnd));
        runUntil([this]() { return boardShown(); });
        EXPECT_FALSE(playback()->isWin());
        EXPECT_EQ(caption(), row.pszCaption);
        // Closed before the next row, or its wait for a shown board could be met at once by this
        // one.
        resultBoard()->close();
        runFrames(10);
    }
}

TEST_F(PlayBackModeTest, WatchingAgainPlaysTheSameRecordWithoutARequestTheSameWay)
{
    // The only request of the test; the second pass is started by the tap at the end of the first.
    startReplay(7001, FightManager::FightTypeMapStage, testsupport::stageReplay());
    std::string traces[2];
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        testsupport::StateTrace trace;
        m_pTrace = &trace;
        runUntil([this]() { return boardShown(); });
        // The fixture keeps a bare pointer to a trace local to this pass, so it is cleared before
        // the trace is destroyed.
        m_pTrace = nullptr;
        traces[i] = trace.text();
        EXPECT_EQ(caption(), "The replay of the stage has ended.");
        if (i == 0) {
            ResultBoard* pBoard = resultBoard();
            // Held across the tap, which closes the board and may drop its last reference, so that
            // isOpened can still be asked.
            pBoard->retain();
            tapBoard("Button_Again");
            EXPECT_FALSE(pBoard->isOpened());
            pBoard->release();
            EXPECT_TRUE(manager()->isStartFight()) << "started at once, on the battlefield already loaded";
        }
    }
    EXPECT_EQ(countRequests(Module_Fight, 6), 1);
    // Two empty traces would also compare equal, so the first must hold something.
    EXPECT_FALSE(traces[0].empty());
    EXPECT_EQ(traces[0], traces[1]);
}

TEST_F(PlayBackModeTest, AnEmptyRecordOpensTheBoardAtOnceAndCannotBeWatchedAgain)
{
    FightPlaybackVO empty = testsupport::arenaReplay();
    empty.fightEvents.clear();
    empty.startFight.openingEvent.unitActions.clear();
    // Not done through startReplay, which waits for a started battle; here the start and the
    // finish fall together and that wait could miss it.
    playback()->playbackWithId(testsupport::kArenaReplayId, FightManager::FightTypeArena);
    reply(Module_Fight, 6, testsupport::playbackBody(empty));
    // Started and finished in one go as the battlefield entered.
    runUntil([this]() { return manager()->isFinishFight(); }, 600);
    EXPECT_FALSE(manager()->isStartFight());
    EXPECT_TRUE(playback()->isEmptyToPlay());
    runUntil([this]() { return boardShown(); }, 64);
    EXPECT_EQ(caption(), "The replay has ended: this battle was lost.");
    // With nothing to play the tap must leave the board open and start no battle.
    tapBoard("Button_Again");
    runFrames(10);
    EXPECT_TRUE(boardShown());
    EXPECT_FALSE(manager()->isStartFight());
}

TEST_F(PlayBackModeTest, ARefusedRequestTipsAndKeepsTheScene)
{
    // Only compared as a pointer at the end, to show that the running scene was not replaced.
    IGameScene* pBefore = Singleton<GameController>::instance()->getRunScene();
    playback()->playbackWithId(9999, FightManager::FightTypeArena);
    FightPlaybackVO refused;
    refused.present = 1;
    refused.startFight.present = 1;
    refused.startFight.result = testsupport::kReplayGone;
    reply(Module_Fight, 6, testsupport::playbackBody(refused));
    EXPECT_EQ(testsupport::shownTipText(), "That battle is no longer kept for replays.");
    // Gives a scene change time to show itself before the scene is compared.
    runFrames(64);
    EXPECT_EQ(Singleton<GameController>::instance()->getRunScene(), pBefore);
    EXPECT_NE(manager()->getPlayMode(), playback());
}

TEST_F(PlayBackModeTest, TheEndButtonAsksAndCancelGoesOnWhereItPaused)
{
    startReplay(testsupport::kArenaReplayId, FightManager::FightTypeArena, testsupport::arenaReplay());
    runFrames(20);
    testsupport::StateTrace trace;
    // Recording starts shortly before the question, so the text compared below already holds
    // frames of a running battle.
    m_pTrace = &trace;
    runFrames(5);
    manager()->onFightEndButton();
    AlertBoard* pAlert = Singleton<AlertBoard>::instance();
    EXPECT_EQ(pAlert->getDelegate(), playback());
    EXPECT_EQ(testsupport::collectNodesText(pAlert->getBoxContent()), "Stop watching this replay?");
    // Paused: the frames under the question change nothing of the battle.
    const std::string strBefore = trace.text();
    runFrames(64);
    EXPECT_EQ(trace.text(), strBefore);
    // False is the cancel answer; it must also detach the mode from the shared alert, which other
    // code can then use.
    playback()->onAlert(pAlert, false);
    EXPECT_EQ(pAlert->getDelegate(), nullptr);
    runUntil([this]() { return boardShown(); });
    m_pTrace = nullptr;
    EXPECT_TRUE(playback()->isWin());
    EXPECT_FALSE(playback()->isStopped());
}

TEST_F(PlayBackModeTest, AConfirmedEndReturnsToThePanelTheReplayCameFromWithoutABoard)
{
    // Each row pairs a battle type with the panel it returns to. The return type is spelled out
    // because a lambda returning Map* would not convert to this function pointer, and the panel is
    // looked up only when called.
    const std::pair<FightManager::FightType, UIBoard* (*)()> rows[] = {
        {FightManager::FightTypeMapStage, []() -> UIBoard* { return Singleton<Map>::instance(); }},
        {FightManager::FightTypeArena, []() -> UIBoard* { return Singleton<ArenaPanel>::instance(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.first);
        const bool bStage = row.first == FightManager::FightTypeMapStage;
        startReplay(bStage ? 7002 : testsupport::kArenaReplayId, row.first,
                    bStage ? testsupport::stageReplay() : testsupport::arenaReplay());
        runFrames(20);
        playback()->onFightEndButton();
        // True confirms the end. The mode is then stopped and its queue emptied before a single
        // further frame runs.
        playback()->onAlert(Singleton<AlertBoard>::instance(), true);
        EXPECT_TRUE(playback()->isStopped());
        EXPECT_EQ(manager()->getFightEventCount(), 0u) << "the remaining rounds are dropped";
        // The panel opens after the change back to the main scene, so both are awaited, within
        // 1000 frames.
        runUntil([this, &row]() { return isOnScene("SceneMain") && row.second()->isOpened(); }, 1000);
        EXPECT_EQ(resultBoard(), nullptr);
        EXPECT_FALSE(manager()->isStartFight());
        EXPECT_EQ(manager()->getPlayerLeft(), nullptr) << "the units were reset";
        row.second()->close();
        runFrames(10);
    }
}

}  // namespace
