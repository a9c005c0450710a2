// The story book's list page and title lines, on the shipped sample (14 main and 5 elite story tasks).
#include "TaskScreenWorld.h"

#include "Common/Singleton.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/View/StoryBook.h"
#include "GameModule/GameTask/View/Task.h"
#include "GameModule/GameTask/View/TaskView.h"
#include "GameModule/GameTask/View/TitleItem.h"
#include "UIButton.h"
#include "UILabelAtlas.h"

// Turns the book to its list page and checks the lines, arrows, page numbers, tabs and swipes
// there, calling the touch handlers directly instead of sending real touches. Tests report a set
// of tasks, show the list, then read its slots; after a second report they ask the open list to
// refresh itself. The arrow rule and the fitting of a title are tested on widgets of their own,
// without opening the book.
USING_NS_CC;
using namespace cocos2d::ui;

namespace {

// The first n main tasks (80001 ...) and elite tasks (80015 ...), all accepted but one waiting elite.
std::vector<std::pair<int, int>> storyOf(int nMain, int nElite)
{
    std::vector<std::pair<int, int>> units;
    // nMain must not exceed 14: a fifteenth would get id 80015, the first elite task's.
    for (int i = 0; i < nMain; ++i) units.emplace_back(80001 + i, kAccepted);
    // The waiting task is the second elite, 80016, so there is one only if nElite is at least 2.
    for (int i = 0; i < nElite; ++i) units.emplace_back(80015 + i, i == 1 ? kWaiting : kAccepted);
    return units;
}

class TaskListTest : public TaskScreenWorld
{
protected:
    void showList(StoryTaskType type)
    {
        // The book may open on a detail page, so the list is asked for explicitly and given a full
        // turn. A failed assert ends only this helper, not the test that called it.
        openBook();
        book()->openTaskView(type);
        m_harness.advance(kTurn);
        ASSERT_EQ(shownPage(), 'L');
    }
    TitleItem* lineOf(int nSlot)
    {
        CCArray* pNodes = list()->getSlot(nSlot)->getNodes();
        // Null stands for an empty slot, whether it has no node array, an empty one, or a first
        // node of another type.
        return pNodes && pNodes->count() ? dynamic_cast<TitleItem*>(pNodes->objectAtIndex(0)) : nullptr;
    }
    std::string pages()
    {
        return std::string(list()->getPageNumber()->getStringValue()) + "/" + list()->getPageTotal()->getStringValue();
    }
    // "<>" with each arrow shown when enabled, "." when not.
    std::string arrows()
    {
        return std::string(list()->getLeftArrow()->isEnabled() ? "<" : ".") +
               (list()->getRightArrow()->isEnabled() ? ">" : ".");
    }
};

TEST_F(TaskListTest, TwelveTasksMakeOnePageThirteenTwoWithOneLineOnTheSecond)
{
    reportStory(storyOf(12, 0));
    showList(kStoryTaskMain);
    EXPECT_EQ(arrows(), "..");
    for (int i = 0; i < TaskView::kSlots; ++i) EXPECT_NE(lineOf(i), nullptr) << "slot " << i;

    reportStory(storyOf(13, 5));
    // Refreshes the open list from the new report without a page turn, so no wait is needed.
    list()->showDirByTaskType(kStoryTaskMain);
    EXPECT_EQ(arrows(), ".>");
    // The total fits two per list page and two per task: 2 main pages, 1 elite page and 18 tasks
    // give 2 * 21 = 42. List pages themselves count singly, so the elite list, after two main
    // pages, is page 3.
    EXPECT_EQ(pages(), "1/42");
    list()->changeContents(true);
    m_harness.advance(kTurn);
    EXPECT_EQ(list()->getCurrentPage(), 1);
    EXPECT_EQ(arrows(), "<.");
    EXPECT_EQ(pages(), "2/42");
    ASSERT_NE(lineOf(0), nullptr);
    EXPECT_TRUE(list()->getSlot(0)->isTouchEnabled());
    // The slots left over from the full first page must lose both their line and their touch, or a
    // tap there would reach a slot without a task.
    for (int i = 1; i < TaskView::kSlots; ++i) {
        EXPECT_EQ(lineOf(i), nullptr) << "slot " << i;
        EXPECT_FALSE(list()->getSlot(i)->isTouchEnabled()) << "slot " << i;
    }
    list()->changeContents(true);
    EXPECT_EQ(list()->getCurrentPage(), 1) << "past the last page nothing turns";

    list()->showDirByTaskType(kStoryTaskElite);
    EXPECT_EQ(pages(), "3/42");
}

TEST_F(TaskListTest, TheArrowsFollowThePlaceAmongThePages)
{
    Widget* pLeft = Widget::create();
    Widget* pRight = Widget::create();
    // Pages count from 0. Left needs a page before, right a page after: page 1 of 3 has both, page
    // 2 of 3 only the left. With 0 or 1 pages both stay off.
    const struct
    {
        int m_nPage;
        int m_nPages;
        bool m_bLeft;
        bool m_bRight;
    } cases[] = {{0, 0, false, false}, {0, 1, false, false}, {0, 3, false, true}, {1, 3, true, true}, {2, 3, true, false}};
    for (const auto& c : cases) {
        StoryBook::enableArrows(pLeft, pRight, c.m_nPage, c.m_nPages);
        EXPECT_EQ(pLeft->isEnabled(), c.m_bLeft) << c.m_nPage << " of " << c.m_nPages;
        EXPECT_EQ(pRight->isEnabled(), c.m_bRight) << c.m_nPage << " of " << c.m_nPages;
    }
}

TEST_F(TaskListTest, OnlyASwipeOfMoreThanFiftyPointsTurnsTheLeftOneForwards)
{
    // 14 tasks fill two pages, so there is one page to turn to.
    reportStory(storyOf(14, 0));
    showList(kStoryTaskMain);
    const CCPoint start(400, 300);
    list()->onTouchCheck(nullptr, true, start);
    // From 400 to 350 is exactly 50 points and does nothing; 349 makes 51 and turns. The page
    // index changes at once, before the animation has run.
    list()->onTouchEnd(nullptr, true, ccp(350, 300));
    EXPECT_EQ(list()->getCurrentPage(), 0);
    list()->onTouchCheck(nullptr, true, start);
    list()->onTouchEnd(nullptr, true, ccp(349, 300));
    EXPECT_EQ(list()->getCurrentPage(), 1);
    // Lets the first turn finish before the next swipe. That one goes 51 points to the right, from
    // 400 to 451, and turns back.
    m_harness.advance(kTurn);
    list()->onTouchCheck(nullptr, true, start);
    list()->onTouchEnd(nullptr, true, ccp(451, 300));
    EXPECT_EQ(list()->getCurrentPage(), 0);
}

TEST_F(TaskListTest, TitlesMarkTheMainTasksTheReplayableAndTheWaitingOnes)
{
    reportStory({{80001, kDrawn}, {80002, kWaiting}, {80004, kDrawn}, {80015, kAccepted}});
    showList(kStoryTaskMain);
    // 80001 has a story and is done; 80004 has none.
    TitleItem* pFirst = lineOf(0);
    ASSERT_NE(pFirst, nullptr);
    // rfind with position 0 tests for a prefix, as a main title may be followed by its dotted
    // leader. The elite title below has no leader and is compared whole.
    EXPECT_EQ(std::string(pFirst->getTitle()->getString()).rfind("Clear stage 1-1", 0), 0u);
    EXPECT_TRUE(pFirst->getPlay()->isVisible());
    EXPECT_FALSE(pFirst->getEnter()->isVisible());
    EXPECT_FALSE(pFirst->getNew()->isVisible());
    EXPECT_TRUE(lineOf(1)->getNew()->isVisible());
    // Slot 2 holds 80004, because 80003 is not reported and leaves no gap.
    EXPECT_FALSE(lineOf(2)->getPlay()->isVisible());
    EXPECT_TRUE(lineOf(2)->getEnter()->isVisible());

    list()->showDirByTaskType(kStoryTaskElite);
    EXPECT_EQ(std::string(lineOf(0)->getTitle()->getString()), "Clear elite stage 1-1");
}

TEST_F(TaskListTest, ATitleKeepsToItsLineGivingUpTheLeaderBeforeTheNameShrinks)
{
    // The width a title may take, in points; the check allows half a point more for rounding.
    const float kLine = 243;
    // From a short name that keeps its full leader, through longer ones, to an elite name, which
    // never gets a leader (second type 2).
    const struct
    {
        const char* m_pszName;
        int m_nSecondType;
    } cases[] = {{"Gate", 1}, {"Clear stage 1001", 1}, {"Clear the long road of stage 1001", 1}, {"Clear elite stage 2001", 2}};
    TitleItem* pLine = TitleItem::create();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszName);
        // The same row 80001 is replaced in each case and the same line is filled again.
        TaskConfig* pTask = dynamic_cast<TaskConfig*>(missions().setRow(
            80001, std::string("{\"id\": 80001, \"name\": \"") + c.m_pszName +
                       "\", \"story\": \"\", \"describtion\": \"d\", \"sort\": 1, \"openLevel\": \"1\", \"goto\": 0, "
                       "\"picture\": \"1\", \"storygroup\": 0, \"type\": 1, \"secondType\": " +
                       std::to_string(c.m_nSecondType) +
                       ", \"num\": 1, \"rewardId\": \"71001\", \"dialogueGroup\": \"\"}"));
        ASSERT_NE(pTask, nullptr);
        pLine->setTaskConfig(pTask);
        CCLabelTTF* pTitle = pLine->getTitle();
        const std::string strShown = pTitle->getString();
        EXPECT_EQ(strShown.rfind(c.m_pszName, 0), 0u) << "the whole name first";
        // The content size is unscaled, so the width drawn is that size times the scale.
        EXPECT_LE(pTitle->getContentSize().width * pTitle->getScaleX(), kLine + 0.5f) << strShown;
        if (c.m_nSecondType == 2) {
            EXPECT_EQ(strShown, c.m_pszName) << "no leader";
        }
        // Drawn smaller only once the leader is gone.
        const bool bShrunk = pTitle->getScaleX() < 1.0f;
        if (bShrunk) {
            EXPECT_EQ(strShown, c.m_pszName);
        }
        // The third and fourth names, 33 and 22 characters long, are too wide for the line even
        // without a leader.
        if (std::string(c.m_pszName).size() > 20) {
            EXPECT_TRUE(bShrunk);
        }
        if (std::string(c.m_pszName) == "Gate") {
            EXPECT_EQ(strShown, "Gate... ... ...");
            EXPECT_FALSE(bShrunk);
        }
    }
}

