// The dungeon panel, its dungeon list and the stage list, on the shipped sample dungeons: 1 weekly
// "1_20|3_10", 2 open all day, 3 dated "2015/5/1_20_48"; stages 1 (level 10, 3 wins, cd 600, 6 stamina),
// 2 (after 1, level 15, no stamina), 3 (after 2, level 30, stamina -1) of dungeon 1, 4 (level 1, 10 wins,
// 8 stamina) of dungeon 2, 5 of dungeon 3. The own role is at level 20.

#include "DungeonWorld.h"

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Time.h"
#include "GameData/TimeFormat.h"
#include "CoreController/UIController.h"
#include "GameData/TableNames.h"
#include "GameModule/GameLimitActivity/TimeDungeonManager.h"
#include "GameModule/GameLimitActivity/TimeDungeonModel.h"
#include "GameModule/GameLimitActivity/View/LimitActivity.h"
#include "GameModule/GameLimitActivity/View/LimitActivityCell.h"
#include "GameModule/GameLimitActivity/View/LimitActivityMainBorad.h"
#include "GameModule/GameLimitActivity/View/LimitActivityView.h"
#include "GameModule/GameLimitActivity/View/LimitCell.h"
#include "GameModule/GameWorldMap/View/FormatVsBoard/FormatAlterTipBoard.h"
#include "SharedModule/RecordLookup.h"
#include "UILabel.h"
#include "cocos-ext.h"
#include "support/BoardLooks.h"
#include "support/ScriptedReplies.h"
#include "support/WidgetNamed.h"

USING_NS_CC;
USING_NS_CC_EXT;
using testsupport::ReplyBody;
using testsupport::toHex;
using testsupport::widgetNamed;

