// The story book's panel: the page it opens on and the page turn, on the shipped sample.
#include "TaskScreenWorld.h"

#include "Common/Singleton.h"
#include "GameGuider/GameNotify.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameTask/View/Task.h"
#include "GameModule/GameTask/View/TaskDetailView.h"
#include "GameModule/GameTask/View/TaskFades.h"
#include "GameModule/GameTask/View/TaskView.h"
#include "UIWidget.h"
#include "cocos-ext.h"
#include "support/AudioCalls.h"
#include "support/PostedHooks.h"

// Drives the open book through the TaskScreenWorld fixture and checks which page it shows, then
// how a turn runs from fade-out through the book's movement to fade-in. Tests of the book report
// tasks with their states, open it, act on it and let the harness clock run before reading the
// result. That order matters: the tasks must be known before the book picks its page, and the
// clock must pass a phase before its effect can be read. The fade actions are checked alone, by
// calling update by hand.
USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;

namespace {

// Counts the runs of a page turn's midpoint.
class Midpoint : public CCObject
{
public:
    // Has the signature callfunc_selector needs: no arguments, no result. A count, unlike a flag,
    // also shows a second run.
    void run() { ++m_nRuns; }
    int m_nRuns = 0;
};

class StoryBookPanelTest : public TaskScreenWorld
{
protected:
    // Hands out the address of m_hooks, so the destructor has to take it back. Its body runs
    // before the members are destroyed, so the hooks still exist at that moment.
    StoryBookPanelTest() { Singleton<GameNotify>::instance()->addNotifyInterface(&m_hooks); }
    ~StoryBookPanelTest() override { Singleton<GameNotify>::instance()->removeNotifyInterface(&m_hooks); }

    // Every node a turn fades on the detail page, with the page itself apart.
    std::vector<CCNode*> fadedNodes()
    {
        std::vector<CCNode*> nodes;
        CCObject* pChild = nullptr;
        CCARRAY_FOREACH(detail()->getBgPanel()->getChildren(), pChild)
        {
            // The cast holds because a Widget takes only widgets as children; plain nodes such as
            // labels are kept in the separate getNodes() array, hence the two inner loops.
            Widget* pWidget = static_cast<Widget*>(pChild);
            nodes.push_back(pWidget);
            CCObject* pInner = nullptr;
            CCARRAY_FOREACH(pWidget->getChildren(), pInner) { nodes.push_back(static_cast<CCNode*>(pInner)); }
            CCARRAY_FOREACH(pWidget->getNodes(), pInner) { nodes.push_back(static_cast<CCNode*>(pInner)); }
        }
        return nodes;
    }

