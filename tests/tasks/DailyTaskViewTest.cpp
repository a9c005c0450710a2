// The daily-task window's list on the task world's daily tasks 10, 20 and 30, with the shipped layouts.
#include "TaskWorld.h"

#include "GameModule/GameActivity/View/DailyTaskView.h"
#include "GameModule/GameTask/TaskManager.h"
#include "UIButton.h"
#include "UILabel.h"
#include "cocos2d.h"

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

// Builds the window on a list that is already answered, so each test starts from the same three
// rows. The tests then press a row's button, feed the reply and read the rows of the same window
// again.
class DailyTaskViewTest : public TaskWorld
{
protected:
    DailyTaskViewTest()
    {
        // The tables stay those of the task world; the layouts are the shipped ones.
        m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
        m_harness.runScene(CCScene::create());
        // The request has to come before the reply, since a unit list is taken only for a request
        // that waits for it.
        m_pTask->reqAllTaskUnitVo(kTaskDaily);
        // 10 accepted, 20 finished and waiting, 30 drawn.
        reply(1, "01 03  01 00 01 0A  01 01 03 14  01 01 07 1E");
        // Drops the list request, so that a test sees only what it sends itself.
        takeRequests();
        m_pView = DailyTaskView::create();
        CCDirector::sharedDirector()->getRunningScene()->addChild(m_pView);
    }
    ~DailyTaskViewTest() override
    {
        // Removal drops the scene's reference and the drain releases what the pool still holds,
        // both before the resource root goes back to the task world's fixtures.
        m_pView->removeFromParent();
        m_harness.drainPool();
        m_harness.setResourceRoot(std::string(GAME_TEST_DIR) + "/fixtures/world/");
    }

    // Each row as "name text" plus " [receive]" when its receive button shows.
    std::vector<std::string> rows() const
    {
        std::vector<std::string> shown;
        for (CCWidgetLayer* pRow : m_pView->getRows()) {
            std::string strRow = dynamic_cast<Label*>(pRow->getChildUIWidgetByName("award_Name"))->getStringValue();
            if (receiveButton(pRow)->isVisible()) strRow += " [receive]";
            shown.push_back(strRow);
        }
        return shown;
    }
    static Button* receiveButton(CCWidgetLayer* pRow)
    {
        return dynamic_cast<Button*>(pRow->getChildUIWidgetByName("ButtonGet"));
    }

    // Not owned: the running scene keeps the view alive as its child.
    DailyTaskView* m_pView = nullptr;
};

TEST_F(DailyTaskViewTest, ListsTheEngineDailyTasksWithAReceiveButtonOnlyOnTheWaitingOne)
{
    EXPECT_EQ(rows(), (std::vector<std::string>{"Task 10 (0/1)", "Task 20 [receive]", "Task 30"}));
    // Hiding alone is not enough here: the button of a row with nothing to receive must also
    // refuse touches.
    EXPECT_FALSE(receiveButton(m_pView->getRows()[0])->isTouchEnabled());
    EXPECT_FALSE(receiveButton(m_pView->getRows()[2])->isTouchEnabled());
}

TEST_F(DailyTaskViewTest, ReceivingSendsTheRewardRequestAndTheAcceptedRewardTakesTheButtonAway)
{
    // Row 1 is task 20, the waiting one; its id is the hex 14 in the request.
    CCWidgetLayer* pRow = m_pView->getRows()[1];
    pRow->onUIButton(receiveButton(pRow));
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"11.7 14"}));
    reply(7, "07 00");
    EXPECT_EQ(rows(), (std::vector<std::string>{"Task 10 (0/1)", "Task 20", "Task 30"}));
}

TEST_F(DailyTaskViewTest, ARefusedRewardKeepsTheButton)
{
    // The reply's second byte is the result: 05 refuses, so the row keeps its state, where 00
    // would mark it drawn.
    CCWidgetLayer* pRow = m_pView->getRows()[1];
    pRow->onUIButton(receiveButton(pRow));
    reply(7, "07 05");
    EXPECT_EQ(rows(), (std::vector<std::string>{"Task 10 (0/1)", "Task 20 [receive]", "Task 30"}));
}

}  // namespace
