/*
 * Binds the list page's widgets and fills twelve slots from the task list of the current type. The
 * type and a zero-based page index are the shared state: tabs, arrows and swipes change them, and
 * setMisstionTaskPage reads them to rebuild the slots. Arrow and swipe turns pass through
 * changeContents, which checks the range, and backTaskView, which hands the refill to the fade as
 * a callback. Each filled slot carries its task as user object, and the tap handler reads it back
 * to open the detail page.
 */
#include "GameModule/GameTask/View/TaskView.h"

#include <cmath>
#include <string>
#include <vector>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "GameGuider/GuideMark.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/View/StoryBook.h"
#include "GameModule/GameTask/View/Task.h"
#include "GameModule/GameTask/View/TitleItem.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "UIButton.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Task/TaskMain.ExportJson";
}  // namespace GAME_UNITY_ID

}  // namespace

TaskView::~TaskView()
{
    // Pairs with makeSwipeCheck at the end of init; the pointer is still null if init stopped
    // earlier.
    StoryBook::dropSwipeCheck(m_pTouchCheck);
}

bool TaskView::init()
{
    if (!CCNode::init()) return false;
    m_pBgNode = StoryBook::addSceneBackground(this);
    if (!initWidgetLayer(GAME_UNITY_ID::kLayout, this, initbuttoneventselector(TaskView::initButtonEvents))) return false;
    // The lines below use the widgets without null checks, so init has to stop here when one is
    // missing.
    if (!findWidgets()) return false;
    m_pTask->setTag(kStoryTaskMain);
    m_pAchievement->setTag(kStoryTaskElite);
    for (Widget* pTab : {m_pTask, m_pAchievement}) {
        pTab->addTouchEventListener(this, toucheventselector(TaskView::onSelectTab));
        pTab->setTouchEnabled(true);
    }
    // Taken before onEnter starts the arrows bobbing; onExit passes these rest positions to
    // stopArrowBob.
    m_leftArrowPosition = m_pBtnLeft->getPosition();
    m_rightArrowPosition = m_pBtnRight->getPosition();
    m_pAtlasCurrcount->setVisible(false);
    m_pAtlasCount->setVisible(false);
    for (Widget* pSlot : m_pUiPanelList) {
        pSlot->addTouchEventListener(this, toucheventselector(TaskView::onSelectTaskCallback));
        // A slot takes touches only once the fill has given it a task.
        pSlot->setTouchEnabled(false);
    }
    m_pTouchCheck = StoryBook::makeSwipeCheck(m_pBgPanel, this);
    return true;
}

bool TaskView::findWidgets()
{
    Widget* pRoot = getRootUIWidget();
    // The result is kept instead of returned at once, so the slots are still looked up when a
    // table widget is missing.
    const bool bBound = bindWidgetTable(pRoot);
    bool bSlots = true;
    // Layout names count from 1 and the array from 0: "list_1" goes to index 0, "list_12" to index
    // 11.
    for (int i = 0; i < kSlots; ++i) {
        ::bindWidgets(pRoot, {{("list_" + std::to_string(i + 1)).c_str(), m_pUiPanelList[i]}});
        bSlots = bSlots && m_pUiPanelList[i];
    }
    return bSlots && bBound;
}

void TaskView::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("btn_left", this, uibuttoneventselector(TaskView::handlePrePage));
    pLayer->registerButtonEvent("btn_right", this, uibuttoneventselector(TaskView::handleNextPage));
}

void TaskView::onEnter()
{
    // Set up on each entry and closed again in onExit, so the two calls must stay paired.
    if (m_pTouchCheck) m_pTouchCheck->setupCheck();
    CCAutoUILayer::onEnter();
    StoryBook::startArrowBob(m_pBtnLeft, m_pBtnRight);
    Widget* pItem = findWidget<Widget>(getRootUIWidget(), "Image_Item");
    if (!pItem) CCLog("TaskView: the layout %s has no \"Image_Item\"; the guide is told of no node", GAME_UNITY_ID::kLayout);
    // The marker stands over the book's first task, which a press there opens.
    if (pItem) GuideMark::standForControlAt(pItem->getVirtualRenderer(), this);
    GameNotify::postNotification(GuideEvent::TaskView_onEnter_Image_Item, pItem ? pItem->getVirtualRenderer() : nullptr,
                                 nullptr);
}

void TaskView::onExit()
{
    if (m_pTouchCheck) m_pTouchCheck->closeCheck();
    CCAutoUILayer::onExit();
    StoryBook::stopArrowBob(m_pBtnLeft, m_leftArrowPosition, m_pBtnRight, m_rightArrowPosition);
}

void TaskView::setTouchEnable(bool bOn)
{
    CCAutoUILayer::setTouchEnable(bOn);
    // The swipe check is switched separately from the layer's own touches, so both have to follow
    // bOn.
    StoryBook::enableSwipeCheck(m_pTouchCheck, this, bOn);
}

void TaskView::hideContents()
{
    if (m_pBgPanel) m_pBgPanel->setVisible(false);
}

void TaskView::chooseType(StoryTaskType type)
{
    // The page index counts within one type's list, so a change of type starts again at the first
    // page.
    m_nPage = 0;
    m_eType = type;
    if (type == kStoryTaskElite) {
        StoryBook::paintTabs(m_pAchievement, m_pTabAchText, m_pTask, m_pTabTaskText);
    } else {
        StoryBook::paintTabs(m_pTask, m_pTabTaskText, m_pAchievement, m_pTabAchText);
    }
}

void TaskView::showDirByTaskType(StoryTaskType type)
{
    if (type == kStoryTaskMain || type == kStoryTaskElite) {
        chooseType(type);
        setMisstionTaskPage();
    } else {
        m_nPage = 0;
        m_eType = type;
    }
    setCompletionStatus(kStoryTaskMain);
    setCompletionStatus(kStoryTaskElite);
}

