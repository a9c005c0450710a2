// The live battle mode on the stepped director, with the requests caught by the recording seam: a stage
// battle from its start to the result board, the choice window and its countdown, automatic choice,
// refusals of the start and of a choice, giving up, and leaving at once.

#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreData/KeyValue.h"
#include "GameGuider/GameGuider.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuiderBuilder.h"
#include "GameModule/GameDrama/View/DramaBoard.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameFight/SceneFight.h"
#include "GameModule/GameFight/View/AutoFightButton.h"
#include "GameModule/GameFight/View/ResultBoard.h"
#include "GameModule/GameFight/View/SkillButton.h"
#include "GameModule/GameFight/View/SkillOptBar.h"
#include "GameModule/GameFight/View/UIFight.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/View/Map.h"
#include "GameModule/GameWorldMap/View/FormatVsBoard/FormatVsTimeDungeon.h"
#include "GameUI/SharedViews/Formation/SiteFormatComponent.h"
#include "GameModule/GameWorldMap/View/WorldMap.h"
#include "GameUI/CommonUI/AlertBoard.h"
#include "GameUI/Component/CommonSecondTimer.h"
#include "KingSkillRows.h"
#include "LiveBattleFixture.h"
#include "SimpleAudioEngine.h"
#include "support/Hex.h"
#include "support/ShownTip.h"
#include "support/StageBattle.h"
#include "support/StartRecords.h"

using testsupport::Bytes;
using testsupport::fromHex;
// Plays live battles by acting as the server: a test starts a battle with request method 3,
// answers it, and steps frames until the choice window opens. A tap, the time-out or automatic
// mode then sends method 4, which the test accepts or refuses before it pushes the next round, and
// a confirmed give-up sends method 5. A round that carries an end mark decides the battle and
// leads to the result board. The checks read the recorded requests, the shared manager and mode,
// the shown tip and the fixture's notes. Answers and rounds must come in that order, as each
// window waits for its round.
USING_NS_CC;

namespace {

// Skill 50003 and 50006 as the choice request's one varint.
const char* const kChoice50003 = "D3 86 03";
// Seven bits a byte, lowest first: D6 gives 86, 86 gives 6 * 128 = 768 and 03 gives 3 * 16384 =
// 49152, together 50006.
const char* const kChoice50006 = "D6 86 03";
const int kFramesPerSecond = 32;
// The choice window in frames, 10 * 32 = 320; the tests below count against it.
const int kWindowFrames = 10 * kFramesPerSecond;

class PlayFightModeTest : public LiveBattleFixture
{
protected:
    Bytes lastChoiceBody() const
    {
        const int nIndex = lastRequest(Module_Fight, 4);
        // Without a choice the index is negative; an empty body then fails the comparison instead
        // of indexing out of range.
        return nIndex < 0 ? Bytes() : sink().requests()[static_cast<size_t>(nIndex)].body();
    }
    int choices() const { return countRequests(Module_Fight, 4); }
    bool boardReady()
    {
        ResultBoard* pBoard = resultBoard();
        // Stricter than a board that merely exists: its end step must have run, which is when the
        // tests here read its rewards.
        return pBoard && pBoard->getEndStepCount() > 0;
    }
    int roleAttribute(int nKey)
    {
        return Singleton<RoleManager>::instance()->getHero()->getIntAttribute(nKey);
    }
};

// One stage battle, run by a fixture of its own so that two runs can be compared.
class StageRun : public PlayFightModeTest
{
public:
    // googletest declares TestBody pure virtual, so an empty one is needed to build this fixture
    // by hand. Such an object gets its constructor and destructor run, but not SetUp or TearDown,
    // which the framework calls for its own tests.
    void TestBody() override {}
    using LiveBattleFixture::manager;
    using LiveBattleFixture::m_notes;
    using LiveBattleFixture::resultBoard;