    testsupport::PostedHooks m_hooks;
};

TEST_F(StoryBookPanelTest, OpensOnTheTargetOrTheFirstWaitingTaskOrTheLastStoryTask)
{
    const struct
    {
        // m_nTarget 0 means no target is set. m_cPage is 'D' for the detail page and 'L' for the
        // list; m_nTask is compared only for 'D'. With nothing waiting, 80003 is expected although
        // 80002 is reported after it and an elite task exists too.
        const char* m_pszCase;
        std::vector<std::pair<int, int>> m_units;
        int m_nTarget;
        char m_cPage;
        int m_nTask;
        StoryTaskType m_eType;
    } cases[] = {
        {"a target task, though others wait", {{80001, kWaiting}, {80015, kWaiting}, {80005, kAccepted}}, 80005, 'D',
         80005, kStoryTaskMain},
        {"waiting tasks in both types", {{80001, kDrawn}, {80002, kWaiting}, {80015, kWaiting}}, 0, 'D', 80002,
         kStoryTaskMain},
        {"a waiting elite task only", {{80001, kDrawn}, {80002, kAccepted}, {80016, kWaiting}}, 0, 'D', 80016,
         kStoryTaskElite},
        {"nothing waiting", {{80001, kDrawn}, {80003, kAccepted}, {80002, kDrawn}, {80015, kAccepted}}, 0, 'D', 80003,
         kStoryTaskMain},
        {"no main task and nothing waiting", {{80015, kAccepted}}, 0, 'L', 0, kStoryTaskMain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszCase);
        reportStory(c.m_units);
        TaskConfig* pTarget =
            c.m_nTarget ? Singleton<TaskManager>::instance()->getTaskConfig(kTaskStory, c.m_nTarget) : nullptr;
        if (c.m_nTarget) {
            ASSERT_NE(pTarget, nullptr);
        }
        // Set in every case, with null where there is no target, so that no case inherits one.
        // Opening the book uses the target up, which is why it reads null afterwards.
        Singleton<Task>::instanceInit()->setTargetTaskConfigVo(pTarget);
        openBook();
        EXPECT_EQ(shownPage(), c.m_cPage);
        EXPECT_EQ(book()->getTargetTaskConfigVo(), nullptr);
        if (c.m_cPage == 'D') {
            EXPECT_EQ(shownTaskId(), c.m_nTask);
            EXPECT_EQ(detail()->getStoryType(), c.m_eType);
        } else {
            EXPECT_EQ(list()->getStoryType(), c.m_eType);
        }
        book()->close();
        m_harness.step(5);
    }
}

TEST_F(StoryBookPanelTest, APageTurnFadesThreeLevelsOutTurnsTheBookAtItsMidpointAndFadesThemIn)
{
    reportStory({{80001, kDrawn}, {80002, kWaiting}, {80003, kAccepted}});
    openBook();
    takeAudioCalls("", "");
    Midpoint* pMidpoint = new Midpoint();
    pMidpoint->autorelease();
    CCNode* pPage = detail()->getBgPanel();
    book()->fadeOutAction(pPage, CCCallFunc::create(pMidpoint, callfunc_selector(Midpoint::run)), true);

    // Gathered before the clock moves, so the tags show what fadeOutAction marks at once. The size
    // check keeps the loops below from passing on an empty list.
    const std::vector<CCNode*> nodes = fadedNodes();
    ASSERT_GT(nodes.size(), 20u);
    for (CCNode* pNode : nodes) EXPECT_EQ(pNode->getTag(), Task::kTagFadingOut);
    EXPECT_EQ(pPage->getTag(), Task::kTagTurningPage);

    // The two steps bracket the midpoint: at 0.42 the nodes are already transparent but the
    // callback has not run, at 0.48 it has run once and the book is moving.
    m_harness.advance(0.42);
    for (CCNode* pNode : nodes) EXPECT_EQ(pNode->getOpacity(), 0) << "faded out whatever the last step gave";
    EXPECT_EQ(pMidpoint->m_nRuns, 0);
    EXPECT_FALSE(book()->getBook()->isVisible());

    m_harness.advance(0.06);
    EXPECT_EQ(pMidpoint->m_nRuns, 1);
    EXPECT_EQ(takeAudioCalls("playEffect", "audio/page_turn.mp3"), 1);
    CCArmature* pBook = book()->getBook();
    EXPECT_TRUE(pBook->isVisible());
    EXPECT_EQ(pBook->getAnimation()->getCurrentMovementID(), "animation");

    // Only the end of the movement counts.
    book()->overBookArmaure(pBook, START, "animation");
    book()->overBookArmaure(pBook, LOOP_COMPLETE, "animation");
    EXPECT_TRUE(pBook->isVisible());
    for (CCNode* pNode : nodes) EXPECT_EQ(pNode->getOpacity(), 0);

    // Lets the movement end and the fade-in finish. The nodes keep the fading-in tag even after
    // they reach full opacity.
    m_harness.advance(kTurn);
    EXPECT_EQ(pMidpoint->m_nRuns, 1);
    EXPECT_FALSE(pBook->isVisible());
    for (CCNode* pNode : nodes) {
        EXPECT_EQ(pNode->getOpacity(), 255) << "faded in whatever the last step gave";
        EXPECT_EQ(pNode->getTag(), Task::kTagFadingIn);
    }
}

TEST_F(StoryBookPanelTest, TheListTurnsForwardsToTheEliteListAndBackwardsToTheMainList)
{
    reportStory({{80001, kWaiting}, {80015, kAccepted}});
    openBook();
    // The order of the pairs counts: the second turn starts from the elite list that the first one
    // left open.
    for (const auto& turn : {std::make_pair(kStoryTaskElite, "animation"), std::make_pair(kStoryTaskMain, "animation1")}) {
        book()->openTaskView(turn.first);
        // Past the midpoint, so the movement has begun, but before its end, so its name can still
        // be read.
        m_harness.advance(0.5);
        EXPECT_EQ(book()->getBook()->getAnimation()->getCurrentMovementID(), turn.second);
        m_harness.advance(kTurn);
        EXPECT_EQ(shownPage(), 'L');
        EXPECT_TRUE(list()->getBgPanel()->isVisible());
    }
}

TEST_F(StoryBookPanelTest, TheFadesSetOpacityThroughTheNodeSetterAtTwoHundredFiftyFiveTimesTheFraction)
{
    Widget* pWidget = Widget::create();
    CCFadeInExt* pIn = CCFadeInExt::create(1.0f);
    pIn->startWithTarget(pWidget);
    // 255 * 0.5 = 127.5 is cut to 127. The fade-out below gives 255 * 0.75 = 191.25, cut to 191,
    // although the widget stood at 127: the result depends on the fraction alone, not on the
    // opacity at the start.
    pIn->update(0.5f);
    EXPECT_EQ(pWidget->getOpacity(), 127);
    CCFadeOutExt* pOut = CCFadeOutExt::create(1.0f);
    pOut->startWithTarget(pWidget);
    pOut->update(0.25f);
    EXPECT_EQ(pWidget->getOpacity(), 191);
    pOut->update(1.0f);
    EXPECT_EQ(pWidget->getOpacity(), 0);
}

TEST_F(StoryBookPanelTest, EnablingOrDisablingTheBookTellsTheGuideOfItsCloseButton)
{
    reportStory({{80001, kWaiting}});
    openBook();
    // Drops the hooks posted while opening, so the count of 2 covers just the one disable and the
    // one enable.
    m_hooks.clear();
    book()->doDisable();
    book()->doEnable();
    EXPECT_EQ(m_hooks.count("Task::showGuide-CloseUIButton"), 2);
    EXPECT_TRUE(detail()->getSwipeCheck()->isSetup());

    // Off the stage the detail page hears no swipes, so one over the list turns no hidden page.
    book()->openTaskView(kStoryTaskMain);
    m_harness.advance(kTurn);
    book()->doDisable();
    book()->doEnable();
    EXPECT_FALSE(detail()->getSwipeCheck()->isSetup());
}

}  // namespace
