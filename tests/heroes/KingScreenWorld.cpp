#include "KingScreenWorld.h"

#include <vector>

#include "Common/Singleton.h"
#include "CoreController/GameController.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "CoreUI/UIBoard.h"
#include "CoreUI/UIFace.h"
#include "GameModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfo.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "GameModule/GamePotential/PotentialManager.h"
#include "GameScene/TouchModel.h"
#include "HeroTestSupport.h"
#include "HeroWorld.h"
#include "cocos-ext.h"
#include "support/AudioCalls.h"

namespace kingscreen {

namespace {
// The search paths before the stage added the shipped resources, given back when it closes.
std::vector<std::string> s_searchPaths;
}  // namespace

void openStage(cocos2d::testing::Harness& harness)
{
    loadHeroWorld(harness);
    // Layouts, sheets and armatures come from the shipped resources; the tables stay the hero world's.
    s_searchPaths = cocos2d::CCFileUtils::sharedFileUtils()->getSearchPaths();
    cocos2d::CCFileUtils::sharedFileUtils()->addSearchPath(GAME_RESOURCE_ROOT);
    cocos2d::CCDirector::sharedDirector()->setFixedDeltaTime(1.0f / 30);
    Singleton<GameController>::instance()->autoScreenAdapt();
    cocos2d::extension::CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(
        "android/animation/equip/mirror.ExportJson");
    cocos2d::CCScene* pScene = cocos2d::CCScene::create();
    TouchRouteNode* pRoute = TouchRouteNode::create();
    pScene->addChild(pRoute);
    Singleton<UIController>::instance()->joinToRootNode(pRoute);
    harness.runScene(pScene);
    harness.captureLog().clear();
    takeAudioCalls("", "");
}

int countBoards(bool (*isOfClass)(UIBoard*))
{
    UIController* pCtrl = Singleton<UIController>::instance();
    int nCount = 0;
    for (UIBoard* pBoard : pCtrl->getShownBoards()) nCount += isOfClass(pBoard);
    for (UIBoard* pBoard : pCtrl->getWaitingBoards()) nCount += isOfClass(pBoard);
    return nCount;
}

int effectsOf(const std::string& strFile)
{
    return takeAudioCalls("playEffect", strFile);
}

void destroySingletons()
{
    Singleton<UIController>::instance()->closeAllBoard();
    Singleton<PotentialManager>::destroyInstance();
    Singleton<MstKingManager>::destroyInstance();
    Singleton<SoundManager>::destroyInstance();
    herotest::destroySingletons();
    // The item card a cost icon opens, once the board controller let go of it: kept, the next test
    // finds it still holding the goods of this one.
    Singleton<GoodsInfoBoard>::destroyInstance();
    Singleton<UIFace>::destroyInstance();
    Singleton<TouchModel>::destroyInstance();
    cocos2d::CCFileUtils::sharedFileUtils()->setSearchPaths(s_searchPaths);
}

}  // namespace kingscreen