    // The requests sent, with the trace of every frame from the start to the board's end step.
    std::string run(std::vector<std::string>& requests)
    {
        testsupport::StateTrace trace;
        m_pTrace = &trace;
        enterStageBattle();
        // enterStageBattle returns with the window open, so a skill can be tapped at once.
        EXPECT_TRUE(mode()->isWaitSelect());
        EXPECT_EQ(m_notes.count("PlayFightMode::onNextRound_4"), 1) << "the opening round has played";
        tapSkill(50003);
        EXPECT_EQ(lastChoiceBody(), fromHex(kChoice50003));
        EXPECT_FALSE(mode()->isWaitSelect());
        replyChoice(0);
        // Pushed after the accepted choice. This round carries no deciding mark, so another window
        // follows it, unlike the round pushed at the end.
        pushRound(1);
        runUntil([this]() { return mode()->isWaitSelect(); });
        EXPECT_EQ(m_notes.count("PlayFightMode::onNextRound_4"), 2) << "the first pushed round has played";
        // Automatic mode switched on in an open window chooses at once by the bar's rule: the fourth skill.
        mode()->setAutoMode(true);
        // No frame runs between the switch and this check, so the choice must be sent inside
        // setAutoMode itself.
        EXPECT_EQ(lastChoiceBody(), fromHex(kChoice50006));
        replyChoice(0);
        pushRound(2);
        runUntil([this]() { return boardReady(); });
        // Taken out through the parameter, because the fixture and its records are gone when the
        // next run begins.
        requests = sink().sentRequests();
        // The fixture must not keep a pointer to the local trace after this method returns.
        m_pTrace = nullptr;
        return trace.text();
    }
};

TEST(PlayFightModeRunTest, AStageBattleRunsFromItsStartToTheResultBoardTheSameWayTwice)
{
    std::vector<std::string> requests[2];
    std::string traces[2];
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Built and destroyed inside the pass, so the second battle starts from a new fixture just
        // as the first did.
        StageRun run;
        traces[i] = run.run(requests[i]);
        // Each entry is module, dot, method: one start and two choices. No 3.5 appears, since a
        // battle played to its end needs no end request.
        EXPECT_EQ(requests[i], (std::vector<std::string>{"3.3", "3.4", "3.4"}));
        ResultBoard* pBoard = run.resultBoard();
        ASSERT_NE(pBoard, nullptr);
        EXPECT_EQ(pBoard->getIconList()->count(), 2u) << "the gold and the drink";
        EXPECT_EQ(pBoard->getEndStepCount(), 1);
        EXPECT_TRUE(pBoard->getButtonBar()->isVisible());
        // The battle is over: the mode left the fight module, the music stopped and the role is out of battle.
        FightManager* pManager = run.manager();
        EXPECT_FALSE(pManager->getIsFightProNotify());
        EXPECT_TRUE(pManager->isFinishFight());
        EXPECT_TRUE(pManager->isWin());
        EXPECT_FALSE(CocosDenshion::SimpleAudioEngine::sharedEngine()->isBackgroundMusicPlaying());
        EXPECT_EQ(Singleton<RoleManager>::instance()->getHero()->getIntAttribute(2002), 0);
        // One selection came from the tap and one from automatic mode.
        EXPECT_EQ(run.m_notes.count("PlayFightMode::onSkillButtonSelected"), 2);
        EXPECT_EQ(run.m_notes.count("ResultButtonBar::assistGuider-ButtonComfirm"), 1);
    }
    // Rules out the case where both runs recorded nothing and so agree.
    EXPECT_FALSE(traces[0].empty());
    EXPECT_EQ(traces[0], traces[1]);
}

TEST_F(PlayFightModeTest, WithoutATapTheWindowChoosesAfterTenSecondsAtEitherSpeed)
{
    for (int nSpeed : {1, 2}) {
        SCOPED_TRACE(nSpeed);
        if (nSpeed == 2) {
            // A second battle at the faster speed; the first one is left at once.
            manager()->existFight();
            // Without this the choice of the first battle would still be counted and the wait
            // below would end at once.
            sink().clear();
        }
        // Set before the battle starts; the assertion after the start shows that the battle took
        // the recorded speed over.
        manager()->setRecordSpeedIndex(nSpeed);
        enterStageBattle();
        ASSERT_EQ(manager()->getSpeedIndex(), nSpeed);
        // The limit lies ten frames past the window, so a slightly late choice shows up as a wrong
        // count.
        const int nFrames = runUntil([this]() { return choices() == 1; }, kWindowFrames + 10);
        // The same 320 frames at both speeds: a faster battle does not shorten the time to choose.
        EXPECT_EQ(nFrames, kWindowFrames);
        EXPECT_TRUE(mode()->isTimeOutSelect());
        EXPECT_EQ(lastChoiceBody(), fromHex(kChoice50006));
    }
}

