#include "support/BoardWorld.h"

#include "testing/Harness.h"

#include "Common/Singleton.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "GameData/GameData.h"
#include "GameRoot/GameDataSetup.h"

// Names of the engine one by one: a using-directive here would reach the test sources compiled with this one.
using cocos2d::CCDirector;
using cocos2d::CCFileUtils;
using cocos2d::CCScene;
using cocos2d::CCSpriteFrameCache;

UIController* startBoardWorld(cocos2d::testing::Harness& harness, const char* pszResourceRoot, float fFrameSeconds)
{
    harness.setResourceRoot(pszResourceRoot);
    CCDirector::sharedDirector()->setFixedDeltaTime(fFrameSeconds);
    Singleton<GameController>::instance()->autoScreenAdapt();
    registerAndLoadTables(*Singleton<GameModuleData>::instanceInit());
    CCSpriteFrameCache* pFrames = CCSpriteFrameCache::sharedSpriteFrameCache();
    pFrames->addSpriteFramesWithFile("android/ui/Common/Common0.plist");
    pFrames->addSpriteFramesWithFile("android/ui/Common/Common2.plist");
    UIController* pCtrl = Singleton<UIController>::instance();
    CCScene* pScene = CCScene::create();
    TouchRouteNode* pRoute = TouchRouteNode::create();
    pScene->addChild(pRoute);
    pCtrl->joinToRootNode(pRoute);
    harness.runScene(pScene);
    return pCtrl;
}

void searchFirst(const std::string& strFolder)
{
    CCFileUtils* pFiles = CCFileUtils::sharedFileUtils();
    std::vector<std::string> paths = pFiles->getSearchPaths();
    paths.insert(paths.begin(), strFolder);
    pFiles->setSearchPaths(paths);
}
