// The daily task board on the shipped sample: its page chosen on entering, its rows' state widgets, time
// labels and progress, the totals' colours, receiving and the refresh countdown.
#include "TaskScreenWorld.h"

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "GameData/TableNames.h"
#include "GameGuider/GameNotify.h"
#include "GameModule/GameActivity/View/DailyTaskBoard.h"
#include "GameModule/GameActivity/View/DailyTaskNodeView.h"
#include "GameModule/GameActivity/View/DailyTaskView.h"
#include "GameModule/GameActivity/View/DialyTaskCell.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskManager.h"
#include "CoreController/UIController.h"
#include "GameUI/CommonUI/GainRewarAct.h"
#include "UIButton.h"
#include "UILabel.h"
#include "support/BoardLooks.h"
#include "support/NodeText.h"
#include "support/PostedHooks.h"
#include "support/WidgetNamed.h"

USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;
using testsupport::widgetNamed;

namespace {

// Reads the board through its live singleton on every call instead of keeping pointers, because
// the tests close and reopen it. Cells are looked up by task id, so a test does not depend on the
// row a task lands in.
class DailyBoardTest : public TaskScreenWorld
{
protected:
    // The notifier keeps a pointer to m_hooks, which is already built when this body runs; the
    // destructor takes it off again while the member still exists.
    DailyBoardTest() { Singleton<GameNotify>::instance()->addNotifyInterface(&m_hooks); }
    ~DailyBoardTest() override { Singleton<GameNotify>::instance()->removeNotifyInterface(&m_hooks); }

    DailyTaskView* view() { return Singleton<DailyTaskBoard>::instance()->getView(); }
    DailyTaskNodeView* page() { return view()->getDailyPage(); }
    // The shown rows' task ids in table order.
    std::string shownIds()
    {
        std::string strIds;
        for (TaskConfig* pTask : page()->getShownTasks())
            strIds += (strIds.empty() ? "" : ",") + std::to_string(pTask->getTaskId());
        return strIds;
    }
    // The cell of a task as the table shows it.
    DialyTaskCell* cellOf(int nTaskId)
    {
        // A task's index in the shown list is also its cell's index in the table. The result is
        // null when the task is not listed or the table has no cell there, so tests check it
        // before relying on it.
        const std::vector<TaskConfig*>& tasks = page()->getShownTasks();
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            if (tasks[i]->getTaskId() != nTaskId) continue;
            return dynamic_cast<DialyTaskCell*>(page()->getTable()->cellAtIndex(static_cast<unsigned int>(i)));
        }
        return nullptr;
    }
    // The state widget a cell shows: "ButtonGet", "ButtonGo", "ImageFinish", "LabelDate" or "".
    static std::string stateOf(DialyTaskCell* pCell)
    {
        // The first visible widget in this order wins; a second one visible at the same time would
        // go unnoticed.
        for (const char* pszName : {"ButtonGet", "ButtonGo", "ImageFinish", "LabelDate"}) {
            Widget* pWidget = pCell->getItemLayer()->getChildUIWidgetByName(pszName);
            if (pWidget && pWidget->isVisible()) return pszName;
        }
        return "";
    }
    static std::string textOf(DialyTaskCell* pCell, const char* pszWidget)
    {
        // Text can sit in the label's own string or in nodes attached to the widget. A label gives
        // both, its own string first; another widget gives just the nodes' text.
        Widget* pWidget = pCell->getItemLayer()->getChildUIWidgetByName(pszWidget);
        Label* pLabel = dynamic_cast<Label*>(pWidget);
        return pLabel ? std::string(pLabel->getStringValue()) + testsupport::collectNodesText(pWidget)
                      : testsupport::collectNodesText(pWidget);
    }

    testsupport::PostedHooks m_hooks;
};

TEST_F(DailyBoardTest, TheRowsAreOrderedReceivableOpenThenDrawnWithTheirStateWidgets)
{
    setServerZoneTime(13, 0);
    // 81003 sort 3 waits, 81009 sort 9 is open, 81010 sort 10 waits, 81011 drawn.
    reportDaily({{81009, kAccepted}, {81003, kWaiting}, {81011, kDrawn}, {81010, kWaiting}});
    openDailyBoard();
    // State outranks sort: 81010 with sort 10 stands before 81009 with sort 9 because its reward
    // waits. Within the two waiting tasks sort decides, 3 before 10.
    EXPECT_EQ(shownIds(), "81003,81010,81009,81011");
    EXPECT_EQ(stateOf(cellOf(81003)), "ButtonGet");
    EXPECT_TRUE(cellOf(81003)->getGlow()->isVisible());
    EXPECT_EQ(stateOf(cellOf(81009)), "ButtonGo");
    EXPECT_EQ(stateOf(cellOf(81011)), "ImageFinish");
    // The open task carries its progress at the end, while the waiting one below is expected
    // without a count.
    EXPECT_EQ(textOf(cellOf(81009), "award_Name"), "Press gold once. (0/1)");
    EXPECT_EQ(textOf(cellOf(81010), "award_Name"), "Buy stamina once.");
}

