#ifndef GAMESCENE_IGAMESCENE_H
#define GAMESCENE_IGAMESCENE_H

#include <vector>

class CCTask;
class UIBoard;
namespace cocos2d {
class CCNode;
}

// One board of a scene's list: its resources are loaded and unloaded with the scene as flagged.
// The list does not own the board.
struct UIBoardMgrInfo
{
    UIBoard* m_pUIBoard;
    bool m_bLoadWithScene;
    bool m_bUnloadWithScene;
};

typedef std::vector<UIBoardMgrInfo> UIBoardMgrList;

// What the game controller shows. Not an engine scene: it attaches its content to the shared
// scene root node, which moves from engine scene to engine scene.
class IGameScene
{
public:
    virtual void joinToSceneRootNode(cocos2d::CCNode* pRoot) = 0;
    virtual void exitSceneRootNode(cocos2d::CCNode* pRoot) = 0;
    // An extra task to run when switching to this scene, or null.
    virtual CCTask* getLoadTask() = 0;
    virtual void loadGameScene() = 0;
    virtual void unloadGameScene() = 0;
    virtual void onDidEnter() = 0;
    virtual void onDidExit() = 0;
    virtual UIBoardMgrList& getBoards() = 0;
    virtual ~IGameScene() = default;
    // A board added twice is listed twice.
    virtual void addBoard(UIBoard* pBoard, bool bLoadWithScene, bool bUnloadWithScene) = 0;
};

#endif
