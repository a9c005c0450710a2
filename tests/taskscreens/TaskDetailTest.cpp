// The story book's detail page on the shipped sample: buttons by state, the coloured progress, the page
// number, the king's rewards, receipt and its reply, and the go button.
#include "TaskScreenWorld.h"

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameDrama/View/DramaBoard.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameTask/View/Task.h"
#include "GameModule/GameTask/View/TaskDetailView.h"
#include "GameUI/CommonUI/GainRewarAct.h"
#include "UIButton.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "support/NodeText.h"

// Opens chosen tasks on the detail page and checks what it shows and what its buttons send. Tests
// that need special rewards first put rows into the config tables, then report the tasks, then
// turn to the page, since each step builds on the one before. Button handlers are called directly;
// the requests they cause are read back as text and replies are fed in by hand, so both sides of
// an exchange can be checked. The helper methods boil the page down to short strings and counts
// that compare easily.
USING_NS_CC;
using namespace cocos2d::ui;

namespace {

// A sample story row with the reward drops given.
std::string missionRow(int nId, int nSecondType, const std::string& strRewards)
{
    // The strings go into the JSON unescaped, so strRewards must hold no quotes or backslashes; it
    // lists drop ids joined by "|". nSecondType is 1 for the main tasks built here.
    return "{\"id\": " + std::to_string(nId) + ", \"name\": \"Task " + std::to_string(nId) +
           "\", \"story\": \"\", \"describtion\": \"Do it.\", \"sort\": 1, \"openLevel\": \"1\", \"goto\": 0, "
           "\"picture\": \"task1\", \"storygroup\": 0, \"type\": 1, \"secondType\": " +
           std::to_string(nSecondType) + ", \"num\": 1, \"rewardId\": \"" + strRewards +
           "\", \"dialogueGroup\": \"\"}";
}

class TaskDetailTest : public TaskScreenWorld
{
protected:
    // Opens the book on its own choice, then the detail page of the task.
    void showTask(int nTaskId, StoryTaskType type)
    {
        // The book first opens on a page of its own choosing, so the wanted task takes a second
        // step and a full turn. A failed ASSERT_EQ here leaves only this helper; the calling test
        // goes on.
        openBook();
        book()->openTaskDetailView(Singleton<TaskManager>::instance()->getTaskConfig(kTaskStory, nTaskId), type);
        m_harness.advance(kTurn);
        ASSERT_EQ(shownTaskId(), nTaskId);
    }
    // The button the state shows: "receive", "replay", "go" or "none".
    std::string shownButton()
    {
        // Names are joined rather than returned at the first hit, so two buttons shown together
        // give a string such as "receivego", which matches no expected value.
        std::string strShown;
        if (detail()->getReceiveButton()->isVisible()) strShown += "receive";
        if (detail()->getReplayButton()->isVisible()) strShown += "replay";
        if (detail()->getGoButton()->isVisible()) strShown += "go";
        return strShown.empty() ? "none" : strShown;
    }
    std::string content() { return testsupport::collectNodesText(detail()->getContentLabel()); }
    std::string pages()
    {
        return std::string(detail()->getPageNumber()->getStringValue()) + "/" + detail()->getPageTotal()->getStringValue();
    }
    int iconCount()
    {
        int nIcons = 0;
        // Adds up the nodes of all slots, so two icons stacked in one slot count as two.
        for (int i = 0; i < TaskDetailView::kRewardSlots; ++i) nIcons += detail()->getRewardSlot(i)->getNodes()->count();
        return nIcons;
    }
};

TEST_F(TaskDetailTest, TheButtonAndTheColouredTextFollowTheTaskState)
{
    // At this stage the elite stages are still closed, which is why the accepted elite task 80015
    // shows no go button while the accepted main task 80005 does.
    enterNormalStagesAt(1010);
    reportStory({{80001, kDrawn}, {80002, kWaiting}, {80003, kDrawn}, {80004, kDrawn}, {80005, kAccepted},
                 {80015, kAccepted}});
    // Both 80004 and 80003 are drawn, but only 80003 has a story to replay, so 80004 shows no
    // button. The progress reads 1/1 while the reward waits, 0/1 while the task is just accepted,
    // and "completed" once it is drawn.
    const struct
    {
        int m_nTask;
        StoryTaskType m_eType;
        const char* m_pszButton;
        const char* m_pszText;
    } cases[] = {
        {80004, kStoryTaskMain, "none", "Clear stage 2-1. (completed)"},
        {80003, kStoryTaskMain, "replay", "Clear stage 1-3. (completed)"},
        {80002, kStoryTaskMain, "receive", "Clear stage 1-2. (1/1)"},
        {80005, kStoryTaskMain, "go", "Clear stage 2-2. (0/1)"},
        {80015, kStoryTaskElite, "none", "Clear elite stage 1-1. (0/1)"},
    };
    openBook();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_nTask);
        book()->openTaskDetailView(Singleton<TaskManager>::instance()->getTaskConfig(kTaskStory, c.m_nTask), c.m_eType);
        m_harness.advance(kTurn);
        EXPECT_EQ(shownButton(), c.m_pszButton);
        EXPECT_EQ(content(), c.m_pszText);
    }
    // The first elite stage opens once stage 1030 is passed.
    enterNormalStagesAt(1030);
    // Fills the page in place, without a turn, so the new button can be read with no wait.
    detail()->setContent(Singleton<TaskManager>::instance()->getTaskConfig(kTaskStory, 80015));
    EXPECT_EQ(shownButton(), "go");
}

