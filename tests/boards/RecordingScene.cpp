/*
 * Writes each call made on the scene to the shared log as "event name", so a test can compare a
 * whole call order as one string; joining also notes whether the root already has a parent, and
 * the boards and load task are only kept for later.
 */
#include "RecordingScene.h"

#include "CoreShared/Cocos2dEx/BaseObjcet/CCTask.h"

USING_NS_CC;

RecordingScene::RecordingScene(const std::string& strName, EventLog& log) : m_strName(strName), m_log(log) {}

RecordingScene::~RecordingScene()
{
    CC_SAFE_RELEASE(m_pLoadTask);
}

void RecordingScene::joinToSceneRootNode(CCNode* pRoot)
{
    m_log.add("join " + m_strName + (pRoot->getParent() ? " in scene" : " alone"));
}

void RecordingScene::exitSceneRootNode(CCNode*)
{
    m_log.add("exit " + m_strName);
}

void RecordingScene::loadGameScene()
{
    m_log.add("loadScene " + m_strName);
}

void RecordingScene::unloadGameScene()
{
    m_log.add("unloadScene " + m_strName);
}

void RecordingScene::onDidEnter()
{
    m_log.add("didEnter " + m_strName);
}

void RecordingScene::onDidExit()
{
    m_log.add("didExit " + m_strName);
}

void RecordingScene::addBoard(UIBoard* pBoard, bool bLoad, bool bUnload)
{
    m_boards.push_back(UIBoardMgrInfo{pBoard, bLoad, bUnload});
}

void RecordingScene::setLoadTask(CCTask* pTask)
{
    // No retain here: a new task can be passed straight in, and the destructor gives its reference
    // back.
    CC_SAFE_RELEASE(m_pLoadTask);
    m_pLoadTask = pTask;
}