TEST_F(DailyBoardTest, ALongDescriptionWrapsBeforeTheRowsButton)
{
    setServerZoneTime(13, 0);
    // The longest descriptions of the sample, one with its Receive button and one with its Go button.
    reportDaily({{4999, kWaiting}, {81003, kAccepted}});
    openDailyBoard();
    // A node's left and right edges on the screen.
    const auto screenSpan = [](CCNode* pNode) {
        // A bounding box is given in the parent's coordinates, so its edges are converted through
        // the parent and not through the node itself. Text and button have different parents and
        // can only be compared in world space.
        const CCRect box = pNode->boundingBox();
        CCNode* pParent = pNode->getParent();
        return std::make_pair(pParent->convertToWorldSpace(CCPoint(box.getMinX(), 0)).x,
                              pParent->convertToWorldSpace(CCPoint(box.getMaxX(), 0)).x);
    };
    for (const auto& row : {std::make_pair(4999, "ButtonGet"), std::make_pair(81003, "ButtonGo")}) {
        DialyTaskCell* pCell = cellOf(row.first);
        ASSERT_NE(pCell, nullptr) << row.first;
        ASSERT_EQ(stateOf(pCell), row.second) << row.first;
        // An open task ends on its progress.
        if (row.first == 81003) {
            EXPECT_NE(textOf(pCell, "award_Name").find("(0/3)"), std::string::npos);
        }
        Widget* pName = pCell->getItemLayer()->getChildUIWidgetByName("award_Name");
        // Exactly one attached node is required, because the right edge is measured on node 0
        // alone; a second node could reach further without being seen.
        ASSERT_TRUE(pName && pName->getNodes() && pName->getNodes()->count() == 1) << row.first;
        const float fTextRight = screenSpan(static_cast<CCNode*>(pName->getNodes()->objectAtIndex(0))).second;
        const float fButtonLeft = screenSpan(pCell->getItemLayer()->getChildUIWidgetByName(row.second)).first;
        // Touching is allowed: the text's right edge may equal the button's left edge but not pass
        // it.
        EXPECT_LE(fTextRight, fButtonLeft) << row.first << ": " << textOf(pCell, "award_Name");
    }
}

TEST_F(DailyBoardTest, ADrawnWindowTaskShowsWhenItOpensOutsideItsHours)
{
    // The window is 12 to 14. At 14:30 the drawn task still shows as finished, so the whole end
    // hour counts as inside; 15:00 lies after it and 11:00 before it, and both show the hours
    // instead.
    const struct
    {
        int m_nHour;
        int m_nMinute;
        const char* m_pszState;
    } cases[] = {{14, 30, "ImageFinish"}, {15, 0, "LabelDate"}, {11, 0, "LabelDate"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_nHour);
        setServerZoneTime(c.m_nHour, c.m_nMinute);
        reportDaily({{81006, kDrawn}, {4022, kAccepted}});
        openDailyBoard();
        DialyTaskCell* pCell = cellOf(81006);
        ASSERT_NE(pCell, nullptr);
        EXPECT_EQ(stateOf(pCell), c.m_pszState);
        if (std::string(c.m_pszState) == "LabelDate") {
            EXPECT_EQ(textOf(pCell, "LabelDate"), "Opens 12:00 to 14:00");
            // The hours stand whole inside the row, the last of them too.
            Widget* pRow = pCell->getItemLayer()->getChildUIWidgetByName("item_bg");
            Widget* pDate = pCell->getItemLayer()->getChildUIWidgetByName("LabelDate");
            const CCRect row = testsupport::widgetWorldRect(pRow);
            const CCRect date = testsupport::widgetWorldRect(pDate);
            // Left, right and top edges are compared in world coordinates, so a label that is too
            // wide or set too high fails here.
            EXPECT_GE(date.getMinX(), row.getMinX());
            EXPECT_LE(date.getMaxX(), row.getMaxX());
            EXPECT_LE(date.getMaxY(), row.getMaxY());
        }
        // This task words its progress as not bought instead of giving a count, and does so at
        // each of the three times.
        EXPECT_EQ(textOf(cellOf(4022), "award_Name"), "Make a recharge. (not bought)");
        // Closing makes the next case enter the board anew under its own hour.
        closeAll();
    }
}