TEST_F(TaskDetailTest, ReplayQueuesTheTaskStoryOnTheDialogueBoard)
{
    reportStory({{80003, kDrawn}});
    showTask(80003, kStoryTaskMain);
    detail()->replayBtnHandle(detail()->getReplayButton());
    // The story is queued and the board opens some steps later, so this polls. The limit of 60
    // steps ends the test with a failure if it never opens.
    for (int i = 0; i < 60 && !Singleton<DramaBoard>::instance()->isOpened(); ++i) m_harness.step(1);
    EXPECT_TRUE(Singleton<DramaBoard>::instance()->isOpened());
}

TEST_F(TaskDetailTest, TheThirdEliteTaskOfThirteenAndFiveReadsThirtySevenOfFortyTwo)
{
    std::vector<std::pair<int, int>> units;
    // 80001 to 80013 and 80015 to 80019, 18 tasks in all; 80014 is left out on purpose of the
    // count, which covers reported tasks only.
    for (int i = 0; i < 13; ++i) units.emplace_back(80001 + i, kDrawn);
    for (int i = 0; i < 5; ++i) units.emplace_back(80015 + i, kAccepted);
    reportStory(units);
    showTask(80017, kStoryTaskElite);
    // The numbers fit two per list page and two per task: 3 list pages and 18 tasks give 2 * 21 =
    // 42. Before the third elite task come 3 list pages and 15 tasks, so it starts at 2 * 18 + 1 =
    // 37; the first main task starts at 2 * 3 + 1 = 7.
    EXPECT_EQ(pages(), "37/42");
    book()->openTaskDetailView(Singleton<TaskManager>::instance()->getTaskConfig(kTaskStory, 80001), kStoryTaskMain);
    m_harness.advance(kTurn);
    EXPECT_EQ(pages(), "7/42") << "after the three list pages, the first task's spread";
}

TEST_F(TaskDetailTest, OnlyTheKingsDropsShowAndAtMostSixOfThem)
{
    // 71005 asks for king 10101, 71006 and 71010 for job 3 or king 10103: none is king 1's.
    missions().setRow(80020, missionRow(80020, 1, "71005|71006|71010"));
    // Eight drops for six slots, with 71002 listed twice. The first six in order fill the slots;
    // 71011 and the second 71002 are left over and logged, yet both stay in getRewards().
    missions().setRow(80021, missionRow(80021, 1, "71001|71002|71003|71004|71007|71008|71011|71002"));
    reportStory({{80020, kWaiting}, {80021, kWaiting}});
    showTask(80020, kStoryTaskMain);
    EXPECT_EQ(iconCount(), 0);
    EXPECT_TRUE(detail()->getRewards().empty());
    EXPECT_TRUE(detail()->getTouchableSlots().empty());

    // Cleared so that the messages found below come from this opening.
    m_harness.captureLog().clear();
    book()->openTaskDetailView(Singleton<TaskManager>::instance()->getTaskConfig(kTaskStory, 80021), kStoryTaskMain);
    m_harness.advance(kTurn);
    EXPECT_EQ(iconCount(), 6);
    for (int i = 0; i < TaskDetailView::kRewardSlots; ++i) EXPECT_EQ(detail()->getRewardSlot(i)->getNodes()->count(), 1u);
    EXPECT_TRUE(m_harness.captureLog().contains("task drop 71011 finds no free reward slot"));
    EXPECT_TRUE(m_harness.captureLog().contains("task drop 71002 finds no free reward slot"));
    EXPECT_EQ(detail()->getRewards().size(), 8u) << "the pop-up lists everything the task gives";
}

