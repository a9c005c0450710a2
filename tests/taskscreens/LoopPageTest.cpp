// The loop page of the daily task board on the shipped sample: its gate, round titles, progress bar and
// marker, phase boxes and their reward board, and its rows.
#include "TaskScreenWorld.h"

#include "Common/Singleton.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "CoreController/UIController.h"
#include "GameModule/GameActivity/View/DailyTaskBoard.h"
#include "GameModule/GameActivity/View/DailyTaskView.h"
#include "GameModule/GameActivity/View/DialyTaskCell.h"
#include "GameModule/GameActivity/View/LoopTaskCell.h"
#include "GameModule/GameActivity/View/LoopTaskNodeView.h"
#include "GameModule/GameActivity/View/LoopTaskPhaseRwdBoard.h"
#include "GameUI/SharedViews/TowerRewardAutosizeNode.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameUI/CommonUI/GainRewarAct.h"
#include "GameUI/Component/GoodsIcon.h"
#include "UIButton.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "UILoadingBar.h"
#include "cocos-ext.h"
#include "support/AudioCalls.h"
#include "support/NodeText.h"
#include "support/WidgetNamed.h"
#include "testing/TouchDriver.h"

USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;
using testsupport::widgetNamed;

namespace {

// The sample's loop tasks 84001 to 84015 make one round.
std::vector<int> roundOf15()
{
    std::vector<int> ids;
    for (int i = 0; i < 15; ++i) ids.push_back(84001 + i);
    return ids;
}

// The first n tasks of the round drawn, the next one accepted (none when n is 15).
std::vector<std::pair<int, int>> drawnThenAccepted(int nDrawn)
{
    // With 3 drawn this gives 84001 to 84003 drawn and 84004 accepted, so the number passed is
    // also the place reached in the round.
    std::vector<std::pair<int, int>> units;
    for (int i = 0; i < nDrawn; ++i) units.push_back({84001 + i, kDrawn});
    if (nDrawn < 15) units.push_back({84001 + nDrawn, kAccepted});
    return units;
}

// Reads the loop page by widget name through the board's singleton, so the helpers work on
// whichever board is open at the moment. Touches go through the driver at screen positions, while
// row buttons are called directly on their cell.
class LoopPageTest : public TaskScreenWorld
{
protected:
    DailyTaskView* view() { return Singleton<DailyTaskBoard>::instance()->getView(); }
    LoopTaskNodeView* page() { return view()->getLoopPage(); }

