/*
 * Drives the game from mainLoop(), which either draws a frame, tears the scenes down after end(),
 * or idles while stopped, and then empties the autorelease pool. Scene changes are queued in
 * m_pNextScene and carried out by setNextScene() between the scheduler tick and the visit, so a
 * scene is not swapped out while drawing. The director holds a reference on its view, scheduler,
 * action manager, touch dispatcher and both scenes. Requests such as end() and stopAnimation()
 * just set flags that the next mainLoop() reads.
 */
#include "CCDirector.h"

#include "CCActionManager.h"
#include "CCAutoreleasePool.h"
#include "CCEGLView.h"
#include "CCScene.h"
#include "CCSceneVisit.h"
#include "CCScheduler.h"
#include "CCSingletonRegistry.h"
#include "CCTime.h"
#include "CCTouchDispatcher.h"

NS_CC_BEGIN

namespace {

CCDirector* s_pSharedDirector = NULL;
// While this is true, drawScene() skips its own visit of the running scene but still ticks and
// changes scenes.
bool s_bSceneVisitedByScreen = false;

}  // namespace

void ccSetSceneVisitedByScreen(bool visited)
{
    s_bSceneVisitedByScreen = visited;
}

bool ccIsSceneVisitedByScreen()
{
    return s_bSceneVisitedByScreen;
}

CCDirector* CCDirector::sharedDirector()
{
    if (!s_pSharedDirector) {
        // The pointer is set before init() runs, so a call to sharedDirector() from inside init()
        // gets this object instead of building a second one.
        s_pSharedDirector = new CCDirector();
        registerSingletonPurge("CCDirector", kCCPurgeOrderDirector, &CCDirector::purgeDirector);
        s_pSharedDirector->init();
    }
    return s_pSharedDirector;
}

void CCDirector::purgeDirector()
{
    if (!s_pSharedDirector) return;
    CCDirector* pDirector = s_pSharedDirector;
    // Scenes go while the shared pointer is still set, so exit and cleanup code that calls
    // sharedDirector() reaches this director and does not create a new one.
    pDirector->releaseScenes();
    s_pSharedDirector = NULL;
    pDirector->release();
}

CCDirector::CCDirector()
    : m_pobOpenGLView(NULL),
      m_pScheduler(NULL),
      m_pActionManager(NULL),
      m_pTouchDispatcher(NULL),
      m_pRunningScene(NULL),
      m_pNextScene(NULL),
      m_bSendCleanupToScene(false),
      m_dAnimationInterval(1.0 / 60),
      m_fFixedDeltaTime(0),
      m_fDeltaTime(0),
      m_dLastUpdate(0),
      m_bNextDeltaTimeZero(true),
      m_bPaused(false),
      m_bInvalid(false),
      m_bPurgeDirectorInNextLoop(false),
      m_bEnded(false),
      m_bDisplayStats(false),
      m_uTotalFrames(0)
{
}

bool CCDirector::init()
{
    // Built before any node exists, since every node captures the scheduler and action manager.
    m_pScheduler = new CCScheduler();
    m_pActionManager = new CCActionManager();
    // Actions advance through the scheduler's tick, so pausing the director stops them too.
    m_pScheduler->scheduleUpdateForTarget(m_pActionManager, kCCPrioritySystem, false);
    m_pTouchDispatcher = new CCTouchDispatcher();
    m_pTouchDispatcher->init();
    m_dLastUpdate = CCTime::monotonic();
    return true;
}

CCDirector::~CCDirector()
{
    CC_SAFE_RELEASE(m_pRunningScene);
    CC_SAFE_RELEASE(m_pNextScene);
    CC_SAFE_RELEASE(m_pTouchDispatcher);
    CC_SAFE_RELEASE(m_pActionManager);
    CC_SAFE_RELEASE(m_pScheduler);
    CC_SAFE_RELEASE(m_pobOpenGLView);
}

void CCDirector::setOpenGLView(CCEGLView* pobOpenGLView)
{
    if (pobOpenGLView == m_pobOpenGLView) return;
    // The new view is retained before the old one is released, in case the old one held the last
    // reference to it. The other setters keep the same order.
    CC_SAFE_RETAIN(pobOpenGLView);
    CC_SAFE_RELEASE(m_pobOpenGLView);
    m_pobOpenGLView = pobOpenGLView;
}

CCEGLView* CCDirector::getOpenGLView()
{
    return m_pobOpenGLView ? m_pobOpenGLView : CCEGLView::sharedOpenGLView();
}

CCSize CCDirector::getWinSize()
{
    return getOpenGLView()->getDesignResolutionSize();
}

CCSize CCDirector::getWinSizeInPixels()
{
    return getWinSize();
}

CCSize CCDirector::getVisibleSize()
{
    return getOpenGLView()->getVisibleSize();
}

CCPoint CCDirector::getVisibleOrigin()
{
    return getOpenGLView()->getVisibleOrigin();
}

CCPoint CCDirector::convertToGL(const CCPoint& obPoint)
{
    // Flips y against the design height: with a height of 640, y 100 becomes 540. The flip is its
    // own inverse, so convertToUI() uses the same formula.
    return CCPoint(obPoint.x, getWinSize().height - obPoint.y);
}

CCPoint CCDirector::convertToUI(const CCPoint& obPoint)
{
    return CCPoint(obPoint.x, getWinSize().height - obPoint.y);
}

void CCDirector::runWithScene(CCScene* pScene)
{
    CCAssert(pScene != NULL, "the scene should not be null");
    CCAssert(m_pRunningScene == NULL, "there is already a running scene: use replaceScene");
    if (!pScene || m_pRunningScene) return;
    // The scene is only queued here and m_pRunningScene stays NULL until the next drawn frame.
    replaceScene(pScene);
    startAnimation();
}

