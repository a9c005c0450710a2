/*
 * Takes the game from one scene to another by way of a loading screen. changeToScene notes both
 * ends and makes this the running scene, onDidEnter queues the unloading and loading tasks, and a
 * timer starts them a second later. The set then reports back through the task callbacks, which
 * the base leaves empty and SceneNormalTrs turns into bar animations. The change to the target
 * hangs on the end of the last animation, not on the last task itself.
 */
#include "GameScene/SceneSwitchLoad.h"
#include "CCLogDetail.h"

#include "Common/Units/RandomSource.h"
#include "Common/Units/RetainInto.h"
#include "CoreController/GameController.h"
#include "GameLoadTask/ModuleLoadTask.h"
#include "GameScene/SceneBackground.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

// Seconds between entering the screen and starting the tasks, which lets the screen be drawn
// before they take up frames.
const float kTaskStartDelay = 1.0f;

}  // namespace

SceneTransition::SceneTransition()
{
    m_pLayoutLayer = CCAutoUILayer::create("Loading2/SceneSwitchLoad.ExportJson");
    m_pContentNode->addChild(m_pLayoutLayer);
    Widget* pRoot = m_pLayoutLayer->getRootUIWidget();
    m_pPercent = bindWidget<LabelAtlas>(pRoot, "progress_text");
    m_pProgress_bg_one = findWidget<Widget>(pRoot, "progress_bg_1");
    m_pProgress_bg_two = findWidget<Widget>(pRoot, "progress_bg_2");
    m_pProgress_bg_three = findWidget<Widget>(pRoot, "progress_bg_3");
    m_pRandomTips = bindWidget<Label>(pRoot, "txtTips");
    m_pProgress_bg_one_right = findWidget<Widget>(pRoot, "progress_bg_1_right");

    setPercentText("0");
    setBarScaleX(m_pProgress_bg_two, 0);
    setBarScaleX(m_pProgress_bg_three, 0);
    // The scale that carries bar one to the screen's right edge: an edge at 960 and a bar 480 wide
    // give 2. A missing bar or one without width leaves the scale at 1 and avoids a division by
    // zero.
    if (m_pProgress_bg_one && m_pProgress_bg_one->getSize().width > 0)
        m_fFullScale = WinEnv::screenWinRect().rightBottom().x / m_pProgress_bg_one->getSize().width;
    setBarScaleX(m_pProgress_bg_one, m_fFullScale);
}

SceneTransition::~SceneTransition()
{
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(SceneTransition::onDelayTimeStart), this);
    CC_SAFE_RELEASE(m_pPendingSet);
    CC_SAFE_RELEASE(m_pExtraTask);
    // The bars' animations call back into this scene: they end with it.
    m_pContentNode->removeFromParentAndCleanup(true);
    // Removing a node that has no parent does nothing, so a content node that is not attached
    // needs its own cleanup to stop its actions.
    m_pContentNode->cleanup();
}

// The running scene must be read before changeScene, which puts this one in its place. Both scenes
// are kept as plain pointers and have to outlive the switch.
void SceneTransition::changeToScene(IGameScene* pTarget, CCTask* pExtraTask)
{
    GameController* pGame = Singleton<GameController>::instance();
    m_pOldScene = pGame->getRunScene();
    m_pTargetScene = pTarget;
    retainInto(m_pExtraTask, pExtraTask);
    pGame->changeScene(this);
}