void TaskView::backTaskView(bool bForward)
{
    // The refill runs as a callback, so m_nPage and m_eType must already hold the new page when
    // this is called.
    Singleton<Task>::instance()->fadeOutAction(m_pBgPanel, CCCallFunc::create(this, callfunc_selector(TaskView::setMisstionTaskPage)),
                          bForward);
}

void TaskView::setMisstionTaskPage()
{
    // All slots are emptied first, because a short last page would otherwise keep items and
    // tappable tasks from the page before.
    for (Widget* pSlot : m_pUiPanelList) {
        pSlot->removeAllChildren();
        // Title items are attached with addNode, which removeAllChildren does not reach, so both
        // removals are needed.
        pSlot->removeAllNodes();
        pSlot->setUserObject(nullptr);
        pSlot->setTouchEnabled(false);
    }
    const std::vector<TaskConfig*> tasks = StoryBook::tasksOfType(m_eType);
    for (int i = 0; i < kSlots; ++i) {
        // On page 1, slot 3 shows index 1 * 12 + 3 = 15. With 14 tasks, page 1 fills slots 0 and 1
        // and stops at index 14.
        const std::size_t nAt = static_cast<std::size_t>(m_nPage * kSlots + i);
        if (nAt >= tasks.size()) break;
        TitleItem* pItem = TitleItem::create();
        if (!pItem) continue;
        pItem->setOpacity(0);
        pItem->setTaskConfig(tasks[nAt]);
        m_pUiPanelList[i]->addNode(pItem);
        // The node retains its user object, so the task stays alive until the slot is next
        // cleared.
        m_pUiPanelList[i]->setUserObject(tasks[nAt]);
        m_pUiPanelList[i]->setTouchEnabled(true);
    }
    const int nType1 = static_cast<int>(StoryBook::tasksOfType(kStoryTaskMain).size());
    const int nType2 = static_cast<int>(StoryBook::tasksOfType(kStoryTaskElite).size());
    StoryBook::showPageNumbers(m_pAtlasCurrcount, m_pAtlasCount, StoryBook::listPageNumber(m_eType, m_nPage, nType2),
                               StoryBook::totalPages(nType1, nType2));
    checkLeftRightBtn();
}

int TaskView::pageCount() const
{
    return StoryBook::listPages(static_cast<int>(StoryBook::tasksOfType(m_eType).size()));
}

void TaskView::checkLeftRightBtn()
{
    StoryBook::enableArrows(m_pBtnLeft, m_pBtnRight, m_nPage, pageCount());
}

void TaskView::handlePrePage(Button*)
{
    changeContents(false);
}

void TaskView::handleNextPage(Button*)
{
    changeContents(true);
}

void TaskView::changeContents(bool bNext)
{
    if (bNext) {
        // With three pages the last index is 2, and 2 >= 2 stops the turn. With no pages, 0 >= -1
        // stops it too.
        if (m_nPage >= pageCount() - 1) return;
        ++m_nPage;
    } else {
        if (m_nPage < 1) return;
        --m_nPage;
    }
    backTaskView(bNext);
}

void TaskView::onTouchCheck(RectTouchCheck*, bool bInside, const CCPoint& location)
{
    if (!bInside) return;
    m_bTouchBegan = true;
    m_touchStart = location;
}

void TaskView::onTouchEnd(RectTouchCheck*, bool, const CCPoint& location)
{
    if (!m_bTouchBegan || std::fabs(location.x - m_touchStart.x) <= StoryBook::kSwipeDistance) return;
    // Cleared once a swipe counts, so one press turns at most one page.
    m_bTouchBegan = false;
    // A swipe to the left turns forwards.
    changeContents(location.x < m_touchStart.x);
}

void TaskView::onSelectTab(CCObject* pSender, TouchEventType eType)
{
    if (eType != TOUCH_EVENT_ENDED) return;
    Widget* pTab = dynamic_cast<Widget*>(pSender);
    if (!pTab) return;
    if (pTab->getTag() == kStoryTaskElite) {
        // Leaves before chooseType, so an empty elite list keeps the current type, page and tab
        // colours.
        if (StoryBook::tasksOfType(kStoryTaskElite).empty()) return;
        chooseType(kStoryTaskElite);
        onNewestTask(kStoryTaskElite);
    } else if (pTab->getTag() == kStoryTaskMain) {
        chooseType(kStoryTaskMain);
        onNewestTask(kStoryTaskMain);
    }
}

void TaskView::onNewestTask(StoryTaskType type)
{
    // A null result, when there is no newest task, opens nothing.
    if (TaskConfig* pTask = StoryBook::newestTask(StoryBook::tasksOfType(type))) Singleton<Task>::instance()->openTaskDetailView(pTask, type);
}

void TaskView::onSelectTaskCallback(CCObject* pSender, TouchEventType eType)
{
    // Stands before the phase check, so the guide is notified on every touch event and not only on
    // release.
    GameNotify::postNotification(GuideEvent::TaskView_onSelectTaskCallback_Image_Item, nullptr, nullptr);
    if (eType != TOUCH_EVENT_ENDED) return;
    Widget* pSlot = dynamic_cast<Widget*>(pSender);
    // Reads back what the fill stored; an emptied slot gives null and the tap is ignored.
    TaskConfig* pTask = pSlot ? dynamic_cast<TaskConfig*>(pSlot->getUserObject()) : nullptr;
    if (pTask) Singleton<Task>::instance()->openTaskDetailView(pTask, m_eType);
}

void TaskView::setCompletionStatus(StoryTaskType type)
{
    StoryBook::showBadge(getTab(type), type);
}
