/*
 * Holds the arithmetic and the widget handling that the story book's pages have in common. The
 * page functions turn list sizes and a task's place in its list into book page numbers, at twelve
 * tasks to a list page. The task searches tell a finished task with an undrawn reward from the
 * rest, which decides the badges and the task a tab opens. The widget helpers keep no state: the
 * caller passes its own widgets, and owns the swipe check between makeSwipeCheck and
 * dropSwipeCheck.
 */
#include "GameModule/GameTask/View/StoryBook.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskManager.h"
#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "GameScene/SceneBackground.h"
#include "GameUI/Component/ActionFactory.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "UIImageView.h"
#include "UILabelAtlas.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace StoryBook {

namespace {
const ccColor3B kChosenCaption = {39, 29, 9};
const ccColor3B kOtherCaption = {189, 162, 111};
const char* const kBadgeFrame = "icon_new.png";
const int kBadgeZOrder = 1;
}  // namespace

std::vector<TaskConfig*> tasksOfType(StoryTaskType type)
{
    std::vector<TaskConfig*> tasks;
    Singleton<TaskManager>::instance()->getMisstionTask(tasks, type);
    return tasks;
}

// Rounds up, so a part-filled page counts: 12 tasks give 23 / 12 = 1 page, 13 give 24 / 12 = 2,
// and zero or fewer give none.
int listPages(int nTasks)
{
    return nTasks <= 0 ? 0 : (nTasks + kTasksPerPage - 1) / kTasksPerPage;
}

// Each list page and each task takes two book pages. With 13 and 5 tasks that is 2 * (13 + 5 + 2 +
// 1) = 42.
int totalPages(int nType1, int nType2)
{
    return 2 * (nType1 + nType2 + listPages(nType1) + listPages(nType2));
}

int listPageNumber(StoryTaskType type, int nPage, int nType2)
{
    if (type == kStoryTaskElite) return 2 * listPages(nType2) + 2 * nPage + 1;
    return nPage + 1;
}

// Matches by task id and not by pointer, so another object with the same id is found too. A null
// task gives -1.
int indexOf(const std::vector<TaskConfig*>& tasks, const TaskConfig* pTask)
{
    if (!pTask) return -1;
    TaskConfig* pSought = const_cast<TaskConfig*>(pTask);
    for (std::size_t i = 0; i < tasks.size(); ++i)
        if (tasks[i]->getTaskId() == pSought->getTaskId()) return static_cast<int>(i);
    return -1;
}

// Counts the list pages of both types, then the spreads before the task's own, two numbers each.
// With 13 and 5 tasks, the third task of type 2 has 13 and 2 spreads before it: 2 * (2 + 1) + 26 +
// 4 + 1 = 37.
int detailPageNumber(const TaskConfig* pTask, const std::vector<TaskConfig*>& type1,
                     const std::vector<TaskConfig*>& type2)
{
    const int nType1 = static_cast<int>(type1.size());
    int nBefore = 0;
    int nInType2 = 0;
    const int nIndex1 = indexOf(type1, pTask);
    if (nIndex1 >= 0) {
        nBefore = nIndex1;
    } else {
        nBefore = nType1;
        // A task in neither list is numbered as the first of type 2, because the -1 is raised to
        // 0.
        nInType2 = std::max(0, indexOf(type2, pTask));
    }
    return 2 * (listPages(nType1) + listPages(static_cast<int>(type2.size()))) + 2 * nBefore + 2 * nInType2 + 1;
}

TaskConfig* firstWaiting(const std::vector<TaskConfig*>& tasks)
{
    for (TaskConfig* pTask : tasks)
        if (pTask->isDoneNotDrawn()) return pTask;
    return nullptr;
}

// A waiting task wins even when newer tasks follow it in the list.
TaskConfig* newestTask(const std::vector<TaskConfig*>& tasks)
{
    if (TaskConfig* pWaiting = firstWaiting(tasks)) return pWaiting;
    return tasks.empty() ? nullptr : tasks.back();
}

int waitingCount(const std::vector<TaskConfig*>& tasks)
{
    int nWaiting = 0;
    for (TaskConfig* pTask : tasks)
        if (pTask->isDoneNotDrawn()) ++nWaiting;
    return nWaiting;
}

// A null widget, or a tab that is no ImageView, is passed over, so a layout without one of them
// still gets the rest painted.
void paintTabs(Widget* pChosen, Label* pChosenCaption, Widget* pOther, Label* pOtherCaption)
{
    if (ImageView* pImage = dynamic_cast<ImageView*>(pChosen))
        pImage->loadTexture((uiPath + "Task/task_tab_select.png").c_str());
    if (ImageView* pImage = dynamic_cast<ImageView*>(pOther))
        pImage->loadTexture((uiPath + "Task/task_tab_default.png").c_str());
    if (pChosenCaption) pChosenCaption->setColor(kChosenCaption);
    if (pOtherCaption) pOtherCaption->setColor(kOtherCaption);
}

