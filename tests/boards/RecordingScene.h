#ifndef TESTS_BOARDS_RECORDINGSCENE_H
#define TESTS_BOARDS_RECORDINGSCENE_H

#include <string>

#include "BoardTestSupport.h"
#include "GameScene/IGameScene.h"

class CCTask;

// A scene that only writes what the controller and the switch ask of it.
class RecordingScene : public IGameScene
{
public:
    RecordingScene(const std::string& strName, EventLog& log);
    ~RecordingScene() override;

    void joinToSceneRootNode(cocos2d::CCNode* pRoot) override;
    void exitSceneRootNode(cocos2d::CCNode* pRoot) override;
    CCTask* getLoadTask() override { return m_pLoadTask; }
    void loadGameScene() override;
    void unloadGameScene() override;
    void onDidEnter() override;
    void onDidExit() override;
    UIBoardMgrList& getBoards() override { return m_boards; }
    void addBoard(UIBoard* pBoard, bool bLoad, bool bUnload) override;

    // Takes over the task's reference.
    void setLoadTask(CCTask* pTask);

private:
    std::string m_strName;
    EventLog& m_log;
    UIBoardMgrList m_boards;
    CCTask* m_pLoadTask = nullptr;
};

#endif