TEST_F(PlayFightModeTest, TheCountdownTipShowsTheLastSecondsAndGoesWithTheWindow)
{
    enterStageBattle();
    std::vector<std::string> shown;
    // Read in the middle of every second.
    runFrames(kFramesPerSecond / 2);
    for (int nSecond = 1; nSecond <= 10; ++nSecond) {
        shown.push_back(testsupport::shownTipText());
        runFrames(kFramesPerSecond);
    }
    // The seventh sample, at frame 16 + 6 * 32 = 208, is the first to show a number; the tenth, at
    // frame 304, shows 0.
    EXPECT_EQ(shown, (std::vector<std::string>{"", "", "", "", "", "", "3", "2", "1", "0"}));
    // The loop ends on frame 16 + 320 = 336, which is past the time-out at 320.
    EXPECT_EQ(testsupport::shownTipText(), "") << "hidden on the tenth second";
    EXPECT_EQ(choices(), 1);
}

TEST_F(PlayFightModeTest, AGiveUpQuestionHeldOpenMovesTheTimeOutByItsLength)
{
    enterStageBattle();
    runFrames(100);
    mode()->onFightEndButton();
    AlertBoard* pAlert = Singleton<AlertBoard>::instance();
    EXPECT_EQ(pAlert->getDelegate(), mode());
    // Frames spent under the question, which must not count against the window.
    runFrames(64);
    EXPECT_EQ(choices(), 0);
    mode()->onAlert(pAlert, false);
    const int nFrames = runUntil([this]() { return choices() == 1; }, kWindowFrames);
    // 100 frames before the question and 64 under it leave 220 of the window's 320, so the choice
    // comes on frame 384 of the whole.
    EXPECT_EQ(100 + 64 + nFrames, kWindowFrames + 64);
    EXPECT_EQ(countRequests(Module_Fight, 5), 0);
}

// The guide's lesson on the skill bar comes in a dialogue: the seconds the player spends reading it are
// not taken from the choice, which opens in full once the dialogue is tapped away.
TEST_F(PlayFightModeTest, AGuideDialogueUpHoldsTheChoiceWindow)
{
    static const char* const kStart = "Test::enter-Skill";
    static const char* const kEnd = "Test::leave-Skill";
    GameGuider* pGuider = Singleton<GameGuider>::instance();
    // Builds a lesson of one group with one step. Both use the same start and end notes, so a
    // single notification opens the dialogue and another ends it. The script is set before
    // startGuider is called.
    pGuider->setScript([](GameGuider* pOwner) {
        GuiderStep* pStep = new GuiderStep();
        SetGuiderTrigger(pStep, kGuiderTypeStep, kStart, kEnd, nullptr, nullptr, nullptr);
        MakeDialoguRes(pStep, AddDialogure(GuiderStep::kDialogueLayout, "MoveFromLeft", "2"),
                       static_cast<DialogueSrc*>(nullptr));
        MakeFinigerDirection(pStep, 3);
        GuiderGroup* pGroup = new GuiderGroup();
        SetGuiderTrigger(pGroup, kGuiderTypeGroup, kStart, kEnd, nullptr, nullptr, nullptr);
        PackGuiderTriggers(pGroup, std::vector<GuiderTrigger*>{pStep});
        pOwner->registryGroup(pGroup);
    });
    pGuider->startGuider();
    enterStageBattle();
    runFrames(100);
    // The start note carries a node as its target, which is placed in the running scene first.
    CCNode* pTarget = CCNode::create();
    CCDirector::sharedDirector()->getRunningScene()->addChild(pTarget);
    GameNotify::postNotification(kStart, pTarget, nullptr);
    ASSERT_TRUE(pGuider->isDialogueShown());
    const int nRead = 6 * kFramesPerSecond;
    // 100 + 192 = 292 frames have passed by now, the tenth second of an unpaused window, where the
    // tip would read 0. The empty tip below therefore shows that the countdown stands still.
    runFrames(nRead);
    EXPECT_EQ(choices(), 0);
    EXPECT_EQ(testsupport::shownTipText(), "") << "the countdown stands while the lesson is read";
    GameNotify::postNotification(kEnd, nullptr, nullptr);
    EXPECT_FALSE(pGuider->isDialogueShown());
    const int nFrames = runUntil([this]() { return choices() == 1; }, kWindowFrames + nRead);
    // The window's seconds are whole: the one the dialogue came in may count, or not.
    EXPECT_GE(100 + nRead + nFrames, kWindowFrames + nRead - kFramesPerSecond);
    // 320 + 192 = 512 in all, with 32 either way: the choice may come between 188 and 252 frames
    // after the dialogue goes.
    EXPECT_LE(100 + nRead + nFrames, kWindowFrames + nRead + kFramesPerSecond);
    // The guider is a singleton, so it is stopped here or the lesson would stay active for later
    // tests.
    pGuider->stopGuider();
}

