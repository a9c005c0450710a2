/*
 * Shows one story task at a time, with its text, rewards, progress and the one button its state
 * allows. Arrows, swipes and tabs choose a task and hand it to turnTo, which starts the panel's
 * page turn; setContent fills the page at the turn's midpoint. The current task therefore changes
 * only then, while the story type is set beforehand and decides which list the arrows and
 * neighbours come from. A claim goes from onReviceReward to the engine, and its result comes back
 * in getReward. The task lists are fetched anew for each use.
 */
#include "GameModule/GameTask/View/TaskDetailView.h"

#include <cmath>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "CoreUI/BoardRoutes.h"
#include "GameData/LanguageManager.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "GameGuider/GuideMark.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameTask/View/StoryBook.h"
#include "GameModule/GameTask/View/Task.h"
#include "GameModule/GameTask/View/TaskViewConstants.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/GainRewarAct.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "UIButton.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameModule/GameTask/TaskConstants.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Task/TaskContent.ExportJson";
}  // namespace GAME_UNITY_ID

const ccColor3B kErrorColor = {169, 255, 0};
// An anchor above 1 hangs the text below its position: at 1.1 a text 100 high begins 10 lower.
const CCPoint kContentAnchor(0, 1.1f);
const int kNormalStages = 0;
const int kEliteStages = 1;

// A colour or word of the content text; an empty one is logged and used as it is.
std::string textOf(const char* pszKey)
{
    const char* pszText = Singleton<LocalString>::instance()->getStringByKey(pszKey);
    std::string strText = pszText ? pszText : "";
    if (strText.empty()) CCLog("TaskDetailView: the text \"%s\" is empty", pszKey);
    return strText;
}

// Done and needed counts in brackets, such as "(3/5)".
std::string progressOf(TaskConfig* pTask)
{
    return "(" + std::to_string(pTask->getDoneNum()) + "/" + std::to_string(pTask->getMaxNum()) + ")";
}
}  // namespace

// The swipe check holds this view as its delegate, so it must be unregistered before the view is
// gone.
TaskDetailView::~TaskDetailView()
{
    StoryBook::dropSwipeCheck(m_pTouchCheck);
    CC_SAFE_RELEASE(m_pButtonSwitch);
}

// A false return makes the panel's keepView delete the view. The widgets are bound before anything
// below touches them, and a failed binding ends the set-up there.
bool TaskDetailView::init()
{
    if (!CCNode::init()) return false;
    m_pBgNode = StoryBook::addSceneBackground(this);
    m_pButtonSwitch = CCWidgetBoxSwitch::create();
    m_pButtonSwitch->retain();
    if (!initWidgetLayer(GAME_UNITY_ID::kLayout, this, initbuttoneventselector(TaskDetailView::initButtonEvents))) return false;
    if (!findWidgets()) return false;
    // Noted before the first bob moves the arrows; onExit puts them back here.
    m_leftArrowPosition = m_pBtnLeft->getPosition();
    m_rightArrowPosition = m_pBtnRight->getPosition();
    m_pAtlasCurrcount->setVisible(false);
    m_pAtlasCount->setVisible(false);
    // These three share one place on the page, and the switch shows one of them or none, as
    // stateContent decides.
    for (const char* pszButton : {"Btn_receive", "ButtonReplay", "ButtonGo"})
        m_pButtonSwitch->registerUIWidgetByName(pszButton, getRootUIWidget());
    m_pButtonSwitch->hideAllWidget();
    m_pPicture = ImageView::create();
    m_pIconImage->addChild(m_pPicture);
    // The tag carries the story type, and onSelectTab reads it back to learn which tab was
    // pressed.
    m_pMisstionImage->setTag(kStoryTaskMain);
    m_pAchieveImage->setTag(kStoryTaskElite);
    for (Widget* pTab : {m_pMisstionImage, m_pAchieveImage}) {
        pTab->addTouchEventListener(this, toucheventselector(TaskDetailView::onSelectTab));
        pTab->setTouchEnabled(true);
    }
    m_pBtnRevice->addTouchEventListener(this, toucheventselector(TaskDetailView::onReviceReward));
    for (Widget* pSlot : m_pReward) {
        pSlot->addTouchEventListener(this, toucheventselector(TaskDetailView::onSelectReward));
        // Slots stay shut until addRewardIcon puts goods in them.
        pSlot->setTouchEnabled(false);
    }
    m_pTouchCheck = StoryBook::makeSwipeCheck(m_pBgPanel, this);
    return true;
}

