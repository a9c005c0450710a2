/*
 * Runs the story book panel: it keeps a list view and a detail view from scene load to unload and
 * puts one of them at a time in the content layer. A page turn begins in fadeOutAction, whose
 * fades each report to fadeOverCallback, where the node's tag tells what has ended. The end of the
 * page's own fade runs the midpoint, which refills the page, and starts the book armature. When
 * the book's movement completes, overBookArmaure starts fadeInAction. Without the armature the
 * fade-in follows the midpoint directly.
 */
#include "GameModule/GameTask/View/Task.h"

#include <string>
#include <vector>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/RetainInto.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/View/StoryBook.h"
#include "GameModule/GameTask/View/TaskDetailView.h"
#include "GameModule/GameTask/View/TaskFades.h"
#include "GameModule/GameTask/View/TaskView.h"
#include "GameModule/GameTask/View/TaskViewConstants.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "UIButton.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const char* const kModuleName = "BannedBook";
const char* const kBookName = "book";
const char* const kForwards = "animation";
const char* const kBackwards = "animation1";
const int kBookZOrder = 10;
const float kBookRise = 30.0f;
const float kWidgetFadeOut = 0.4f;
// Must stay longer than kWidgetFadeOut: the page's fade triggers the midpoint, and by then the
// widgets' shorter fades have ended.
const float kPageFadeOut = 0.45f;
const float kWidgetFadeIn = 0.5f;

// Loading and unloading the armature data must name the same file, so both take the path from
// here.
std::string bookFile()
{
    return uiPath + "Task/books/book" + ejExtension;
}

// A view made per the engine's pattern and kept; null (and freed) when its layout is damaged.
template <class View>
View* keepView()
{
    View* pView = new View();
    if (!pView->init()) {
        delete pView;
        return nullptr;
    }
    // Autorelease hands off the reference from new, and retain adds the one the panel owns until
    // releaseViews. The views therefore survive being taken out of the content layer.
    pView->autorelease();
    pView->retain();
    return pView;
}

// CCCallFuncN passes on the node that ran the sequence, so one callback serves all the fades and
// tells them apart by the node's tag.
CCAction* fadeThenReport(CCActionInterval* pFade, Task* pPanel)
{
    return CCSequence::create(pFade, CCCallFuncN::create(pPanel, callfuncN_selector(Task::fadeOverCallback)), nullptr);
}
}  // namespace

// After an unload releaseViews finds its pointers null and has nothing left to do. The midpoint is
// released apart, as releaseViews leaves it alone.
Task::~Task()
{
    releaseViews();
    CC_SAFE_RELEASE(m_pMidpoint);
}

// Widgets keep plain nodes added with addNode in a list apart from their child widgets, so both
// lists are walked. The page itself is not visited, and neither are the extra nodes of a
// grandchild: whatever should fade must sit within these levels.
template <class Visit>
void Task::forEachFadedNode(CCNode* pPage, Visit visit)
{
    CCArray* pChildren = pPage->getChildren();
    if (!pChildren) return;
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(pChildren, pObject)
    {
        CCNode* pChild = static_cast<CCNode*>(pObject);
        visit(pChild);
        CCObject* pInner = nullptr;
        if (CCArray* pGrandChildren = pChild->getChildren()) {
            CCARRAY_FOREACH(pGrandChildren, pInner) { visit(static_cast<CCNode*>(pInner)); }
        }
        Widget* pWidget = dynamic_cast<Widget*>(pChild);
        if (!pWidget || !pWidget->getNodes()) continue;
        CCARRAY_FOREACH(pWidget->getNodes(), pInner) { visit(static_cast<CCNode*>(pInner)); }
    }
}