// Stands in for the base method without calling it: the content joins the board controller's tree,
// but no touch model or face is installed while loading.
void SceneTransition::onDidEnter()
{
    Singleton<UIController>::instance()->joinToRootNode(m_pContentNode);
    m_bShown = true;

    m_pBackground = createSceneBackground("loading/loading.plist", "loading", ".png");
    if (m_pBackground) {
        m_pBackground->setPosition(WinEnv::screenWinRect().center());
        m_pContentNode->addChild(m_pBackground, -1);
    }

    // The order of adding matters: the old scene and its boards go first, then the clearing and
    // the extra task, and the target's boards come before the target itself. Clearing any later
    // would come after the new scene's loading.
    CCTaskSet* pSet = CCTaskSet::create();
    setPercentText("0");
    if (m_pOldScene) {
        pSet->addLoadTask(SceneUnLoaddTask::create(m_pOldScene));
        if (!m_pOldScene->getBoards().empty()) pSet->addLoadTask(UIBoardUnLoaddTask::create(m_pOldScene->getBoards()));
    }
    pSet->addLoadTask(ClearResourceTask::create());
    // This task and the target's own load task may be null and are passed on unchecked, which
    // leaves null to addLoadTask.
    pSet->addLoadTask(m_pExtraTask);
    if (m_pTargetScene) {
        if (!m_pTargetScene->getBoards().empty())
            pSet->addLoadTask(UIBoardLoaddTask::create(m_pTargetScene->getBoards()));
        pSet->addLoadTask(SceneLoaddTask::create(m_pTargetScene));
        pSet->addLoadTask(m_pTargetScene->getLoadTask());
    }

    // The reference keeps the set alive until the timer fires, and a set still waiting from an
    // earlier entry is dropped for it.
    pSet->retain();
    CC_SAFE_RELEASE(m_pPendingSet);
    m_pPendingSet = pSet;
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
        schedule_selector(SceneTransition::onDelayTimeStart), this, kTaskStartDelay, false);

    if (m_pRandomTips) m_pRandomTips->setText(Singleton<TipsManager>::instance()->getRandomTipsContentForLoading());
}

// The timer would repeat, so it is removed on its first call. The member is emptied before
// startTask, so that an exit during that call cannot release the set a second time.
void SceneTransition::onDelayTimeStart(float)
{
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(SceneTransition::onDelayTimeStart), this);
    CCTaskSet* pSet = m_pPendingSet;
    m_pPendingSet = nullptr;
    if (!pSet) return;
    pSet->startTask(this);
    pSet->release();
}

void SceneTransition::onDidExit()
{
    m_bShown = false;
    // Leaving before the tasks started cancels them.
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(SceneTransition::onDelayTimeStart), this);
    CC_SAFE_RELEASE_NULL(m_pPendingSet);

    // Each entry creates a new background, so the old one must go or they would pile up under the
    // content node.
    if (m_pBackground) {
        m_pBackground->removeFromParent();
        m_pBackground = nullptr;
    }
    UIController* pCtrl = Singleton<UIController>::instance();
    pCtrl->changeControlModel(nullptr);
    pCtrl->setInterFace(nullptr);
    pCtrl->exitRootNode(m_pContentNode);
    // Left before its end (a relogin from the loading screen): the bars' animation would go on when the
    // next switch shows them again and end that switch early.
    m_pContentNode->stopAllActions();
    for (Widget* pBar : {m_pProgress_bg_one, m_pProgress_bg_two, m_pProgress_bg_three})
        if (pBar) pBar->stopAllActions();
    resetBars();
}

void SceneTransition::onTaskStart(CCTask*) {}

void SceneTransition::onNextTaskStart(CCTask*) {}

void SceneTransition::onTaskPercentage(float) {}

void SceneTransition::onTaskComplete(CCTask*) {}

void SceneTransition::onPercentageAnimateEnd() {}

void SceneTransition::resetBars()
{
    setBarScaleX(m_pProgress_bg_three, 0);
    setBarScaleX(m_pProgress_bg_two, 0);
    setBarScaleX(m_pProgress_bg_one, m_fFullScale);
}

void SceneTransition::setPercentText(const char* pszText)
{
    if (m_pPercent) m_pPercent->setStringValue(pszText);
}

void SceneTransition::setBarScaleX(Widget* pBar, float fScale)
{
    if (pBar) pBar->setScaleX(fScale);
}

// Both counters are static and carry over from one switch to the next.
int SceneNormalTrs::s_nProgressCount = 0;
int SceneNormalTrs::s_nPercentStepCount = 0;

void SceneNormalTrs::resetCounters()
{
    s_nProgressCount = 0;
    s_nPercentStepCount = 0;
}

void SceneNormalTrs::onTaskStart(CCTask*)
{
    if (!m_bShown) return;
    resetBars();
    setPercentText("0");
}

void SceneNormalTrs::onNextTaskStart(CCTask*) {}