bool TaskDetailView::findWidgets()
{
    return bindWidgetTable(getRootUIWidget());
}

// The receive button is absent here because init gives it a touch listener of its own.
void TaskDetailView::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("Btn_back", this, uibuttoneventselector(TaskDetailView::onCloseCallBack));
    pLayer->registerButtonEvent("btn_left_0", this, uibuttoneventselector(TaskDetailView::handlePrePage));
    pLayer->registerButtonEvent("btn_right_0", this, uibuttoneventselector(TaskDetailView::handleNextPage));
    pLayer->registerButtonEvent("ButtonReplay", this, uibuttoneventselector(TaskDetailView::replayBtnHandle));
    pLayer->registerButtonEvent("ButtonGo", this, uibuttoneventselector(TaskDetailView::goBtnhandle));
}

void TaskDetailView::onEnter()
{
    Singleton<TaskManager>::instance()->m_taskListeners.addNotifyInterface(this);
    // Registered directly and not through enableSwipeCheck, which needs a running view: the node
    // counts as running only once the base class's onEnter has been through.
    if (m_pTouchCheck) m_pTouchCheck->setupCheck();
    CCAutoUILayer::onEnter();
    StoryBook::startArrowBob(m_pBtnLeft, m_pBtnRight);
    Widget* pTab = findWidget<Widget>(getRootUIWidget(), "Image_Tab");
    if (!pTab) CCLog("TaskDetailView: the layout %s has no \"Image_Tab\"; the guide is told of no node", GAME_UNITY_ID::kLayout);
    // The marker stands over the tab a press there selects.
    if (pTab) GuideMark::standForControlAt(pTab->getVirtualRenderer(), this);
    GameNotify::postNotification(GuideEvent::TaskView_onEnter_Image_Tab, pTab ? pTab->getVirtualRenderer() : nullptr,
                                 nullptr);
    GameNotify::postNotification(GuideEvent::TaskView_onEnter_BtnRevice, m_pBtnRevice->getVirtualRenderer(), nullptr);
}

// Undoes onEnter: the view leaves the engine's listeners and the touch check, and the arrows
// return to their places.
void TaskDetailView::onExit()
{
    // peekInstance can give null, and then there is no listener list left to leave.
    if (TaskManager* pTask = Singleton<TaskManager>::peekInstance()) pTask->m_taskListeners.removeNotifyInterface(this);
    if (m_pTouchCheck) m_pTouchCheck->closeCheck();
    CCAutoUILayer::onExit();
    StoryBook::stopArrowBob(m_pBtnLeft, m_leftArrowPosition, m_pBtnRight, m_rightArrowPosition);
    // Also cancels a page fade still under way, so its midpoint does not fill a page that has left
    // the stage.
    m_pBgPanel->stopAllActions();
}

// Touches only the slots that hold goods, so switching back on does not open empty slots or plain
// resource icons.
void TaskDetailView::setTouchEnable(bool bOn)
{
    for (int nSlot : m_touchableSlots) m_pReward[nSlot]->setTouchEnabled(bOn);
    StoryBook::enableSwipeCheck(m_pTouchCheck, this, bOn);
    Singleton<Task>::instance()->showGuide();
}

// Changes the type, the tabs and the badges but not the task on the page, so a caller follows it
// with a turn to a task of that type.
void TaskDetailView::showTaskType(StoryTaskType type)
{
    m_eType = type;
    if (type == kStoryTaskElite) {
        StoryBook::paintTabs(m_pAchieveImage, m_pTabAchText, m_pMisstionImage, m_pTabTaskText);
    } else {
        StoryBook::paintTabs(m_pMisstionImage, m_pTabTaskText, m_pAchieveImage, m_pTabAchText);
    }
    setCompletionStatus(kStoryTaskMain);
    setCompletionStatus(kStoryTaskElite);
}

void TaskDetailView::showTaskConfig(TaskConfig* pTask)
{
    Sound::play(TaskViewConstants::kTurnSound);
    // Hides what the page held before, so that it is not seen fading out when the book opens.
    // Actions run on a hidden node too, so the turn goes on, and fadeInAction shows the page
    // again.
    m_pBgPanel->setVisible(false);
    turnTo(pTask, true);
}

// CCCallFuncO retains the task, which keeps it alive until the midpoint hands it to setContent.
void TaskDetailView::turnTo(TaskConfig* pTask, bool bForward)
{
    Singleton<Task>::instance()->fadeOutAction(m_pBgPanel, CCCallFuncO::create(this, callfuncO_selector(TaskDetailView::setContent), pTask),
                          bForward);
}