TEST_F(DailyBoardTest, TheTotalsTurnGreenOnceEverythingWasReceived)
{
    setServerZoneTime(10, 0);
    // 81003 and 81009 give 50 crystal each.
    reportDaily({{81003, kDrawn}, {81009, kWaiting}});
    openDailyBoard();
    Label* pCrystal = dynamic_cast<Label*>(widgetNamed(page(), "LabelCrystal"));
    ASSERT_NE(pCrystal, nullptr);
    // The first number counts drawn tasks and the second all reported ones: 50 from 81003 alone,
    // out of 50 + 50. The waiting 81009 adds to the second number only.
    EXPECT_EQ(std::string(pCrystal->getStringValue()), "50/100");
    EXPECT_TRUE(ccc3BEqual(pCrystal->getColor(), gLightColor));
    reportDaily({{81003, kDrawn}, {81009, kDrawn}});
    // The page's listener method is called directly, so the same open page and the same label must
    // change without the board being reopened.
    page()->backTaskUpdate(0);
    EXPECT_EQ(std::string(pCrystal->getStringValue()), "100/100");
    EXPECT_TRUE(ccc3BEqual(pCrystal->getColor(), gQualityGreen));
}

TEST_F(DailyBoardTest, ReceivingHandsTheRewardsOverAndTheRewardRefillsAndShowsThem)
{
    setServerZoneTime(10, 0);
    reportDaily({{81003, kWaiting}, {81009, kAccepted}});
    openDailyBoard();
    DialyTaskCell* pCell = cellOf(81003);
    ASSERT_NE(pCell, nullptr);
    // Discards the requests made while opening, so the comparison below sees only what the button
    // sends.
    takeRequests();
    pCell->onButton(dynamic_cast<Button*>(pCell->getItemLayer()->getChildUIWidgetByName("ButtonGet")));
    // 81003 in hand-written varints.
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"11.7 EB F8 04"}));
    EXPECT_EQ(Singleton<TaskManager>::instance()->getTaskCRewardVo().size(), pCell->getRewards().size());
    EXPECT_FALSE(pCell->getRewards().empty());
    // The leading byte repeats the method number, 7. Until this reply the rewards are only held by
    // the manager; the reward board is expected after it.
    reply(11, 7, "07 00");
    m_harness.step(5);
    // 81003 is drawn now, so it falls from the first place to behind the open 81009.
    EXPECT_EQ(shownIds(), "81009,81003");
    EXPECT_TRUE(m_hooks.has("DailyTaskView::getReward-ButtonGet"));
    EXPECT_NE(dynamic_cast<GainRewarAct*>(Singleton<UIController>::instance()->getTopBoard()), nullptr);
}

TEST_F(DailyBoardTest, EnteringChoosesTheDailyTabWhileADailyRewardWaits)
{
    setServerZoneTime(10, 0);
    reportDaily({{81003, kWaiting}});
    openDailyBoard();
    // The loop tab is chosen before closing, so a board that merely kept its last tab would come
    // back on the wrong page and fail below.
    view()->setSelectTab(kLoopTaskPage);
    EXPECT_EQ(view()->getCurrentPage(), kLoopTaskPage);
    closeAll();
    openDailyBoard();
    EXPECT_EQ(view()->getCurrentPage(), kDailyTaskPage);
    EXPECT_TRUE(widgetNamed(view(), "img_new_flag_daily")->isVisible());
    EXPECT_FALSE(widgetNamed(view(), "img_new_flag")->isVisible());
}

TEST_F(DailyBoardTest, TheCountdownReloadsOnceWhenTheNextWindowOpens)
{
    setServerZoneTime(11, 30);
    reportDaily({{81006, kAccepted}});
    openDailyBoard();
    // The clock runs on with the frames the board takes to open.
    EXPECT_NEAR(page()->getRefreshCountdown(), 30 * 60 + 1, 2);
    setServerZoneTime(12, 30);
    closeAll();
    openDailyBoard();
    // From 12:30 to 18:00 are 19800 seconds, plus one. The test reports no task with an 18:00
    // window, so the countdown must look beyond the reported tasks.
    EXPECT_NEAR(page()->getRefreshCountdown(), 5 * 3600 + 30 * 60 + 1, 2) << "the evening window is the next";
}

TEST_F(DailyBoardTest, TheWindowOpeningReloadsTheTableAtItsFirstSecond)
{
    setServerZoneTime(11, 59);
    reportDaily({{81006, kAccepted}});
    openDailyBoard();
    ASSERT_NE(cellOf(81006), nullptr);
    EXPECT_EQ(stateOf(cellOf(81006)), "LabelDate");
    // The board took a few frames to open: 12:00:00 comes before the countdown's end.
    m_harness.advance(page()->getRefreshCountdown() - 1.5);
    EXPECT_EQ(stateOf(cellOf(81006)), "LabelDate") << "not before 12:00:01";
    m_harness.advance(2.0);
    // The cell is looked up again and not kept from before, since a reload may put another cell in
    // that row.
    EXPECT_EQ(stateOf(cellOf(81006)), "ButtonGo");
}

}  // namespace