    void openLoopPage()
    {
        // The board picks its own page on entering, so the loop tab is selected explicitly; a few
        // frames then let the page settle before a test reads it.
        openDailyBoard();
        view()->setSelectTab(kLoopTaskPage);
        m_harness.step(5);
    }
    bool shown(const char* pszName)
    {
        // A widget counts as shown only if it and all its widget parents are visible, since a
        // hidden box leaves its children's own flags untouched. For an unknown name the loop does
        // not run and the last line returns false.
        Widget* pWidget = page()->getChildUIWidgetByName(pszName);
        for (; pWidget; pWidget = pWidget->getWidgetParent()) {
            if (!pWidget->isVisible()) return false;
        }
        return page()->getChildUIWidgetByName(pszName) != nullptr;
    }
    std::string labelOf(const char* pszName)
    {
        Label* pLabel = dynamic_cast<Label*>(page()->getChildUIWidgetByName(pszName));
        // A missing label yields a text no test expects, so the comparison fails readably instead
        // of crashing.
        return pLabel ? pLabel->getStringValue() : "<none>";
    }
    int barPercent() { return dynamic_cast<LoadingBar*>(page()->getChildUIWidgetByName("bar_loop_progress"))->getPercent(); }
    // The marker's place in widths and heights of the bar's background.
    CCPoint markerPlace()
    {
        // Dividing by the size keeps the expectations free of pixels. The bar's start is x = -0.5
        // and its end 0.5, so a place of d tasks out of 15 stands at d / 15 - 0.5.
        const CCSize size = widgetNamed(page(), "img_bg_progress")->getSize();
        const CCPoint place = widgetNamed(page(), "img_round_index")->getPosition();
        return ccp(place.x / size.width, place.y / size.height);
    }
    std::string boxPicture(int nPhase)
    {
        return dynamic_cast<ImageView*>(page()->getPhaseBox(nPhase))->getTextureName();
    }
    // Taps where the box stands on the screen, so the touch takes the way of a player's finger and
    // anything lying over the box would catch it.
    void tapBox(int nPhase) { m_touches.tap(page()->getPhaseBox(nPhase)->getWorldPosition()); }
    LoopTaskCell* cellAt(unsigned int nIndex)
    {
        return dynamic_cast<LoopTaskCell*>(page()->getTable()->cellAtIndex(nIndex));
    }
    static std::string stateOf(LoopTaskCell* pCell)
    {
        // Returns the first visible one of the three boxes, or an empty string when none is.
        for (const char* pszName : {"box_btn_draw", "box_btn_go", "box_img_next"}) {
            Widget* pWidget = pCell->getItemLayer()->getChildUIWidgetByName(pszName);
            if (pWidget && pWidget->isVisible()) return pszName;
        }
        return "";
    }
    static bool cellShows(LoopTaskCell* pCell, const char* pszName)
    {
        Widget* pWidget = pCell->getItemLayer()->getChildUIWidgetByName(pszName);
        return pWidget && pWidget->isVisible();
    }
    // The rewards' node the board's frame holds.
    static CCNode* contentOf(LoopTaskPhaseRwdBoard* pBoard)
    {
        return static_cast<CCNode*>(pBoard->getRewardNode()->getContentNode()->getChildren()->objectAtIndex(0));
    }
    bool boardShown()
    {
        // Compares with the page's own reward board, so another board on top, such as the one
        // showing gained rewards, does not count.
        return Singleton<UIController>::instance()->getTopBoard() == page()->getPhaseRwdBoard();
    }