// Runs at a turn's midpoint, and directly from getReward to refill the page. Anything but a task
// leaves the page as it was.
void TaskDetailView::setContent(CCObject* pObject)
{
    TaskConfig* pTask = dynamic_cast<TaskConfig*>(pObject);
    if (!pTask) return;
    // Set before the rest, because the page numbers and the arrows below are worked out from it.
    m_pCurrentTask = pTask;
    m_pLabTitle->setText(pTask->getName());
    m_pLabTitleLevel->setText("");
    m_pLabIntroduce->setText(pTask->getStory());
    m_pPicture->loadTexture((uiPath + "Task/" + pTask->getPicture() + ".png").c_str());
    m_pLabContent->setText(pTask->getDescribtion());
    showContentText(stateContent(pTask));
    showPageNumbers();
    setReward(pTask->getRewardId());
    checkLeftRightBtn();
}

// Builds the state's text and, as a side effect, chooses the button. The states are bits, tested
// from the last stage to the first, so the furthest one wins: a task both accepted and done gets
// the receive button and not the go button.
std::string TaskDetailView::stateContent(TaskConfig* pTask)
{
    const std::string strText = textOf("8_blueText") + pTask->getDescribtion();
    const int nState = pTask->getState();
    if (nState & TaskConfig::kStateDrawn) {
        // Only a drawn task with a dialogue group has something to replay.
        if (pTask->getDialogueGroup().empty()) {
            m_pButtonSwitch->hideAllWidget();
        } else {
            m_pButtonSwitch->switchToWidgetByName("ButtonReplay");
        }
        return strText + textOf("8_greedText") + textOf("8_complete");
    }
    if (nState & TaskConfig::kStateDone) {
        m_pButtonSwitch->switchToWidgetByName("Btn_receive");
        // The button carries the task it claims, and onReviceReward reads it from there.
        m_pBtnRevice->setUserObject(pTask);
        return strText + textOf("8_greedText") + progressOf(pTask);
    }
    if (nState & TaskConfig::kStateAccepted) {
        const bool bElite = m_eType == kStoryTaskElite;
        // An elite task offers no way to its stages while the map manager reports the first elite
        // position as not active.
        if (bElite && !Singleton<MapManager>::instance()->checkMinElitePosIdActive()) {
            m_pButtonSwitch->hideAllWidget();
        } else {
            m_pButtonSwitch->switchToWidgetByName("ButtonGo");
        }
        return strText + textOf("8_redText") + progressOf(pTask);
    }
    // A task in none of the three states has nothing to do and nothing to show but its description.
    m_pButtonSwitch->hideAllWidget();
    return strText;
}

// Swaps the label's plain text for a node parsed from the marked-up string, wrapped at the label's
// width. The earlier node is removed first, or texts would pile up and getContentText, which takes
// the first node, would return the old one.
void TaskDetailView::showContentText(const std::string& strText)
{
    m_pLabContent->removeAllNodes();
    CCNode* pText = m_parser.parseSymbolFromString(strText.c_str(), static_cast<int>(m_pLabContent->getSize().width),
                                                   nullptr, false);
    m_pLabContent->setText("");
    if (!pText) return;
    pText->setOpacity(0);
    pText->setAnchorPoint(kContentAnchor);
    // Lets the fade on this node reach the pieces of text inside it.
    pText->setCascadeOpacityEnabled(true);
    m_pLabContent->addNode(pText);
}

// Raises to full opacity what showContentText and addRewardIcon left at zero, for a page that was
// refilled without a turn.
void TaskDetailView::showFilledPage()
{
    if (CCNode* pText = getContentText()) pText->setOpacity(255);
    for (Widget* pSlot : m_pReward) {
        CCObject* pNode = nullptr;
        CCARRAY_FOREACH(pSlot->getNodes(), pNode) { static_cast<CCNode*>(pNode)->setOpacity(255); }
    }
}

// Null when the parser produced no node for the current text.
CCNode* TaskDetailView::getContentText() const
{
    CCArray* pNodes = m_pLabContent->getNodes();
    return pNodes && pNodes->count() > 0 ? static_cast<CCNode*>(pNodes->objectAtIndex(0)) : nullptr;
}