TEST_F(TaskListTest, ATabWithAWaitingTaskCarriesTheBadge)
{
    reportStory({{80001, kWaiting}, {80015, kAccepted}});
    showList(kStoryTaskMain);
    EXPECT_NE(list()->getTab(kStoryTaskMain)->getChildByTag(StoryBook::kBadgeTag), nullptr);
    EXPECT_EQ(list()->getTab(kStoryTaskElite)->getChildByTag(StoryBook::kBadgeTag), nullptr);
    reportStory({{80001, kDrawn}, {80015, kAccepted}});
    // The new report leaves the tab as it is here until this call brings its badge up to date.
    list()->setCompletionStatus(kStoryTaskMain);
    EXPECT_EQ(list()->getTab(kStoryTaskMain)->getChildByTag(StoryBook::kBadgeTag), nullptr);
}

TEST_F(TaskListTest, ATaskLineOpensItsDetailPageAndATabTheNewestTaskOfItsType)
{
    reportStory({{80001, kDrawn}, {80002, kAccepted}, {80015, kDrawn}, {80016, kWaiting}, {80017, kAccepted}});
    showList(kStoryTaskMain);
    // Slots count from 0, so slot 1 is the second line, task 80002.
    list()->onSelectTaskCallback(list()->getSlot(1), TOUCH_EVENT_ENDED);
    m_harness.advance(kTurn);
    EXPECT_EQ(shownPage(), 'D');
    EXPECT_EQ(shownTaskId(), 80002);

    // Back to the list first, since the tab is pressed there.
    book()->openTaskView(kStoryTaskMain);
    m_harness.advance(kTurn);
    list()->onSelectTab(list()->getTab(kStoryTaskElite), TOUCH_EVENT_ENDED);
    m_harness.advance(kTurn);
    EXPECT_EQ(shownPage(), 'D');
    // The waiting 80016 is chosen over the drawn 80015 before it and the accepted 80017 after it.
    EXPECT_EQ(shownTaskId(), 80016);
}

}  // namespace