    cocos2d::testing::TouchDriver m_touches;
};

TEST_F(LoopPageTest, WhileTheLoopTasksAreClosedOnlyTheEmptyBoxShows)
{
    // Tasks and a round are reported all the same, so the empty page can only come from the level,
    // not from a lack of data.
    setOwnAttribute(RoleKey::kLevel, 5);
    reportLoop(drawnThenAccepted(3));
    reportLoopRound(1, {}, roundOf15());
    openLoopPage();
    EXPECT_TRUE(shown("box_loop_task_empty"));
    EXPECT_FALSE(shown("box_loop_task"));
    EXPECT_EQ(page()->getDataSource().getItems().size(), 0u) << "nothing else is refreshed";
}

TEST_F(LoopPageTest, TheBarAndItsMarkerFollowThePlaceInTheRound)
{
    const struct
    {
        int m_nDrawn;
        int m_nPercent;
        float m_fMarkerX;
        const char* m_pszTitle;
        const char* m_pszShort;
    } cases[] = {
        {3, 20, -0.3f, "Round 2: 3 tasks done", "3"},
        {15, 100, 0.5f, "Round 2: 15 tasks done", "15"},
        {7, 46, 7.0f / 15 - 0.5f, "Round 2: 7 tasks done", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_nDrawn);
        reportLoop(drawnThenAccepted(c.m_nDrawn));
        reportLoopRound(2, {}, roundOf15());
        openLoopPage();
        EXPECT_EQ(barPercent(), c.m_nPercent);
        EXPECT_NEAR(markerPlace().x, c.m_fMarkerX, 1e-4);
        EXPECT_NEAR(markerPlace().y, -0.2f, 1e-4);
        EXPECT_EQ(labelOf("lb_loop_round"), c.m_pszTitle);
        EXPECT_EQ(labelOf("lb_round_index"), c.m_pszShort);
        EXPECT_FALSE(shown("lb_firstround_rwd")) << "a later round";
        // The next case reports other tasks first and then enters the board again, so each opening
        // has to read the current data.
        closeAll();
    }
}

TEST_F(LoopPageTest, WithoutARoundTheBarIsEmptyAndTheMarkerAtItsStart)
{
    // Nothing is reported, so there is no round length to take a share of. Bar and marker must
    // still land on their start values, and the list gives way to its empty box.
    openLoopPage();
    EXPECT_TRUE(shown("box_loop_task"));
    EXPECT_EQ(barPercent(), 0);
    EXPECT_NEAR(markerPlace().x, -0.5f, 1e-4);
    EXPECT_TRUE(shown("box_loop_table_empty")) << "no task to list";
    EXPECT_FALSE(shown("box_loop_table"));
    EXPECT_EQ(labelOf("lb_loop_round"), "Round 0: 0 tasks done") << "the titles are still drawn";
}

TEST_F(LoopPageTest, TheRowsShowTheReceivableTheCurrentAndTheNextTask)
{
    reportLoop({{84001, kDrawn}, {84002, kWaiting}, {84003, kAccepted}});
    reportLoopRound(1, {}, roundOf15());
    openLoopPage();
    EXPECT_TRUE(shown("lb_firstround_rwd")) << "the first round";
    EXPECT_TRUE(shown("box_loop_table"));
    // The drawn 84001 is left out. The three rows are 84002 waiting, 84003 accepted and 84004,
    // which was not reported as a task and can only come from the round's ids.
    ASSERT_EQ(page()->getDataSource().getItems().size(), 3u);

    LoopTaskCell* pWaiting = cellAt(0);
    ASSERT_NE(pWaiting, nullptr);
    EXPECT_EQ(pWaiting->getTask()->getTaskId(), 84002);
    EXPECT_EQ(stateOf(pWaiting), "box_btn_draw");
    EXPECT_TRUE(pWaiting->getGlow()->isVisible());
    EXPECT_FALSE(cellShows(pWaiting, "ImageShade"));
    EXPECT_FALSE(cellShows(pWaiting, "img_new_icon"));
    // The second place of a first round: "71003", 50 crystal.
    ASSERT_EQ(pWaiting->getRewards().size(), 1u);
    EXPECT_EQ(pWaiting->getRewards()[0].getCount(), 50);

    // The row being worked on is the one with the new mark; neither the waiting row above nor this
    // one is shaded.
    LoopTaskCell* pCurrent = cellAt(1);
    EXPECT_EQ(stateOf(pCurrent), "box_btn_go");
    EXPECT_TRUE(cellShows(pCurrent, "img_new_icon"));
    EXPECT_FALSE(cellShows(pCurrent, "ImageShade"));

    LoopTaskCell* pNext = cellAt(2);
    EXPECT_EQ(pNext->getTask()->getTaskId(), 84004);
    EXPECT_EQ(stateOf(pNext), "box_img_next");
    EXPECT_TRUE(cellShows(pNext, "ImageShade"));
    // The next task already shows its text with a count of zero, though it cannot be worked on
    // yet.
    EXPECT_EQ(testsupport::collectNodesText(pNext->getItemLayer()->getChildUIWidgetByName("award_Name")),
              "Raise a hero. (0/2)");
}

TEST_F(LoopPageTest, ReceivingALoopTaskSendsItsIdWithItsRewardsInHand)
{
    reportLoop({{84001, kWaiting}, {84002, kAccepted}});
    reportLoopRound(1, {}, roundOf15());
    openLoopPage();
    LoopTaskCell* pCell = cellAt(0);
    ASSERT_NE(pCell, nullptr);
    // Empties the record of what opening the page sent, leaving just the button's request to
    // compare.
    takeRequests();
    pCell->onButton(dynamic_cast<Button*>(pCell->getItemLayer()->getChildUIWidgetByName("ButtonGet")));
    // 84001 in hand-written varints.
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"11.7 A1 90 05"}));
    EXPECT_EQ(Singleton<TaskManager>::instance()->getTaskCRewardVo().size(), pCell->getRewards().size());
}