TEST_F(TaskDetailTest, AnEquipmentDetailWithOneNumberHasStarZero)
{
    ScopedTable rewards(NewRewardConfig);
    // The detail holds just the equipment id and no star, which must read as star 0. Reward 70007,
    // used by the second drop, comes with star 3 for contrast.
    rewards.setRow(70004, "{\"id\": 70004, \"rewardType\": 1, \"detail\": \"30001\"}");
    ScopedTable drops(TaskDropConfig);
    drops.setRow(71020, "{\"id\": 71020, \"rewardId\": 70004, \"num\": \"1\", \"filterCondition\": \"\"}");
    drops.setRow(71021, "{\"id\": 71021, \"rewardId\": 70007, \"num\": \"1\", \"filterCondition\": \"\"}");
    missions().setRow(80020, missionRow(80020, 1, "71020|71021"));
    reportStory({{80020, kWaiting}});
    showTask(80020, kStoryTaskMain);
    // The slot carries its equipment as user object. The cast gives null for an empty slot or
    // another type, so the asserts below must come before the first use.
    EquipMo* pPlain = dynamic_cast<EquipMo*>(detail()->getRewardSlot(0)->getUserObject());
    EquipMo* pStarred = dynamic_cast<EquipMo*>(detail()->getRewardSlot(1)->getUserObject());
    ASSERT_NE(pPlain, nullptr);
    ASSERT_NE(pStarred, nullptr);
    EXPECT_EQ(pPlain->getStarLevel(), 0);
    EXPECT_EQ(pStarred->getStarLevel(), 3);
    EXPECT_EQ(detail()->getTouchableSlots(), (std::vector<int>{0, 1}));
}

TEST_F(TaskDetailTest, AReceiptSendsTheTaskIdAndTheAcceptedRewardTurnsToTheNextTask)
{
    reportStory({{80001, kDrawn}, {80002, kWaiting}, {80003, kWaiting}});
    showTask(80002, kStoryTaskMain);
    detail()->onReviceReward(detail()->getReceiveButton(), TOUCH_EVENT_ENDED);
    // The task id travels as a base-128 varint, low seven bits first: 80002 = 2 + 113 * 128 + 4 *
    // 16384, so the bytes are 82, F1 and 04, the high bit marking that more follow.
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"11.7 82 F1 04"}));
    // The manager already holds the rewards while the reply is outstanding.
    EXPECT_EQ(Singleton<TaskManager>::instance()->getTaskCRewardVo().size(), detail()->getRewards().size());
    // The reply, not the button press, moves the task to drawn and starts the turn to 80003.
    reply(11, 7, "07 00");
    EXPECT_EQ(Singleton<TaskManager>::instance()->getTaskConfig(kTaskStory, 80002)->getState(), kDrawn);
    m_harness.advance(kTurn);
    EXPECT_EQ(shownTaskId(), 80003);
    EXPECT_EQ(shownButton(), "receive");
}

TEST_F(TaskDetailTest, TheLastTaskOfItsTypeStaysShownAtFullOpacityAndTheDotGoesWithTheLastReward)
{
    reportStory({{80001, kDrawn}, {80002, kWaiting}, {80015, kAccepted}});
    // Switched on beforehand, so that finding it off at the end shows that the receipt cleared it.
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipStoryTask, true);
    showTask(80002, kStoryTaskMain);
    detail()->onReviceReward(detail()->getReceiveButton(), TOUCH_EVENT_ENDED);
    reply(11, 7, "07 00");
    // Just two steps instead of the usual kTurn: with no later main task there is no turn, and the
    // page must be fully opaque without waiting for a fade-in. The elite task 80015 does not count
    // as next.
    m_harness.step(2);
    EXPECT_EQ(shownTaskId(), 80002);
    ASSERT_NE(detail()->getContentText(), nullptr);
    EXPECT_EQ(detail()->getContentText()->getOpacity(), 255);
    for (int i = 0; i < TaskDetailView::kRewardSlots; ++i) {
        CCObject* pIcon = nullptr;
        CCARRAY_FOREACH(detail()->getRewardSlot(i)->getNodes(), pIcon)
        {
            EXPECT_EQ(static_cast<CCNode*>(pIcon)->getOpacity(), 255);
        }
    }
    EXPECT_EQ(content(), "Clear stage 1-2. (completed)");
    std::map<int, bool> tips;
    Singleton<MainUITipManager>::instance()->getMainUITipsMap(tips);
    // 80001 and 80002 are drawn and 80015 is only accepted, so no reward waits. An entry absent
    // from the map also reads as false, since operator[] creates it so.
    EXPECT_FALSE(tips[MainUITipManager::kTipStoryTask]);
}

TEST_F(TaskDetailTest, GoEntersTheStagesOfTheTaskType)
{
    enterNormalStagesAt(1030);
    reportStory({{80002, kAccepted}, {80015, kAccepted}});
    showTask(80002, kStoryTaskMain);
    // Empties the record of requests sent during the set-up, so the comparison below sees only
    // what the go button sends.
    takeRequests();
    detail()->goBtnhandle(detail()->getGoButton());
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"9.1 00"}));
    book()->openTaskDetailView(Singleton<TaskManager>::instance()->getTaskConfig(kTaskStory, 80015), kStoryTaskElite);
    m_harness.advance(kTurn);
    detail()->goBtnhandle(detail()->getGoButton());
    // The request is the same as for a main task but for its last byte, 01 instead of 00, which
    // carries the task type.
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"9.1 01"}));
}

}  // namespace