void TaskDetailView::showPageNumbers()
{
    const std::vector<TaskConfig*> type1 = StoryBook::tasksOfType(kStoryTaskMain);
    const std::vector<TaskConfig*> type2 = StoryBook::tasksOfType(kStoryTaskElite);
    StoryBook::showPageNumbers(m_pAtlasCurrcount, m_pAtlasCount, StoryBook::detailPageNumber(m_pCurrentTask, type1, type2),
                               StoryBook::totalPages(static_cast<int>(type1.size()), static_cast<int>(type2.size())));
}

// A task that is not in the list of the current type is passed on as index 0 of 0, which shuts
// both arrows.
void TaskDetailView::checkLeftRightBtn()
{
    const std::vector<TaskConfig*> tasks = StoryBook::tasksOfType(m_eType);
    const int nIndex = StoryBook::indexOf(tasks, m_pCurrentTask);
    StoryBook::enableArrows(m_pBtnLeft, m_pBtnRight, nIndex < 0 ? 0 : nIndex,
                            nIndex < 0 ? 0 : static_cast<int>(tasks.size()));
}

// In a list of three, index 2 has no next and index 0 no previous; both give null, as does a task
// not found in the current type's list.
TaskConfig* TaskDetailView::findNextMisstionTask(TaskConfig* pTask, bool bNext)
{
    const std::vector<TaskConfig*> tasks = StoryBook::tasksOfType(m_eType);
    const int nIndex = StoryBook::indexOf(tasks, pTask);
    if (nIndex < 0) return nullptr;
    const int nNeighbour = nIndex + (bNext ? 1 : -1);
    if (nNeighbour < 0 || nNeighbour >= static_cast<int>(tasks.size())) return nullptr;
    return tasks[nNeighbour];
}

// At either end of the list there is no neighbour, and the page stays as it is.
void TaskDetailView::changeTask(bool bNext)
{
    if (TaskConfig* pNeighbour = findNextMisstionTask(m_pCurrentTask, bNext)) turnTo(pNeighbour, bNext);
}

void TaskDetailView::handlePrePage(Button*)
{
    Sound::play(TaskViewConstants::kTurnSound);
    changeTask(false);
}

void TaskDetailView::handleNextPage(Button*)
{
    Sound::play(TaskViewConstants::kTurnSound);
    changeTask(true);
}

// A swipe counts only if it starts on the page; where it ends does not matter.
void TaskDetailView::onTouchCheck(RectTouchCheck*, bool bInside, const CCPoint& location)
{
    if (!bInside) return;
    m_bTouchBegan = true;
    m_touchStart = location;
}

void TaskDetailView::onTouchEnd(RectTouchCheck*, bool, const CCPoint& location)
{
    // Only the sideways distance counts, and it must exceed 50: a touch from x 300 to x 240 moves
    // 60 to the left and turns to the next task, while one from 300 to 250 does nothing.
    const bool bSwipe = m_bTouchBegan && std::fabs(location.x - m_touchStart.x) > StoryBook::kSwipeDistance;
    // Cleared after each touch, so an end without a start on the page cannot turn it.
    m_bTouchBegan = false;
    if (bSwipe) changeTask(location.x < m_touchStart.x);
}

void TaskDetailView::onSelectTab(CCObject* pSender, TouchEventType eType)
{
    Sound::play(TaskViewConstants::kTurnSound);
    if (eType != TOUCH_EVENT_ENDED) return;
    Widget* pTab = dynamic_cast<Widget*>(pSender);
    if (!pTab) return;
    if (pTab->getTag() == kStoryTaskElite) {
        GameNotify::postNotification(GuideEvent::TaskDetailView_onSelectTab_Image_Tab, nullptr, nullptr);
        onNewestTask(kStoryTaskElite);
    } else if (pTab->getTag() == kStoryTaskMain) {
        onNewestTask(kStoryTaskMain);
    }
}

void TaskDetailView::onNewestTask(StoryTaskType type)
{
    TaskConfig* pTask = StoryBook::newestTask(StoryBook::tasksOfType(type));
    // A type without tasks, or one whose newest task is already shown, leaves tabs and page
    // unchanged.
    if (!pTask || pTask == m_pCurrentTask) return;
    // The book turns forwards towards a higher or equal task id and backwards towards a lower one;
    // with no current task it turns forwards.
    const bool bForward = !m_pCurrentTask || pTask->getTaskId() >= m_pCurrentTask->getTaskId();
    // Must precede the turn, as setContent fills button and arrows by the type.
    showTaskType(type);
    turnTo(pTask, bForward);
}