TEST_F(LoopPageTest, AReachedBoxGlowsShakesAndAsksForItsRewardWithoutTheBoard)
{
    // Five tasks drawn reach the first box, the chest of 5 loop tasks, and no later one. No phase
    // is reported as received, so the first box is ready to be taken.
    reportLoop(drawnThenAccepted(5));
    reportLoopRound(1, {}, roundOf15());
    openLoopPage();
    EXPECT_TRUE(page()->getPhaseLight(1)->isVisible());
    EXPECT_GT(page()->getPhaseLight(1)->numberOfRunningActions(), 0u);
    EXPECT_GT(page()->getPhaseBox(1)->numberOfRunningActions(), 0u);
    // The second box is checked as the counterpart: without it, a page that lets every box glow
    // would pass.
    EXPECT_FALSE(page()->getPhaseLight(2)->isVisible());
    EXPECT_EQ(page()->getPhaseBox(2)->numberOfRunningActions(), 0u);
    EXPECT_EQ(boxPicture(1), "icon_box_silver.png");

    takeRequests();
    // Clears clicks counted earlier, so the check after the tap proves exactly one sound for one
    // touch.
    takeAudioCalls("playEffect", "audio/click.mp3");
    tapBox(1);
    m_harness.step(2);
    // Method 11 with the phase number as its body: box 1 sends 01.
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"11.11 01"}));
    EXPECT_EQ(takeAudioCalls("playEffect", "audio/click.mp3"), 1);
    EXPECT_FALSE(boardShown());
    // The first phase of a first round: "71007", two of item 21002.
    ASSERT_EQ(Singleton<TaskManager>::instance()->getTaskCRewardVo().size(), 1u);
    EXPECT_EQ(Singleton<TaskManager>::instance()->getTaskCRewardVo()[0].getBaseId(), 21002);

    // The first byte is the method again, 0B for 11. The box must change its picture and come to
    // rest only through this reply.
    reply(11, 11, "0B 00");
    m_harness.step(5);
    EXPECT_NE(dynamic_cast<GainRewarAct*>(Singleton<UIController>::instance()->getTopBoard()), nullptr);
    EXPECT_EQ(boxPicture(1), "icon_box_silver_open.png");
    EXPECT_FALSE(page()->getPhaseLight(1)->isVisible());
    EXPECT_EQ(page()->getPhaseBox(1)->numberOfRunningActions(), 0u);
    // The reward board lies on top and would take the next tap, so it is closed and given frames
    // to go away before the box is touched again.
    Singleton<UIController>::instance()->getTopBoard()->close();
    m_harness.step(20);

    tapBox(1);
    m_harness.step(2);
    EXPECT_TRUE(takeRequests().empty()) << "a drawn box ignores touches";
    EXPECT_FALSE(boardShown());
}

