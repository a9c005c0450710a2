/*
 * Fits the design resolution to the screen and swaps game scenes. One retained root node outlives
 * the engine scenes: changeScene moves it from the old one into a fresh CCScene. The old game
 * scene leaves before the new one joins.
 */
#include "CoreController/GameController.h"
#include "CCLogDetail.h"
#include "CoreController/UIController.h"
#include "GameScene/IGameScene.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "cocos2d.h"

USING_NS_CC;

void GameController::autoScreenAdapt()
{
    CCEGLView* pView = CCEGLView::sharedOpenGLView();
    const CCSize frame = pView->getFrameSize();
    const CCSize origin = WinEnv::originWinSize();
    const float fScaleX = frame.width / origin.width;
    const float fScaleY = frame.height / origin.height;
    // The ratio is at least 1. A 1136 x 640 frame over 960 x 640 gives 1.183, so the design is
    // about 1136 x 757, and the no-border scale of 1 shows 1136 x 640 of it.
    const float fRatio = fScaleX > fScaleY ? fScaleX / fScaleY : fScaleY / fScaleX;
    pView->setDesignResolutionSize(origin.width * fRatio, origin.height * fRatio, kResolutionNoBorder);
    WinEnv::initEnv();
    cocos2d::CCLogDetail("Frame Size:%d * %d", static_cast<int>(frame.width), static_cast<int>(frame.height));
    cocos2d::CCLogDetail("Scale X:%d", static_cast<int>(pView->getScaleX()));
    cocos2d::CCLogDetail("Scale Y:%d", static_cast<int>(pView->getScaleY()));
}

CCNode* GameController::getSceneRootNode()
{
    if (!m_pSceneRootNode) {
        m_pSceneRootNode = CCNode::create();
        m_pSceneRootNode->retain();
    }
    return m_pSceneRootNode;
}

void GameController::changeScene(IGameScene* pScene)
{
    if (!pScene) return;
    CCNode* pRoot = getSceneRootNode();
    if (m_pRunScene) {
        Singleton<UIController>::instance()->closeAllBoard();
        m_pRunScene->exitSceneRootNode(pRoot);
        m_pRunScene->onDidExit();
        // Without cleanup: the root and its running actions move on to the next scene.
        pRoot->removeFromParentAndCleanup(false);
    }
    m_pRunScene = pScene;
    CCScene* pEngineScene = CCScene::create();
    pEngineScene->addChild(pRoot);
    pScene->joinToSceneRootNode(pRoot);
    CCDirector* pDirector = CCDirector::sharedDirector();
    // replaceScene needs a running scene, so the first one starts with runWithScene.
    if (pDirector->getRunningScene())
        pDirector->replaceScene(pEngineScene);
    else
        pDirector->runWithScene(pEngineScene);
    pScene->onDidEnter();
}