void CCDirector::replaceScene(CCScene* pScene)
{
    CCAssert(pScene != NULL, "the scene should not be null");
    if (!pScene) return;
    // Retaining first makes it harmless to pass the scene that is already pending. A different
    // pending scene is dropped without ever having been entered.
    pScene->retain();
    CC_SAFE_RELEASE(m_pNextScene);
    m_pNextScene = pScene;
    m_bSendCleanupToScene = true;
}

void CCDirector::setNextScene()
{
    CCScene* pOld = m_pRunningScene;
    if (pOld) {
        // The old scene exits while it is still m_pRunningScene, so its callbacks see themselves
        // as running.
        pOld->onExitTransitionDidStart();
        pOld->onExit();
        if (m_bSendCleanupToScene) pOld->cleanup();
    }
    // The pending reference moves over without a retain. The slot is cleared before onEnter(), so
    // a replaceScene() made there waits for the next frame.
    m_pRunningScene = m_pNextScene;
    m_pNextScene = NULL;
    CC_SAFE_RELEASE(pOld);
    if (m_pRunningScene) {
        m_pRunningScene->onEnter();
        m_pRunningScene->onEnterTransitionDidFinish();
    }
}

void CCDirector::releaseScenes()
{
    CCScene* pRunning = m_pRunningScene;
    // Cleared before the callbacks, so getRunningScene() returns NULL during this teardown, unlike
    // in setNextScene().
    m_pRunningScene = NULL;
    if (pRunning) {
        if (pRunning->isRunning()) {
            pRunning->onExitTransitionDidStart();
            pRunning->onExit();
        }
        pRunning->cleanup();
        pRunning->release();
    }
    // Dropped last, so a scene queued by the callbacks above is released as well.
    CC_SAFE_RELEASE_NULL(m_pNextScene);
}

void CCDirector::pause()
{
    m_bPaused = true;
}

void CCDirector::resume()
{
    // A resume without a pause must not zero the delta of a running game.
    if (!m_bPaused) return;
    m_bPaused = false;
    m_bNextDeltaTimeZero = true;
}

void CCDirector::stopAnimation()
{
    m_bInvalid = true;
}

void CCDirector::startAnimation()
{
    m_bInvalid = false;
    // m_dLastUpdate stands still while mainLoop() draws nothing, so without this the first delta
    // would span the whole stop.
    m_bNextDeltaTimeZero = true;
}

void CCDirector::end()
{
    // Teardown waits for the next mainLoop(), so a scene can call this without being released in
    // the middle of its own frame.
    m_bPurgeDirectorInNextLoop = true;
}

void CCDirector::setScheduler(CCScheduler* pScheduler)
{
    if (pScheduler == m_pScheduler) return;
    CC_SAFE_RETAIN(pScheduler);
    CC_SAFE_RELEASE(m_pScheduler);
    m_pScheduler = pScheduler;
}

void CCDirector::setActionManager(CCActionManager* pActionManager)
{
    if (pActionManager == m_pActionManager) return;
    CC_SAFE_RETAIN(pActionManager);
    CC_SAFE_RELEASE(m_pActionManager);
    m_pActionManager = pActionManager;
}

void CCDirector::setTouchDispatcher(CCTouchDispatcher* pTouchDispatcher)
{
    if (pTouchDispatcher == m_pTouchDispatcher) return;
    CC_SAFE_RETAIN(pTouchDispatcher);
    CC_SAFE_RELEASE(m_pTouchDispatcher);
    m_pTouchDispatcher = pTouchDispatcher;
}

void CCDirector::calculateDeltaTime()
{
    const double now = CCTime::monotonic();
    // The zero request wins over a fixed delta, and a fixed delta wins over measured time. With a
    // fixed delta of 0.02 the first frame still gets 0 and the following ones 0.02.
    if (m_bNextDeltaTimeZero) {
        m_fDeltaTime = 0;
        m_bNextDeltaTimeZero = false;
    } else if (m_fFixedDeltaTime > 0) {
        m_fDeltaTime = m_fFixedDeltaTime;
    } else {
        m_fDeltaTime = static_cast<float>(now - m_dLastUpdate);
        if (m_fDeltaTime < 0) m_fDeltaTime = 0;
    }
    // Updated in every branch, so a later measured delta covers one frame only: 10.000 to 10.016
    // gives 0.016.
    m_dLastUpdate = now;
}

void CCDirector::drawScene()
{
    // Runs during a pause too, which keeps the time base current while the tick is skipped.
    calculateDeltaTime();
    if (!m_bPaused) m_pScheduler->update(m_fDeltaTime);
    if (m_pNextScene) setNextScene();
    if (m_pRunningScene && !s_bSceneVisitedByScreen) m_pRunningScene->visit();
    ++m_uTotalFrames;
}

void CCDirector::mainLoop()
{
    if (m_bPurgeDirectorInNextLoop) {
        m_bPurgeDirectorInNextLoop = false;
        // Scenes are released before the caches are purged, so their nodes drop what they hold
        // first.
        releaseScenes();
        // What the scenes loaded (textures, frames, armature data, layouts and their actions) goes too.
        purgeSingletonsInOrders(kCCPurgeOrderCaches, kCCPurgeOrderServices - 1);
        m_bInvalid = true;
        m_bEnded = true;
    } else if (!m_bInvalid) {
        drawScene();
    }
    // Runs on stopped and ending frames as well, so autoreleased objects do not pile up while
    // nothing is drawn.
    CCPoolManager::sharedPoolManager()->pop();
}

NS_CC_END
