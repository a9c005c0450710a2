#include "AppDelegate.h"

#include "Common/SingletonList.h"
#include "Common/Units/Time.h"
#include "CoreController/GameController.h"
#include "CoreNetwork/Net.h"
#include "GameAccount/AccountManager.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "SimpleAudioEngine.h"
#include "StandInAccountMode.h"
#include "StandInDataMode.h"
#include "cocos2d.h"

USING_NS_CC;

AppDelegate::~AppDelegate() {}

bool AppDelegate::applicationDidFinishLaunching()
{
    CCLog("applicationDidFinishLaunching()");
    CCDirector* pDirector = CCDirector::sharedDirector();
    pDirector->setOpenGLView(CCEGLView::sharedOpenGLView());
    GameController* pController = Singleton<GameController>::instance();
    pController->autoScreenAdapt();
    pDirector->setDisplayStats(false);
    setAnimationInterval(1.0 / 30.0);

    Clock* pClock = Singleton<Clock>::instance();
    const long lStart = pClock->getServerUtcTimeNow();
    pController->loadGame();
    pController->startGame();
    const long lEnd = pClock->getServerUtcTimeNow();
    DataAnalysisManager* pAnalytics = Singleton<DataAnalysisManager>::instance();
    pAnalytics->setLoadFinishOffset(static_cast<int>((lEnd - lStart) * 1000));

    Singleton<StandInAccountMode>::instance()->setStandInAccountMode();
    Singleton<AccountManager>::instance()->startInitEnvironment();
    Singleton<StandInDataMode>::instance()->setStandInDataMode();
    pAnalytics->trackStartGame();
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    Singleton<Clock>::instance()->startMarkUnuseTime();
    CCDirector::sharedDirector()->stopAnimation();
    CocosDenshion::SimpleAudioEngine::sharedEngine()->pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground()
{
    CCDirector::sharedDirector()->startAnimation();
    CocosDenshion::SimpleAudioEngine::sharedEngine()->resumeBackgroundMusic();
    // After a long absence while logged in this returns to the login scene.
    Singleton<Clock>::instance()->stopMarkUnuseTime();
}

void AppDelegate::applicationWillTerminate()
{
    // No reply reaches a module while the singletons end.
    if (NetWorkCtrl* pNet = Singleton<NetWorkCtrl>::peekInstance()) pNet->shutdown();
    // Every singleton ends while the engine whose nodes and services they use still lives, in an order
    // that follows who uses whom, rather than in the order the process deletes its statics.
    destroyAllSingletons();
}
