#ifndef ENGINE_DIRECTOR_CCDIRECTOR_H
#define ENGINE_DIRECTOR_CCDIRECTOR_H

// The frame loop. One frame: the delta time, a tick of the scheduler (unless paused), a pending scene
// change, the visit of the running scene, and the release of the autorelease pool. A scene change asked
// for during a frame therefore takes effect in the next one, after its tick.

#include "CCGeometry.h"
#include "CCObject.h"

NS_CC_BEGIN

class CCScene;
class CCScheduler;
class CCActionManager;
class CCTouchDispatcher;
class CCEGLView;

class CCDirector : public CCObject
{
public:
    static CCDirector* sharedDirector();
    // [H] Ends the running scene and destroys the director with its scheduler, action manager and touch
    // dispatcher; the next sharedDirector() starts afresh.
    static void purgeDirector();

    void setOpenGLView(CCEGLView* pobOpenGLView);
    // The shared view unless another one was set.
    CCEGLView* getOpenGLView();

    // The design resolution.
    CCSize getWinSize();
    CCSize getWinSizeInPixels();
    CCSize getVisibleSize();
    CCPoint getVisibleOrigin();
    float getContentScaleFactor() { return 1.0f; }
    void setContentScaleFactor(float scaleFactor) { CC_UNUSED_PARAM(scaleFactor); }
    // View point (origin top-left) to GL point (origin bottom-left) and back.
    CCPoint convertToGL(const CCPoint& obPoint);
    CCPoint convertToUI(const CCPoint& obPoint);

    double getAnimationInterval() { return m_dAnimationInterval; }
    void setAnimationInterval(double dValue) { m_dAnimationInterval = dValue; }
    void setDisplayStats(bool bDisplayStats) { m_bDisplayStats = bDisplayStats; }
    bool isDisplayStats() { return m_bDisplayStats; }
    void setDepthTest(bool bOn) { CC_UNUSED_PARAM(bOn); }
    void setProjection(int kProjection) { CC_UNUSED_PARAM(kProjection); }

    CCScene* getRunningScene() { return m_pRunningScene; }
    // Both take effect at the next frame.
    void runWithScene(CCScene* pScene);
    void replaceScene(CCScene* pScene);
    bool isSendCleanupToScene() { return m_bSendCleanupToScene; }

    // Frames keep running, the scheduler is not ticked.
    void pause();
    void resume();
    bool isPaused() { return m_bPaused; }
    // No frames until startAnimation.
    void stopAnimation();
    void startAnimation();
    bool isAnimationRunning() { return !m_bInvalid; }
    // Ends the loop at the next frame: releases the scenes, then purges the caches (textures, frames,
    // armature data, the layout reader and its actions: every singleton registered in the caches band).
    void end();
    // [H] True once a frame after end() has run.
    bool hasEnded() { return m_bEnded; }
    void purgeCachedData() {}

    // Runs one frame.
    void mainLoop();
    void drawScene();

    // [H] A fixed delta for every frame (0: the time source's elapsed time).
    void setFixedDeltaTime(float dt) { m_fFixedDeltaTime = dt; }
    float getFixedDeltaTime() { return m_fFixedDeltaTime; }
    float getDeltaTime() { return m_fDeltaTime; }
    unsigned int getTotalFrames() { return m_uTotalFrames; }
    // The next frame's delta is 0 (after a pause, a start or a new first scene).
    void setNextDeltaTimeZero(bool bNextDeltaTimeZero) { m_bNextDeltaTimeZero = bNextDeltaTimeZero; }

    CCScheduler* getScheduler() { return m_pScheduler; }
    // Nodes created afterwards capture the new scheduler.
    void setScheduler(CCScheduler* pScheduler);
    CCActionManager* getActionManager() { return m_pActionManager; }
    void setActionManager(CCActionManager* pActionManager);
    CCTouchDispatcher* getTouchDispatcher() { return m_pTouchDispatcher; }
    void setTouchDispatcher(CCTouchDispatcher* pTouchDispatcher);

private:
    CCDirector();
    ~CCDirector();
    bool init();
    void calculateDeltaTime();
    void setNextScene();
    void releaseScenes();

    CCEGLView* m_pobOpenGLView;
    CCScheduler* m_pScheduler;
    CCActionManager* m_pActionManager;
    CCTouchDispatcher* m_pTouchDispatcher;

    CCScene* m_pRunningScene;
    CCScene* m_pNextScene;
    bool m_bSendCleanupToScene;

    double m_dAnimationInterval;
    float m_fFixedDeltaTime;
    float m_fDeltaTime;
    double m_dLastUpdate;
    bool m_bNextDeltaTimeZero;
    bool m_bPaused;
    bool m_bInvalid;
    bool m_bPurgeDirectorInNextLoop;
    bool m_bEnded;
    bool m_bDisplayStats;
    unsigned int m_uTotalFrames;
};

NS_CC_END

#endif
