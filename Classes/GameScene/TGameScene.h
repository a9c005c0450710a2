#ifndef GAMESCENE_TGAMESCENE_H
#define GAMESCENE_TGAMESCENE_H

#include "Common/CommonImp.h"
#include "CoreController/UIController.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "GameScene/IGameScene.h"

// The base of every concrete scene: its content hangs under one route node that delivers the
// scene's touches, and while it is shown the board controller's tree, the shared touch model
// and the shared face are installed.
template <class Face, class Model>
class TGameScene : public IGameScene
{
public:
    TGameScene()
    {
        // Not listed in its own route list: routing never reads that list, and a node holding
        // itself would never be freed.
        m_pContentNode = TouchRouteNode::create();
        m_pContentNode->retain();
    }

    ~TGameScene() override { m_pContentNode->release(); }

    void joinToSceneRootNode(cocos2d::CCNode* pRoot) override { pRoot->addChild(m_pContentNode); }
    // With cleanup: the scene's actions and timers end with it.
    void exitSceneRootNode(cocos2d::CCNode* pRoot) override { pRoot->removeChild(m_pContentNode, true); }
    CCTask* getLoadTask() override { return nullptr; }
    void loadGameScene() override {}
    void unloadGameScene() override {}

    void onDidEnter() override
    {
        UIController* pCtrl = Singleton<UIController>::instance();
        pCtrl->joinToRootNode(m_pContentNode);
        pCtrl->changeControlModel(Singleton<Model>::instance());
        pCtrl->setInterFace(Singleton<Face>::instance());
    }

    void onDidExit() override
    {
        UIController* pCtrl = Singleton<UIController>::instance();
        pCtrl->exitRootNode(m_pContentNode);
        pCtrl->setInterFace(nullptr);
        pCtrl->changeControlModel(nullptr);
    }

    UIBoardMgrList& getBoards() override { return m_boards; }

    void addBoard(UIBoard* pBoard, bool bLoadWithScene, bool bUnloadWithScene) override
    {
        m_boards.push_back(UIBoardMgrInfo{pBoard, bLoadWithScene, bUnloadWithScene});
    }

    TouchRouteNode* getContentNode() const { return m_pContentNode; }

protected:
    TouchRouteNode* m_pContentNode;
    UIBoardMgrList m_boards;
};

#endif
