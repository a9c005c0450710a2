#include "AppDelegate.h"

#include "Common/Units/Time.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "CoreNetwork/Net.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameAccount/AccountManager.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameModule/GameLogin/View/Login.h"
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
    Singleton<NetWorkCtrl>::instance()->shutdown();
    // The board controller's tree goes while every board in it still lives: the boards are singletons
    // too, and the order in which the process deletes those is not ours.
    Singleton<UIController>::destroyInstance();
    // A battle's pending states call back into the battlefield: they go while it still lives.
    Singleton<FightManager>::destroyInstance();
    // The login panel's views hold text fields and armatures whose engine services end with the process.
    Singleton<Login>::destroyInstance();
}