TEST_F(PlayFightModeTest, AutomaticModeChoosesInTheFrameTheWindowOpensAndOnlyOncePerRound)
{
    // Switched on before the start, so the mode is already automatic when the first window opens.
    mode()->setAutoMode(true);
    startFight(FightManager::FightTypeMapStage);
    replyStart(testsupport::stageBattleStartBody());
    runUntil([this]() { return m_notes.count("PlayFightMode::onNextRound_1") == 1; });
    EXPECT_EQ(choices(), 1) << "chosen as the window opened";
    EXPECT_FALSE(mode()->isWaitSelect());

    // Switched on again after a time-out in the next round, it does not choose a second time.
    replyChoice(0);
    pushRound(1);
    // Switched off before the window of the second round opens, so that this choice comes from the
    // time-out.
    mode()->setAutoMode(false);
    runUntil([this]() { return mode()->isWaitSelect(); });
    runUntil([this]() { return choices() == 2; }, kWindowFrames + 1);
    mode()->setAutoMode(true);
    // One automatic choice and one by time-out; the late switch adds none because this round has
    // already chosen.
    EXPECT_EQ(choices(), 2);
}

TEST_F(PlayFightModeTest, AfterADecidingRoundNothingIsChosenOrSent)
{
    enterStageBattle();
    tapSkill(50003);
    replyChoice(0);
    pushRound(2);
    // True as soon as the push is taken in, before the round has been played on the screen.
    EXPECT_TRUE(mode()->isFightOver());
    // A late switch to automatic and the time-out choose nothing more.
    mode()->setAutoMode(true);
    runUntil([this]() { return resultBoard() != nullptr; });
    // A whole window's length after the board, enough for a leftover countdown to run out and send
    // a choice.
    runFrames(kWindowFrames);
    EXPECT_EQ(choices(), 1);
    EXPECT_EQ(countRequests(Module_Fight, 5), 0);
}

TEST_F(PlayFightModeTest, ANonZeroEndMarkDecidesTheBattleAsALoss)
{
    enterStageBattle();
    tapSkill(50003);
    replyChoice(0);
    // The second argument is the end mark; left out, the same round gives a win.
    pushRound(2, -1);
    EXPECT_TRUE(mode()->isFightOver());
    runUntil([this]() { return resultBoard() != nullptr; });
    EXPECT_FALSE(manager()->isWin());
    EXPECT_EQ(choices(), 1);
}

TEST_F(PlayFightModeTest, ARefusedStartTipsAndReturnsToTheWorldMapWithNoTaskLeft)
{
    startFight(FightManager::FightTypeMapStage);
    // A non-zero result refuses the start, here 1.
    replyStart(testsupport::stageBattleStartBody(1));
    EXPECT_EQ(testsupport::shownTipText(), "The battle cannot begin now.");
    EXPECT_FALSE(manager()->getIsFightProNotify());
    runUntil([this]() { return isOnScene("SceneMain") && Singleton<Map>::instance()->isOpened(); }, 1000);
    // A task left pending in the fight scene could still run when the scene is next entered.
    EXPECT_EQ(Singleton<SceneFight>::instance()->getPendingTask(), nullptr);
    EXPECT_FALSE(manager()->isStartFight());
    // The battle sent its start only; the home screen's first entry of the process makes requests of its own.
    const std::vector<std::string> sent = sink().sentRequests();
    // Fatal, because front() on an empty vector is undefined.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), "3.3");
    // rfind with position 0 matches a prefix only, so 3.3 counts and 13.3 would not.
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const std::string& s) { return s.rfind("3.", 0) == 0; }), 1);
}