void showBadge(Widget* pTab, StoryTaskType type)
{
    if (!pTab) return;
    // The old badge goes first: repeated calls then never stack badges, and a type whose last
    // reward was drawn loses its badge.
    if (CCNode* pOld = pTab->getChildByTag(kBadgeTag)) pTab->removeChild(pOld, true);
    if (waitingCount(tasksOfType(type)) < 1) return;
    ImageView* pBadge = ImageView::create();
    pBadge->loadTexture(kBadgeFrame, UI_TEX_TYPE_PLIST);
    pBadge->setAnchorPoint(ccp(0.5f, 0.5f));
    const CCSize& size = pTab->getSize();
    // On the tab's upper left corner, clear of the page's text beside the tabs and of the tab's caption.
    pBadge->setPosition(ccp(-size.width / 2, size.height / 2));
    pTab->addChild(pBadge, kBadgeZOrder, kBadgeTag);
}

CCNode* addSceneBackground(CCNode* pView)
{
    CCNode* pBgNode = CCNode::create();
    const CCSize size = WinEnv::worldWinSize();
    pBgNode->setPosition(ccp(size.width * 0.5f, size.height * 0.5f));
    if (CCNode* pBg = createSceneBackground("task/task.plist", "task", ".png")) pBgNode->addChild(pBg);
    // The negative z order draws the background beneath the view's children of order 0 and up.
    pView->addChild(pBgNode, -1);
    return pBgNode;
}

NodeTouchCheck* makeSwipeCheck(CCNode* pPage, IRectTouchCheckEvent* pDelegate)
{
    NodeTouchCheck* pCheck = NodeTouchCheck::create(pPage);
    pCheck->setDelegate(pDelegate);
    pCheck->setRestrict(false);
    // This reference belongs to the caller and is given back by dropSwipeCheck.
    pCheck->retain();
    return pCheck;
}

// Unregisters the check before its delegate and node are cleared, so it no longer listens when
// they go. The caller's pointer is nulled as well, which makes a second call do nothing.
void dropSwipeCheck(NodeTouchCheck*& pCheck)
{
    if (!pCheck) return;
    pCheck->closeCheck();
    pCheck->setDelegate(nullptr);
    pCheck->setNode(nullptr);
    pCheck->release();
    pCheck = nullptr;
}

void enableSwipeCheck(NodeTouchCheck* pCheck, CCNode* pView, bool bOn)
{
    if (!pCheck) return;
    // Switching on a view that is off the stage does nothing here; the detail page registers its
    // check itself when it enters.
    if (bOn && pView->isRunning()) {
        pCheck->setupCheck();
    } else if (!bOn) {
        pCheck->closeCheck();
    }
}

void startArrowBob(Widget* pLeft, Widget* pRight)
{
    if (pLeft) pLeft->runAction(ActionFactory::createLeftRightMove(false));
    if (pRight) pRight->runAction(ActionFactory::createLeftRightMove(true));
}

// Stopping the action leaves an arrow wherever the bob had moved it, so the caller must pass the
// places it noted before the first bob.
void stopArrowBob(Widget* pLeft, const CCPoint& left, Widget* pRight, const CCPoint& right)
{
    if (pLeft) {
        pLeft->stopAllActions();
        pLeft->setPosition(left);
    }
    if (pRight) {
        pRight->stopAllActions();
        pRight->setPosition(right);
    }
}

// With three pages, index 0 opens only the right arrow, index 1 both and index 2 only the left. A
// count of 0 or 1 shuts both whatever the index.
void enableArrows(Widget* pLeft, Widget* pRight, int nIndex, int nCount)
{
    const bool bSeveral = nCount > 1;
    // An arrow with no page its way is greyed as well as shut.
    for (const auto& arrow : {std::make_pair(pLeft, bSeveral && nIndex > 0), std::make_pair(pRight, bSeveral && nIndex < nCount - 1)}) {
        if (!arrow.first) continue;
        arrow.first->setEnabled(arrow.second);
        arrow.first->setBright(arrow.second);
    }
}

void showPageNumbers(Widget* pNumber, Widget* pTotal, int nNumber, int nTotal)
{
    for (auto shown : {std::make_pair(pNumber, nNumber), std::make_pair(pTotal, nTotal)}) {
        LabelAtlas* pLabel = dynamic_cast<LabelAtlas*>(shown.first);
        if (!pLabel) continue;
        pLabel->setStringValue(std::to_string(shown.second));
        // The detail page hides both labels when it is built; they appear here, with their first
        // numbers.
        pLabel->setVisible(true);
    }
}

}  // namespace StoryBook