namespace {

bool sameColour(const ccColor3B& a, const ccColor3B& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// The base constructor has finished before the panel singleton is created, and the base destructor
// runs only after the board has left the scene.
class LimitActivityTest : public DungeonWorld
{
protected:
    LimitActivityTest() : m_pPanel(Singleton<LimitActivity>::instanceInit()) {}
    ~LimitActivityTest() override
    {
        // Only tests that call enterBoard have a board here. The pool is drained while the harness
        // still exists, so autoreleased objects go before the world does.
        if (m_pBoard) m_pBoard->removeFromParent();
        m_harness.drainPool();
    }

    // The dungeon board on the running scene, entered as the panel enters it.
    LimitActivityMainBorad* enterBoard()
    {
        // The checks are EXPECT and not ASSERT because GoogleTest's fatal assertions return
        // without a value and so cannot stand in a function that returns a pointer.
        m_pBoard = LimitActivityMainBorad::create(m_pPanel);
        EXPECT_NE(m_pBoard, nullptr);
        if (m_pBoard) CCDirector::sharedDirector()->getRunningScene()->addChild(m_pBoard);
        return m_pBoard;
    }
    std::vector<int> shownIds() const
    {
        std::vector<int> ids;
        for (TimeDungeonConfigVo* pDungeon : m_pBoard->getShownDungeons()) ids.push_back(pDungeon->getId());
        return ids;
    }
    static TimeDungeonCustomConfigVo* stage(int nId)
    {
        return findGameRecord<TimeDungeonCustomConfigVo>(TimeDungeonCustomConfig, nId);
    }
    // The stage list reply of the last list request: records of (stage, wins, last fight ms, opened).
    void replyStages(std::initializer_list<std::tuple<int, int, long long, int>> records)
    {
        // Each record goes out as a presence byte of 1, then wins, stage, last fight and opened
        // flag. Wins come before the stage on the wire, while the tuple names the stage first,
        // hence the swapped indices.
        ReplyBody body;
        body.int8(1).count(records.size());  // command 1, then the list
        for (const auto& record : records)
            body.int8(1).int32(std::get<1>(record)).int32(std::get<0>(record)).int64(std::get<2>(record)).int8(
                static_cast<signed char>(std::get<3>(record)));
        // Guards the index below, since size() - 1 would wrap around when no request was sent. A
        // failure here leaves only this helper, and the calling test goes on.
        ASSERT_FALSE(m_sink.requests().empty());
        m_sink.deliverReply(m_sink.requests().size() - 1, body.bytes());
    }
    // The clock gives seconds and the records hold milliseconds; the long long factor makes the
    // product 64 bits wide.
    static long long nowMs() { return Singleton<Clock>::instance()->getServerUtcTimeNow() * 1000LL; }

    LimitActivity* m_pPanel;
    LimitActivityMainBorad* m_pBoard = nullptr;
};

TEST_F(LimitActivityTest, ADatedDungeonIsListedOnlyInsideItsWindowAndTheListFollowsItsEdges)
{
    // Dungeon 3's window starts one second after the hour, so at 20:00:00 sharp it is still closed
    // and the list has two entries.
    setServerTime(2015, 5, 1, 20, 0, 0);
    enterBoard();
    EXPECT_EQ(shownIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(m_pBoard->getRefreshTime(), 1) << "the window opens at 20:00:01";

    // Running 1.1 seconds carries the clock to 20:00:01. From there midnight's boundary at
    // 00:00:01 is 4 * 3600 = 14400 seconds away, nearer than any hour of dungeon 1 or the close of
    // dungeon 3.
    m_harness.advance(1.1);
    EXPECT_EQ(shownIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(m_pBoard->getRefreshTime(), 4 * 3600) << "next: dungeon 2's hour at midnight";

    // The window's 48 hours from May 1 20:00:01 end on May 3 at 20:00:01. The clock jumps under a
    // running countdown, so computeTime is called by hand to measure the wait anew.
    setServerTime(2015, 5, 3, 20, 0, 0);
    m_pBoard->computeTime();
    EXPECT_EQ(m_pBoard->getRefreshTime(), 1) << "the window closes at 20:00:01";
    // The board's second need not start with the server's: a re-listing just before 20:00:01 counts down
    // one second more.
    m_harness.advance(2.1);
    EXPECT_EQ(shownIds(), (std::vector<int>{1, 2}));
}

TEST_F(LimitActivityTest, AWeeklyDungeonRelistsAtEachOfItsHoursOfTheDay)
{
    // Two seconds short of 10:00 the next boundary, 10:00:01, is 3 seconds off. Monday's opening
    // ended on Tuesday and Wednesday's has not begun, so the time label is yellow for closed.
    setServerTime(2015, 4, 29, 9, 59, 58);  // a Wednesday
    enterBoard();
    EXPECT_EQ(m_pBoard->getRefreshTime(), 3);
    LimitActivityCell* pFirst = m_pBoard->getSelectedCell();
    ASSERT_NE(pFirst, nullptr);
    EXPECT_TRUE(sameColour(pFirst->getTimeLabel()->getColor(), gYellowColor));
    EXPECT_EQ(std::string(pFirst->getTimeLabel()->getStringValue()), "Weekly: Mon, Wed");

    m_harness.advance(3.1);
    EXPECT_NEAR(m_pBoard->getRefreshTime(), 10 * 3600, 1) << "after 10:00:01 comes 20:00:01";
    // The cell is asked for again instead of using pFirst, since the re-listing may have put
    // another cell in its place.
    ASSERT_NE(m_pBoard->getSelectedCell(), nullptr);
    EXPECT_TRUE(sameColour(m_pBoard->getSelectedCell()->getTimeLabel()->getColor(), gQualityGreen));
}

TEST_F(LimitActivityTest, APreselectedTabOutOfRangeSelectsTheFirstDungeon)
{
    // On May 2 at noon dungeon 3 is inside its window, so three dungeons are listed and index 5 is
    // past the last of them.
    setServerTime(2015, 5, 2, 12);
    m_pPanel->setSelectTab(5);
    enterBoard();
    EXPECT_EQ(shownIds().size(), 3u);
    EXPECT_EQ(m_pPanel->getSelectTab(), 0);
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"25.1"}));
    EXPECT_EQ(toHex(m_sink.last().body()), "01");
    ASSERT_NE(m_pBoard->getSelectedCell(), nullptr);
    EXPECT_EQ(m_pBoard->getSelectedCell()->getIdx(), 0u);
    EXPECT_TRUE(m_pBoard->getSelectedCell()->getSelectImage()->isVisible());
    // The shipped layouts have every widget the board and its cells look up.
    replyStages({});
    EXPECT_NE(m_pBoard->getStageView()->getTable()->cellAtIndex(0), nullptr);
    EXPECT_FALSE(m_harness.captureLog().contains("is not exist"));
    EXPECT_FALSE(m_harness.captureLog().contains("is NULL"));
}

TEST_F(LimitActivityTest, TheStageListKeepsTheLastDungeonsStagesUntilTheReplyComes)
{
    enterBoard();
    replyStages({{1, 1, 0, 1}});
    // The reply names only stage 1, yet three stages are listed: the rows come from the stage
    // table, and the reply adds only the progress.
    EXPECT_EQ(m_pBoard->getStageView()->getStages().size(), 3u);

    // Dungeon 2's cell is tapped.
    CCTableViewCell* pSecond = m_pBoard->getTable()->cellAtIndex(1);
    ASSERT_NE(pSecond, nullptr);
    m_pBoard->tableCellTouched(m_pBoard->getTable(), pSecond);
    EXPECT_EQ(testsupport::takePlayedEffects(""), 1);
    EXPECT_EQ(m_pPanel->getSelectTab(), 1);
    EXPECT_EQ(toHex(m_sink.last().body()), "02");
    // Dungeon 2's request is out but unanswered, so the view still holds the three stages of
    // dungeon 1.
    EXPECT_EQ(m_pBoard->getStageView()->getStages().size(), 3u);
    replyStages({});
    ASSERT_EQ(m_pBoard->getStageView()->getStages().size(), 1u);
    EXPECT_EQ(m_pBoard->getStageView()->getStages()[0]->getId(), 4);

    // Back to the loaded dungeon 1: told at once, no request.
    const std::size_t nSent = m_sink.requests().size();
    m_pBoard->tableCellTouched(m_pBoard->getTable(), m_pBoard->getTable()->cellAtIndex(0));
    // Dungeon 1 counts as loaded because its reply held a record, so the second visit is served
    // from memory.
    EXPECT_EQ(m_sink.requests().size(), nSent);
    EXPECT_EQ(m_pBoard->getStageView()->getStages().size(), 3u);
}

TEST_F(LimitActivityTest, StageCellsShowWinsLeftCooldownOrLock)
{
    enterBoard();
    const long long llNow = nowMs();
    // Stage 1 has one win, was last fought 100 seconds ago and is opened; the opened flag is what
    // later unlocks stage 2.
    replyStages({{1, 1, llNow - 100 * 1000, 1}});
    LimitCell* pCell = LimitCell::create();

    // No record: every win left, in green.
    pCell->setTimeDungeonData(stage(4));
    // The reply covered dungeon 1 only, so stage 4 of dungeon 2 reads as never fought: 10 - 0 = 10
    // wins left.
    EXPECT_EQ(std::string(widgetNamed<cocos2d::ui::Label>(pCell, "Label_Prompt")->getStringValue()),
              "Wins left: 10/10");
    EXPECT_TRUE(
        sameColour(widgetNamed<cocos2d::ui::Label>(pCell, "Label_Prompt")->getColor(), gQualityGreen));
    EXPECT_TRUE(widgetNamed(pCell, "Image_Tili")->isVisible());
    EXPECT_EQ(std::string(widgetNamed<cocos2d::ui::Label>(pCell, "Label_Tili")->getStringValue()), "8");
    EXPECT_FALSE(pCell->getIsLock());
    EXPECT_FALSE(widgetNamed(pCell, "Image_Lock")->isVisible());

    // Stage 1 fought 100 s ago with a cooldown of 600 s.
    pCell->setTimeDungeonData(stage(1));
    // 600 seconds of cooldown less the 100 already passed leave 500.
    EXPECT_EQ(pCell->getCdCountdown(), 500);
    EXPECT_EQ(std::string(widgetNamed<cocos2d::ui::Label>(pCell, "Label_Prompt")->getStringValue()),
              "Fight again in " + getTimeFormate(500, 4));
    EXPECT_TRUE(sameColour(widgetNamed<cocos2d::ui::Label>(pCell, "Label_Prompt")->getColor(), gDarkYellow));
    // In cocos2d a node's scheduled callbacks stay paused until it enters the running scene, so
    // the cell must join the board before time can move its countdown.
    m_pBoard->addChild(pCell);
    m_harness.advance(1.1);
    EXPECT_EQ(std::string(widgetNamed<cocos2d::ui::Label>(pCell, "Label_Prompt")->getStringValue()),
              "Fight again in " + getTimeFormate(499, 4));
    // At the fixture's 1/40 second per frame, 498 seconds would take 19920 frames; at one second
    // per frame they take 498.
    CCDirector::sharedDirector()->setFixedDeltaTime(1.0f);  // whole-second frames for the long wait
    m_harness.advance(498.0);
    EXPECT_EQ(std::string(widgetNamed<cocos2d::ui::Label>(pCell, "Label_Prompt")->getStringValue()),
              "Fight again in " + getTimeFormate(1, 4));
    // The last second brings the countdown from 1 to 0, and the prompt turns back to the wins: 3 -
    // 1 = 2 left of 3.
    m_harness.advance(1.0);
    EXPECT_EQ(std::string(widgetNamed<cocos2d::ui::Label>(pCell, "Label_Prompt")->getStringValue()),
              "Wins left: 2/3");
    EXPECT_TRUE(
        sameColour(widgetNamed<cocos2d::ui::Label>(pCell, "Label_Prompt")->getColor(), gQualityGreen));

    // Stage 2 needs level 15 and stage 1 opened: playable, no stamina mark at cost 0.
    pCell->setTimeDungeonData(stage(2));
    EXPECT_FALSE(pCell->getIsLock());
    EXPECT_FALSE(widgetNamed(pCell, "Image_Tili")->isVisible());
    EXPECT_EQ(std::string(widgetNamed<cocos2d::ui::Label>(pCell, "Label_Prompt")->getStringValue()),
              "Wins left: 5/5")
        << "a reused cell stops its countdown";

    // Stage 3 is above the role's level: locked, no prompt, no stamina mark at cost -1.
    pCell->setTimeDungeonData(stage(3));
    EXPECT_TRUE(pCell->getIsLock());
    EXPECT_TRUE(widgetNamed(pCell, "Image_Shade")->isVisible());
    EXPECT_TRUE(widgetNamed(pCell, "Image_Lock")->isVisible());
    EXPECT_FALSE(widgetNamed<cocos2d::ui::Label>(pCell, "Label_Prompt")->isVisible());
    EXPECT_FALSE(widgetNamed(pCell, "Image_Tili")->isVisible());
    pCell->removeFromParent();
}

TEST_F(LimitActivityTest, AllWinsUsedShowRedAndStayUnlocked)
{
    enterBoard();
    // The last fight time of 0 lies far in the past, so no cooldown hides the count: 3 allowed
    // less 3 won leaves 0.
    replyStages({{1, 3, 0, 1}});
    LimitCell* pCell = LimitCell::create();
    pCell->setTimeDungeonData(stage(1));
    EXPECT_EQ(std::string(widgetNamed<cocos2d::ui::Label>(pCell, "Label_Prompt")->getStringValue()),
              "Wins left: 0/3");
    EXPECT_TRUE(sameColour(widgetNamed<cocos2d::ui::Label>(pCell, "Label_Prompt")->getColor(), gRedColor));
    EXPECT_FALSE(pCell->getIsLock());
}

TEST_F(LimitActivityTest, AStageOfAClosedDungeonIsLocked)
{
    setServerTime(2015, 5, 2, 12);  // Saturday: dungeon 1 is closed
    enterBoard();
    LimitCell* pCell = LimitCell::create();
    pCell->setTimeDungeonData(stage(1));
    // Level 20 meets stage 1's level 10 and no earlier stage is needed, so the closed dungeon is
    // the only cause left for the lock.
    EXPECT_TRUE(pCell->getIsLock());
}

TEST_F(LimitActivityTest, ALockedTapIsSilentAndAnUnlockedOneOpensTheDungeonEditorsPopUp)
{
    enterBoard();
    replyStages({});
    LimitActivityView* pView = m_pBoard->getStageView();
    auto* pTip = static_cast<FormatAlterTipBoard*>(pView->getTipBoard());
    ASSERT_NE(pTip, nullptr);
    LimitCell* pLocked = LimitCell::create();
    pLocked->setTimeDungeonData(stage(3));
    // Throws away the effects counted so far, so that the next count covers the tap alone.
    testsupport::takePlayedEffects("");
    pView->tableCellTouched(pView->getTable(), pLocked);
    EXPECT_EQ(testsupport::takePlayedEffects(""), 0);
    EXPECT_FALSE(testsupport::isBoardShown(pTip));

    LimitCell* pOpen = LimitCell::create();
    pOpen->setTimeDungeonData(stage(1));
    pView->tableCellTouched(pView->getTable(), pOpen);
    EXPECT_EQ(testsupport::takePlayedEffects(""), 1);
    EXPECT_EQ(pTip->getFormatType(), kFormatAlterTimeDungeon);
    EXPECT_EQ(pTip->getTargetId(), 1);
    m_harness.step(2);
    EXPECT_TRUE(testsupport::isBoardShown(pTip));
    pTip->close();
}

TEST_F(LimitActivityTest, ThePanelHoldsItsBoardWhileTheSceneIsLoadedAndForgetsTheListsOnUnload)
{
    // The four calls run in the order of a visit: load makes the board, enter puts it on the root
    // layer and asks for the list, exit takes it off but keeps it, and unload drops it with the
    // loaded lists.
    m_pPanel->onSceneLoad();
    ASSERT_NE(m_pPanel->getMainBoard(), nullptr);
    EXPECT_STREQ(m_pPanel->getModeuleName(), "limitActivity");
    m_pPanel->onEnter();
    EXPECT_EQ(m_pPanel->getMainBoard()->getParent(), m_pPanel->getUIRootLayer());
    replyStages({{1, 1, 0, 1}});
    EXPECT_TRUE(Singleton<TimeDungeonManager>::instance()->isDungeonLoaded(1));
    m_pPanel->onExit();
    EXPECT_EQ(m_pPanel->getMainBoard()->getParent(), nullptr);
    m_pPanel->onSceneUnload();
    EXPECT_EQ(m_pPanel->getMainBoard(), nullptr);
    EXPECT_FALSE(Singleton<TimeDungeonManager>::instance()->isDungeonLoaded(1));
}

}  // namespace