TEST_F(PlayFightModeTest, ARefusedChoiceSwitchesAutomaticOffAndOpensTheWindowAgain)
{
    mode()->setAutoMode(true);
    enterStageBattle();
    ASSERT_EQ(choices(), 1);
    // Takes away a tip already on show, so the text read below belongs to the refusal.
    testsupport::takeShownTip();
    replyChoice(2);
    // Automatic mode left on would choose the same refused skill again; switching it off hands the
    // reopened window to the player.
    EXPECT_FALSE(mode()->getAutoMode());
    EXPECT_EQ(Singleton<UIFight>::instance()->getAutoButton()->getCurrentState(), 1);
    EXPECT_EQ(testsupport::shownTipText(), "That skill cannot be used now.");
    EXPECT_TRUE(mode()->isWaitSelect());
    EXPECT_TRUE(skillBar()->isEnable());
    // -1 stands for no skill selected; the refused one must be forgotten before another can be
    // tapped.
    EXPECT_EQ(mode()->getSelectSkillId(), -1);

    tapSkill(50004);
    EXPECT_EQ(choices(), 2);
    // Differs from the encoding of 50003 in its first byte only, 84 instead of 83, which makes
    // 50004.
    EXPECT_EQ(lastChoiceBody(), fromHex("D4 86 03"));
}

TEST_F(PlayFightModeTest, AConfirmedGiveUpEndsTheBattleAndShowsTheResult)
{
    enterStageBattle();
    mode()->onFightEndButton();
    mode()->onAlert(Singleton<AlertBoard>::instance(), true);
    EXPECT_EQ(countRequests(Module_Fight, 5), 1);
    EXPECT_EQ(choices(), 0) << "leaving the open window chooses nothing";
    // Confirming empties the queue of rounds at once, ahead of the server's answer.
    EXPECT_EQ(manager()->getFightEventCount(), 0u);
    // A round pushed after the stop is dropped.
    pushRound(1);
    EXPECT_EQ(manager()->getFightEventCount(), 0u);
    // The board follows the answer to the end request, which brings the result of the battle.
    reply(Module_Fight, 5, testsupport::stageBattleEndBody());
    runUntil([this]() { return boardReady(); });
    EXPECT_FALSE(manager()->isWin());
    EXPECT_EQ(resultBoard()->getIconList()->count(), 0u) << "a loss on a stage shows no rewards";
}

TEST_F(PlayFightModeTest, GivingUpADecidedBattleSendsNoEndRequest)
{
    enterStageBattle();
    tapSkill(50003);
    replyChoice(0);
    pushRound(2);
    mode()->onFightEndButton();
    mode()->onAlert(Singleton<AlertBoard>::instance(), true);
    // The deciding round already holds the result, so the server is not asked to end the battle;
    // the board still comes.
    EXPECT_EQ(countRequests(Module_Fight, 5), 0);
    runUntil([this]() { return resultBoard() != nullptr; });
}

TEST_F(PlayFightModeTest, LeavingAtOnceSendsNothingAndOpensNoBoard)
{
    mode()->setAutoMode(true);
    enterStageBattle();
    ASSERT_EQ(choices(), 1);
    replyChoice(0);
    pushRound(1);
    // Leaves the battle in the middle of the pushed round, with work still under way.
    runFrames(5);
    manager()->existFight();
    // Runs a full window on, so that a timer or a round that outlived the battle would show as a
    // request or a board.
    runFrames(kWindowFrames);
    EXPECT_EQ(countRequests(Module_Fight, 5), 0);
    EXPECT_EQ(choices(), 1);
    EXPECT_EQ(resultBoard(), nullptr);
    EXPECT_FALSE(manager()->getIsFightProNotify());
}