TEST_F(LoopPageTest, ABoxNotReachedShowsWhatItHoldsInThisRound)
{
    const struct
    {
        int m_nRound;
        const char* m_pszCounts;
    } cases[] = {
        // The first phase: "71007" in the first round, two of item 21002; "71001" later, 500 gold.
        {1, "2"},
        {2, "500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_nRound);
        // Two drawn tasks fall short of the five the first box needs, so a tap opens the board and
        // sends nothing.
        reportLoop(drawnThenAccepted(2));
        reportLoopRound(c.m_nRound, {}, roundOf15());
        openLoopPage();
        takeRequests();
        tapBox(1);
        m_harness.step(10);
        EXPECT_TRUE(takeRequests().empty());
        ASSERT_TRUE(boardShown());
        TowerRewardAutosizeNode* pFrame = page()->getPhaseRwdBoard()->getRewardNode();
        EXPECT_EQ(std::string(pFrame->getTitleLabel()->getString()), "The chest of 5 loop tasks");
        std::string strCounts;
        CCObject* pChild = nullptr;
        CCARRAY_FOREACH(contentOf(page()->getPhaseRwdBoard())->getChildren(), pChild)
        {
            GoodsIcon* pIcon = dynamic_cast<GoodsIcon*>(pChild);
            if (pIcon && pIcon->getCountLabel()) strCounts += pIcon->getCountLabel()->getString();
        }
        // The counts of all icons are joined, so a second icon with a count would lengthen the
        // text and fail the comparison.
        EXPECT_EQ(strCounts, c.m_pszCounts);
        closeAll();
    }
}

TEST_F(LoopPageTest, TheBoardLaysOutRowsOfFourAndLeavesOtherKindsEmpty)
{
    openLoopPage();
    LoopTaskPhaseRwdBoard* pBoard = page()->getPhaseRwdBoard();
    const struct
    {
        std::vector<int> m_kinds;
        float m_fHeight;
        unsigned int m_nIcons;
    } cases[] = {
        {{0, 0, 1, 0}, 80, 4},
        {{0, 1, 0, 0, 0}, 190, 5},
        {{0, 14, 1}, 80, 2},
    };
    for (const auto& c : cases) {
        std::vector<CRewardVo> rewards;
        // Equipment, kind 1, needs an id from another range than the rest, so the id is chosen by
        // kind.
        for (int nKind : c.m_kinds) rewards.push_back(CRewardVo(nKind == 1 ? 30001 : 21001, nKind, 1, 0));
        pBoard->setRwdList(rewards);
        // The content is fetched again after each setRwdList and not held over the loop, as the
        // call may replace the node.
        CCNode* pContent = contentOf(pBoard);
        EXPECT_EQ(pContent->getContentSize().height, c.m_fHeight);
        EXPECT_EQ(pContent->getChildrenCount(), c.m_nIcons);
    }
    // The kind-14 reward keeps its place: the equipment stands third.
    CCNode* pContent = contentOf(pBoard);
    // The board still holds the last case, {0, 14, 1}. The equipment is the second child but must
    // stand at index 2 of 3; closing the gap would put it at index 1.
    EXPECT_EQ(static_cast<CCNode*>(pContent->getChildren()->objectAtIndex(1))->getPositionX(),
              TowerAllRwdBoardToday::getRwdCellPos(2, 3, 500, 80, 30, 80).x);
}

TEST_F(LoopPageTest, TheGlowStaysLoadedWhileALoopCellLivesAfterTheDailyCellsGo)
{
    CCArmatureDataManager* pData = CCArmatureDataManager::sharedArmatureDataManager();
    LoopTaskCell* pLoop = LoopTaskCell::create();
    // create() hands out an autoreleased object. Each cell is retained so that, once the pool is
    // drained, the test holds the only reference and release() destroys the cell at that very
    // point.
    pLoop->retain();
    DialyTaskCell* pDaily = DialyTaskCell::create();
    pDaily->retain();
    m_harness.drainPool();
    pDaily->release();
    // The daily cell is gone here while the loop cell lives. Both use the glow's armature data, so
    // the daily cell's end must not unload it.
    EXPECT_NE(pData->getArmatureData("summon_button"), nullptr);
    ASSERT_NE(pLoop->getGlow(), nullptr) << "a loop cell made first has its glow too";
    pLoop->release();
}

TEST_F(LoopPageTest, EnteringWithOnlyALoopRewardWaitingShowsTheLoopPage)
{
    // Five drawn tasks and no received phase leave the first box's reward waiting, while the one
    // daily task is merely accepted. The waiting loop reward alone must therefore decide the page
    // and light its flag.
    reportLoop(drawnThenAccepted(5));
    reportLoopRound(1, {}, roundOf15());
    reportDaily({{81009, kAccepted}});
    openDailyBoard();
    EXPECT_EQ(view()->getCurrentPage(), kLoopTaskPage);
    EXPECT_TRUE(widgetNamed(view(), "img_new_flag")->isVisible());
    EXPECT_FALSE(widgetNamed(view(), "img_new_flag_daily")->isVisible());
}

}  // namespace