// Views and book are created only where the pointer is null, so a second load without an unload
// keeps the first ones. A failed view stays null, and the code that opens it checks for that.
void Task::onSceneLoad()
{
    if (!m_pTaskView) m_pTaskView = keepView<TaskView>();
    if (!m_pDetailView) m_pDetailView = keepView<TaskDetailView>();
    CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(bookFile().c_str());
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile((uiPath + "Task/books/book0.plist").c_str());
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile((uiPath + "Task/Task0.plist").c_str());
    if (!m_pBook) {
        m_pBook = CCArmature::create(kBookName);
        if (m_pBook) {
            m_pBook->retain();
            m_pBook->setVisible(false);
            m_pBook->setAnchorPoint(ccp(0, 0.5f));
            const CCSize size = WinEnv::worldWinSize();
            m_pBook->setPosition(ccp(size.width * 0.5f, size.height * 0.5f + kBookRise));
            m_pBook->getAnimation()->setMovementEventCallFunc(this, movementEvent_selector(Task::overBookArmaure));
            // The book goes in the top layer and not in the content layer, so clearContent does
            // not take it away when the pages change.
            getTopLayer()->addChild(m_pBook, kBookZOrder);
        } else {
            CCLog("Task: the armature \"%s\" of %s is missing; pages turn without the book", kBookName,
                  bookFile().c_str());
        }
    }
    FramePanel::onSceneLoad();
}

void Task::onSceneUnload()
{
    // Empties the layer before the panel drops its own references, so no view is still on the
    // stage when it is released.
    getUIRootLayer()->removeAllChildren();
    releaseViews();
    CCArmatureDataManager::sharedArmatureDataManager()->removeArmatureFileInfo(bookFile().c_str());
    FramePanel::onSceneUnload();
}

// The movement callback is cleared before the book is let go, so a book still held elsewhere
// cannot call a dead panel. The turning page is not owned, belongs to a view, and is only
// forgotten.
void Task::releaseViews()
{
    CC_SAFE_RELEASE_NULL(m_pTaskView);
    CC_SAFE_RELEASE_NULL(m_pDetailView);
    if (m_pBook) {
        m_pBook->getAnimation()->setMovementEventCallFunc(nullptr, nullptr);
        m_pBook->removeFromParent();
    }
    CC_SAFE_RELEASE_NULL(m_pBook);
    m_pTurningPage = nullptr;
}

void Task::clearContent()
{
    getUIRootLayer()->removeAllChildren();
}

// The type is set before the task because filling the page reads it, for the arrows and for the
// button shown. The task itself arrives through a page turn and is not on the page when this
// returns.
void Task::showDetailPage(TaskConfig* pTask, StoryTaskType type)
{
    clearContent();
    if (m_pDetailView) {
        getUIRootLayer()->addChild(m_pDetailView);
        m_pDetailView->showTaskType(type);
        m_pDetailView->showTaskConfig(pTask);
    }
    setModeuleName(kModuleName);
    displayModuleName();
}

// Picks the first page in this order: the target task, the first waiting main task, the first
// waiting elite task, the last main task, the main list. An elite task is thus opened only when no
// main task waits.
void Task::onOpen()
{
    if (m_pTargetTask) {
        showDetailPage(m_pTargetTask, kStoryTaskMain);
        // The target serves a single opening; the next one chooses for itself unless a new target
        // is set.
        m_pTargetTask = nullptr;
        FramePanel::onOpen();
        return;
    }
    const std::vector<TaskConfig*> main = StoryBook::tasksOfType(kStoryTaskMain);
    if (TaskConfig* pWaiting = StoryBook::firstWaiting(main)) {
        showDetailPage(pWaiting, kStoryTaskMain);
    } else if (TaskConfig* pElite = StoryBook::firstWaiting(StoryBook::tasksOfType(kStoryTaskElite))) {
        showDetailPage(pElite, kStoryTaskElite);
    } else if (!main.empty()) {
        showDetailPage(main.back(), kStoryTaskMain);
    } else {
        // Nothing to show on a detail page: the book opens on its list.
        openTaskView(kStoryTaskMain);
    }
    FramePanel::onOpen();
}

void Task::onClose()
{
    m_pTargetTask = nullptr;
    clearContent();
    FramePanel::onClose();
    // CCCallFunc retains its target, so keeping the last midpoint would also keep the view it
    // calls.
    CC_SAFE_RELEASE_NULL(m_pMidpoint);
}