TEST_F(PlayFightModeTest, SceneryAndEndByFightType)
{
    struct Row
    {
        FightManager::FightType eType;
        long long llTarget;
        const char* pszFrame;
        // 1 decides a win and -1 a loss; the tip below is null where none is checked.
        int nEndMark;
        const char* pszTip;
    };
    // A stage loads its map, the tower its own scenery, the arena its opponent's; the opening round decides.
    const Row rows[] = {
        {FightManager::FightTypeMapStage, testsupport::kStageBattleStage, "1/bg1.jpg", 1, nullptr},
        {FightManager::FightTypeEquipTower, 5, "99/bg1.jpg", 1, nullptr},
        {FightManager::FightTypeArena, 107, "107/bg1.jpg", 1, "Victory! Your arena rank is updated."},
        {FightManager::FightTypeArena, 107, "107/bg1.jpg", -1, "Defeat. Your arena rank stays."},
    };
    EquipTowerManager* pTower = Singleton<EquipTowerManager>::instance();
    // Begun before the rows, as the tower battle needs a run whose floor can move up.
    pTower->startRun();
    CCSpriteFrameCache* pFrames = CCSpriteFrameCache::sharedSpriteFrameCache();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszFrame);
        sink().clear();
        startFight(row.eType);
        FightProtocol::StartFightVO start = testsupport::stageBattleStart();
        start.positionId = row.llTarget;
        // The mark sits on the opening event, so the battle is decided before a choice window
        // opens and no choice is sent.
        start.openingEvent.fightEnd = row.nEndMark;
        const std::string strBytes = testsupport::startRecordBytes(start);
        // Taken out of the shared cache first: if it is found after the reply, this start has
        // loaded it and not an earlier battle.
        pFrames->removeSpriteFrameByName(row.pszFrame);
        replyStart(Bytes(strBytes.begin(), strBytes.end()));
        EXPECT_NE(pFrames->spriteFrameByName(row.pszFrame), nullptr);
        runUntil([this]() { return manager()->isStartFight(); });
        // Clears tips from before the end, so the text compared below is the one the outcome
        // gives.
        testsupport::takeShownTip();
        runUntil([this]() { return manager()->isFinishFight(); });
        EXPECT_EQ(manager()->isWin(), row.nEndMark == 1);
        if (row.pszTip) {
            EXPECT_EQ(testsupport::shownTipText(), row.pszTip);
        }
        runUntil([this]() { return resultBoard() != nullptr; });
        EXPECT_EQ(choices(), 0);
    }
    EXPECT_EQ(pTower->getMyEquipTowerLayer(), 1) << "the won tower battle moved up one floor";
}

TEST_F(PlayFightModeTest, AStagesStoriesComeBeforeItsFightAndBeforeItsResult)
{
    // With the stories marked as unseen, the stage has one to show before the fight and one after
    // a win.
    setStoriesSeen(false);
    DramaBoard* pDrama = Singleton<DramaBoard>::instance();
    startFight(FightManager::FightTypeMapStage);
    replyStart(testsupport::stageBattleStartBody());
    runUntil([pDrama]() { return pDrama->isOpened(); });
    EXPECT_FALSE(manager()->isStartFight()) << "the battle waits for the story";
    EXPECT_FALSE(Singleton<UIFight>::instance()->getBoxRoundWidget()->isVisible());
    EXPECT_FALSE(Singleton<UIFight>::instance()->getLeftOptBar()->isEnabled());
    // The wait must hold for as long as the story is open, not just in the frame it appears.
    runFrames(64);
    EXPECT_FALSE(manager()->isStartFight());

    // Closing the board is what lets the battle start, and below what lets the result board open.
    pDrama->close();
    runUntil([this]() { return mode()->isWaitSelect(); });
    EXPECT_TRUE(Singleton<UIFight>::instance()->getLeftOptBar()->isEnabled());
    tapSkill(50003);
    replyChoice(0);
    pushRound(2);
    // Won: the story after the win, then the board.
    runUntil([pDrama]() { return pDrama->isOpened(); });
    runFrames(64);
    EXPECT_EQ(resultBoard(), nullptr);
    pDrama->close();
    runUntil([this]() { return resultBoard() != nullptr; });
}