// The reported value is not used: the first report starts the whole climb and later ones only
// raise the count. The bars stop at 0.2, 0.4, 0.6 and 0.8 of full scale, leaving the last fifth to
// onTaskComplete.
void SceneNormalTrs::onTaskPercentage(float)
{
    if (!m_bShown) return;
    ++s_nProgressCount;
    if (s_nProgressCount != 1 || !m_pProgress_bg_three || !m_pProgress_bg_two) return;
    const float f = m_fFullScale;
    CCArray* pThree = CCArray::create();
    CCArray* pTwo = CCArray::create();
    for (int i = 1; i <= 4; ++i) {
        if (i > 1) {
            pThree->addObject(CCDelayTime::create(0.25f));
            pTwo->addObject(CCDelayTime::create(0.25f));
        }
        pThree->addObject(CCScaleTo::create(0.25f, 0.2f * i * f, 1.0f));
        pThree->addObject(CCCallFunc::create(this, callfunc_selector(SceneNormalTrs::setPercentNum)));
        // Shorter steps with the same pauses let bar two run ahead: it reaches its last stop after
        // 1.55 seconds, bar three after 1.75.
        pTwo->addObject(CCScaleTo::create(0.2f, 0.2f * i * f, 1.0f));
    }
    m_pProgress_bg_three->runAction(CCSequence::create(pThree));
    m_pProgress_bg_two->runAction(CCSequence::create(pTwo));
}

void SceneNormalTrs::setPercentNum()
{
    if (s_nPercentStepCount == 4) s_nPercentStepCount = 0;
    ++s_nPercentStepCount;
    cocos2d::CCLogDetail("numberCount = %d", s_nPercentStepCount);
    // r lies in (-1, 0]: up to 5 below the step's round number.
    const double r = -RandomSource::get()->nextUnit();
    // Step 3 with r = -0.5 gives 60 - 2.5 = 57.5, shown as 57. The steps' ranges, 15 to 20, 35 to
    // 40 and so on, do not overlap, so the number rises from step 1 to step 4.
    const int nPercent = static_cast<int>(s_nPercentStepCount * 0.2 * 100 + r * 5);
    cocos2d::CCLogDetail("percentNumber = %d", nPercent);
    setPercentText(std::to_string(nPercent).c_str());
}

void SceneNormalTrs::setHundredPercent()
{
    setPercentText("100");
}

// The 2.5 second wait outlasts the 1.75 second climb even if that has only just begun, so two
// scalings never pull at one bar. "100" appears after 2.75 seconds and the scene changes after 3,
// which leaves it readable for a quarter of a second.
void SceneNormalTrs::onTaskComplete(CCTask*)
{
    if (!m_bShown) return;
    s_nProgressCount = 0;
    setBarScaleX(m_pProgress_bg_one, m_fFullScale);
    if (!m_pProgress_bg_two || !m_pProgress_bg_three) {
        // Without bars there is nothing to watch: switch after the same time.
        m_pContentNode->runAction(CCSequence::create(
            CCDelayTime::create(3.0f), CCCallFunc::create(this, callfunc_selector(SceneNormalTrs::onPercentageAnimateEnd)),
            NULL));
        return;
    }
    m_pProgress_bg_two->runAction(CCSequence::create(
        CCDelayTime::create(2.5f), CCScaleTo::create(0.25f, m_fFullScale, 1.0f),
        CCCallFunc::create(this, callfunc_selector(SceneNormalTrs::setHundredPercent)), NULL));
    m_pProgress_bg_three->runAction(CCSequence::create(
        CCDelayTime::create(2.5f), CCScaleTo::create(0.2f, m_fFullScale, 1.0f), CCDelayTime::create(0.3f),
        CCCallFunc::create(this, callfunc_selector(SceneNormalTrs::onPercentageAnimateEnd)), NULL));
}

// The member is cleared before the change, so this scene no longer points at the target once that
// is running. The extra task is let go only here or in the destructor, since the set has finished
// with it by now.
void SceneNormalTrs::onPercentageAnimateEnd()
{
    IGameScene* pTarget = m_pTargetScene;
    m_pTargetScene = nullptr;
    Singleton<GameController>::instance()->changeScene(pTarget);
    CC_SAFE_RELEASE_NULL(m_pExtraTask);
    CCTextureCache::sharedTextureCache()->dumpCachedTextureInfo();
}