void TaskDetailView::onReviceReward(CCObject*, TouchEventType eType)
{
    if (eType != TOUCH_EVENT_ENDED) return;
    GameNotify::postNotification(GuideEvent::TaskDetailView_onReviceReward_BtnRevice, m_pBtnRevice->getVirtualRenderer(),
                                 nullptr);
    TaskConfig* pTask = dynamic_cast<TaskConfig*>(m_pBtnRevice->getUserObject());
    if (!pTask) return;
    TaskManager* pEngine = Singleton<TaskManager>::instance();
    // The engine keeps this copy while the request is out, since the page may show other rewards
    // by the time getReward presents them.
    pEngine->getTaskCRewardVo() = m_rewards;
    pEngine->reqReceiveReward(pTask->getTaskId());
}

// A result of 0 means the reward was drawn. The task is then marked and its page refilled before
// the turn to the next task. Any other result shows an error tip, leaves the task's state alone
// and ends before the reward display.
void TaskDetailView::getReward(int nResult)
{
    if (nResult != 0) {
        Singleton<TipsManager>::instance()->showTipsFromClientByContent(textOf("8_error").c_str(), kErrorColor);
    } else if (m_pCurrentTask) {
        // Set locally, so that the refill below and the badge counts after it already see the task
        // as drawn.
        m_pCurrentTask->setState(TaskConstants::kStateRewarded);
        TaskConfig* pNext = findNextMisstionTask(m_pCurrentTask, true);
        setContent(m_pCurrentTask);
        if (pNext) {
            changeTask(true);
        } else {
            // No turn follows for the last task of its type: its refilled page shows at once.
            showFilledPage();
        }
    }
    setCompletionStatus(kStoryTaskMain);
    setCompletionStatus(kStoryTaskElite);
    // The main screen's tip goes out only when the engine finds no further reward to draw; this
    // method never turns it on.
    if (!Singleton<TaskManager>::instance()->checkTaskReward())
        Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipStoryTask, false);
    if (nResult != 0) return;
    GainRewarAct* pAct = GainRewarAct::create();
    pAct->init();
    // Shows the list stored at the time of the claim, not m_rewards, which a refill has rebuilt by
    // now.
    pAct->setRewardInfo(std::vector<CRewardVo>(Singleton<TaskManager>::instance()->getTaskCRewardVo()));
    pAct->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

// The story type decides whether the map is entered at its normal or its elite stages.
void TaskDetailView::goBtnhandle(Button*)
{
    Sound::playClick();
    if (m_eType == kStoryTaskElite) Singleton<MapManager>::instance()->reqSendPlayerEnter(false, kEliteStages);
    if (m_eType == kStoryTaskMain) Singleton<MapManager>::instance()->reqSendPlayerEnter(false, kNormalStages);
}

void TaskDetailView::replayBtnHandle(Button*)
{
    if (!m_pCurrentTask) return;
    BoardRoutes::open(routes::StoryReplay{m_pCurrentTask->getDialogueGroup(), nullptr});
}

// The goods come from the slot's user object, and their type picks the card. A slot without goods,
// or goods without a record, does nothing.
void TaskDetailView::onSelectReward(CCObject* pSender, TouchEventType eType)
{
    if (eType != TOUCH_EVENT_ENDED) return;
    Widget* pSlot = dynamic_cast<Widget*>(pSender);
    Goods* pGoods = pSlot ? dynamic_cast<Goods*>(pSlot->getUserObject()) : nullptr;
    if (!pGoods || !pGoods->getGoodsVo()) return;
    Sound::playClick();
    const int nType = pGoods->getGoodsVo()->getGoodsType();
    if (nType == kGoodsTypeEquip) BoardRoutes::open(routes::GoodsCard{GoodsCardPage::kEquipCard, pGoods});
    if (nType == kGoodsTypeItem) BoardRoutes::open(routes::GoodsCard{GoodsCardPage::kItemCard, pGoods});
}

void TaskDetailView::onCloseCallBack(Button*)
{
    // Passes the current type, so the list opens on the tab the reader came from.
    Singleton<Task>::instance()->openTaskView(m_eType);
}

void TaskDetailView::setCompletionStatus(StoryTaskType type)
{
    StoryBook::showBadge(getTab(type), type);
}

// Refreshes only the badge of the type on show and ignores the argument; the page's text and
// button stay as they are until the next fill.
void TaskDetailView::backTaskUpdate(int)
{
    setCompletionStatus(m_eType);
}