TEST_F(PlayFightModeTest, TheFourthSkillsPreloadIsSkippedWhenTheKingCannotGiveIt)
{
    // A grade of three active skills; king 99 has no row at all. Either way the battle loads.
    KingSkillRows kingRows;
    // The grade gets a row with three skills, so there is no fourth one to load ahead.
    kingRows.add(kThreeSkills, "50003|50004|50005");
    for (const char* pszKing : {kSkillRowsKing, "99"}) {
        SCOPED_TRACE(pszKing);
        // Attribute 2020 takes the king and 1030 the grade, which together choose the skill row.
        Singleton<RoleManager>::instance()->updateAttributes(
            {KeyValue("2020", pszKing), KeyValue("1030", std::to_string(kThreeSkills))});
        // Both passes share one log, so the message looked for must come from this start.
        harness().captureLog().clear();
        sink().clear();
        startFight(FightManager::FightTypeMapStage);
        replyStart(testsupport::stageBattleStartBody());
        EXPECT_TRUE(harness().captureLog().contains(std::string(pszKing) == "99" ? "king 99 has no row in MstKingConfig"
                                                                                 : "the king has 3 active skills"));
        runUntil([this]() { return manager()->isStartFight(); });
        // Left here so that the next king starts from no battle.
        manager()->existFight();
    }
}

TEST_F(PlayFightModeTest, TheStageEditorAnswersAnAcceptedChallengeAsTheWorldMapDoes)
{
    SiteFormatComponent* pEditor = new SiteFormatComponent();
    // A non-zero answer refuses the challenge, 0 accepts it.
    pEditor->onChallenge(1);
    runFrames(64);
    EXPECT_EQ(countRequests(Module_Fight, 3), 0) << "a refused challenge starts nothing";
    pEditor->onChallenge(0);
    // The start request follows some frames after the answer, so it is awaited instead of checked
    // at once.
    runUntil([this]() { return countRequests(Module_Fight, 3) == 1; }, 200);
    EXPECT_EQ(manager()->getFightType(), FightManager::FightTypeMapStage);
    replyStart(testsupport::stageBattleStartBody());
    runUntil([this]() { return mode()->isWaitSelect(); });
    // The editor is made with new and belongs to the test, so it is kept until the battle has
    // begun and then released.
    pEditor->release();
}

TEST_F(PlayFightModeTest, TheDungeonEditorStartsTheDungeonBattleWhenItsFightIsAccepted)
{
    FormatVsTimeDungeon* pEditor = new FormatVsTimeDungeon();
    pEditor->backTimeDungeonFight();
    runUntil([this]() { return countRequests(Module_Fight, 3) == 1; }, 200);
    // The editor fixes the battle type itself; the reply below can therefore reuse the stage's
    // start record.
    EXPECT_EQ(manager()->getFightType(), FightManager::FightTypeTimeDungeon);
    replyStart(testsupport::stageBattleStartBody());
    runUntil([this]() { return mode()->isWaitSelect(); });
    pEditor->release();
}

TEST_F(PlayFightModeTest, AChallengeAcceptedOnTheWorldMapStartsTheStageBattle)
{
    WorldMap* pWorldMap = WorldMap::create();
    // create returns an autoreleased node, so the scene has to hold it before a frame is run.
    m_world.getScene()->addChild(pWorldMap);
    runFrames(1);
    MapManager* pMap = Singleton<MapManager>::instance();
    pMap->respSendChallenge(1);
    runFrames(64);
    EXPECT_EQ(countRequests(Module_Fight, 3), 0) << "a refused challenge starts nothing";
    pMap->respSendChallenge(0);
    // A second answer to the same challenge starts nothing more.
    mode()->onChallenge(0);
    EXPECT_TRUE(harness().captureLog().contains("a battle is already under way"));
    runUntil([this]() { return countRequests(Module_Fight, 3) == 1; }, 200);
    // Runs on after the first start request, so that a second one caused by the repeated answer
    // would be seen.
    runFrames(200);
    EXPECT_EQ(countRequests(Module_Fight, 3), 1);
    EXPECT_EQ(manager()->getFightType(), FightManager::FightTypeMapStage);
    replyStart(testsupport::stageBattleStartBody());
    runUntil([this]() { return mode()->isWaitSelect(); });
    pWorldMap->removeFromParent();
}

}  // namespace