void Task::setViewsTouchEnabled(bool bEnabled)
{
    if (m_pDetailView) m_pDetailView->setTouchEnable(bEnabled);
}

void Task::openTaskDetailView(TaskConfig* pTask, StoryTaskType type)
{
    showDetailPage(pTask, type);
}

void Task::openTaskView(StoryTaskType type)
{
    clearContent();
    if (m_pTaskView) {
        getUIRootLayer()->addChild(m_pTaskView);
        m_pTaskView->hideContents();
        m_pTaskView->showDirByTaskType(type);
        if (type == kStoryTaskElite) m_pTaskView->backTaskView(true);
        if (type == kStoryTaskMain) m_pTaskView->backTaskView(false);
    }
    setModeuleName(kModuleName);
    displayModuleName();
}

// The page's contents change only when the midpoint runs, after the fade, so the caller must not
// count on them at return. A null page starts no turn and its midpoint never runs. The tags of the
// faded nodes are overwritten and not put back.
void Task::fadeOutAction(CCNode* pPage, CCCallFunc* pMidpoint, bool bForward)
{
    if (!pPage) return;
    m_bForward = bForward;
    retainInto(m_pMidpoint, pMidpoint);
    m_pTurningPage = pPage;
    forEachFadedNode(pPage, [this](CCNode* pNode) {
        pNode->runAction(fadeThenReport(CCFadeOutExt::create(kWidgetFadeOut), this));
        pNode->setTag(kTagFadingOut);
    });
    pPage->setTag(kTagTurningPage);
    pPage->runAction(fadeThenReport(CCFadeOutExt::create(kPageFadeOut), this));
}

void Task::fadeInAction(CCNode* pPage)
{
    // showTaskConfig hides the page before its turn; this is where it comes back.
    pPage->setVisible(true);
    forEachFadedNode(pPage, [this](CCNode* pNode) {
        // The midpoint may have added new nodes or changed old ones, so every faded node starts
        // from zero whatever its opacity was.
        pNode->setOpacity(0);
        pNode->setTag(kTagFadingIn);
        pNode->runAction(fadeThenReport(CCFadeInExt::create(kWidgetFadeIn), this));
    });
}

// Widget fades end by pinning the exact opacity. The page's fade carries the turn on: midpoint
// first, so that the new contents are in place before the book or the fade-in starts.
void Task::fadeOverCallback(CCNode* pNode)
{
    switch (pNode->getTag()) {
    case kTagFadingIn: pNode->setOpacity(255); break;
    case kTagFadingOut: pNode->setOpacity(0); break;
    case kTagTurningPage: {
        // The midpoint may start another turn: hold the callback while it runs.
        CCCallFunc* pMidpoint = m_pMidpoint;
        CC_SAFE_RETAIN(pMidpoint);
        if (pMidpoint) pMidpoint->execute();
        CC_SAFE_RELEASE(pMidpoint);
        Sound::play(TaskViewConstants::kTurnSound);
        if (m_pBook) {
            m_pBook->setVisible(true);
            m_pBook->getAnimation()->play(m_bForward ? kForwards : kBackwards);
        } else if (m_pTurningPage) {
            fadeInAction(m_pTurningPage);
        }
        break;
    }
    default: break;
    }
}

void Task::overBookArmaure(CCArmature*, MovementEventType eType, const char*)
{
    // The start of the movement is reported here too and must not end the turn; only its
    // completion does.
    if (eType != COMPLETE) return;
    if (m_pBook) m_pBook->setVisible(false);
    if (m_pTurningPage) fadeInAction(m_pTurningPage);
}

// The notification goes out even without a close button, then with a null node.
void Task::showGuide()
{
    CCNode* pCross = m_pCrossBtn ? m_pCrossBtn->getVirtualRenderer() : nullptr;
    GameNotify::postNotification(GuideEvent::Task_showGuide_CloseUIButton, pCross, nullptr);
}
