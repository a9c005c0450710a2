#include "GameLoadTask/ModuleLoadTask.h"
#include "CCLogDetail.h"

#include "Common/CommonImp.h"
#include "CoreController/GameController.h"
#include "CoreUI/UIBoard.h"
#include "GameCache/GUIFileCache.h"
#include "GameCache/UnitSkinCache.h"
#include "cocos-ext.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

template <class Task, class... Args>
Task* createTask(const Args&... args)
{
    Task* pTask = new Task();
    if (pTask->init(args...)) {
        pTask->autorelease();
        return pTask;
    }
    delete pTask;
    return nullptr;
}

}  // namespace

GameLoadTask* GameLoadTask::create()
{
    GameLoadTask* pTask = new GameLoadTask();
    pTask->autorelease();
    return pTask;
}

void GameLoadTask::startTaskAction()
{
    // Each module is made before the start, which runs it: its first data's reply reaches it only while
    // it runs.
    const std::vector<IModule*> modules = firstDataModules();
    Singleton<GameController>::instance()->startAllModule();
    // The set empties itself as its tasks finish, so every start collects them again.
    for (IModule* pModule : modules) addModuleLoad(pModule);
    CCTaskSet::startTaskAction();
}

void GameLoadTask::addModuleLoad(IModule* pModule)
{
    if (CCTask* pTask = pModule->getLoadTasks())
        addLoadTask(pTask);
    else
        pModule->load();
}

UIBoardLoaddTask* UIBoardLoaddTask::create(const UIBoardMgrList& boards)
{
    return createTask<UIBoardLoaddTask>(boards);
}

bool UIBoardLoaddTask::init(const UIBoardMgrList& boards)
{
    m_boards = boards;
    return true;
}

void UIBoardLoaddTask::startTaskAction()
{
    int nCount = 0;
    for (const UIBoardMgrInfo& info : m_boards) {
        cocos2d::CCLogDetail("count = %d", ++nCount);
        // A board that loads over several frames finishes on its own; the switch does not wait.
        if (info.m_bLoadWithScene && info.m_pUIBoard && !info.m_pUIBoard->isLoaded()) info.m_pUIBoard->onSceneLoad();
    }
    completeTask();
}

UIBoardUnLoaddTask* UIBoardUnLoaddTask::create(const UIBoardMgrList& boards)
{
    return createTask<UIBoardUnLoaddTask>(boards);
}

bool UIBoardUnLoaddTask::init(const UIBoardMgrList& boards)
{
    m_boards = boards;
    return true;
}

void UIBoardUnLoaddTask::startTaskAction()
{
    for (const UIBoardMgrInfo& info : m_boards) {
        if (!info.m_bUnloadWithScene || !info.m_pUIBoard || !info.m_pUIBoard->isLoaded()) continue;
        info.m_pUIBoard->onSceneUnload();
        CCAssert(!info.m_pUIBoard->isLoaded(), "!itr->m_pUIBoard->isLoaded()");
    }
    completeTask();
}

ClearResourceTask* ClearResourceTask::create()
{
    ClearResourceTask* pTask = new ClearResourceTask();
    pTask->autorelease();
    return pTask;
}

void ClearResourceTask::startTaskAction()
{
    Singleton<GuiFileCache>::instance()->removeAll();
    Singleton<UnitSkinCache>::instance()->removeAll();
    CCArmatureDataManager::purge();
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    // What stays cached is the textures the next scene keeps using, not a leak: for who tunes the cache.
    cocos2d::CCLogDetail("Textures still cached after the scene's resources were cleared:");
    CCTextureCache::sharedTextureCache()->dumpCachedTextureInfo();
    completeTask();
}

SceneLoaddTask* SceneLoaddTask::create(IGameScene* pScene)
{
    return createTask<SceneLoaddTask>(pScene);
}

bool SceneLoaddTask::init(IGameScene* pScene)
{
    m_pScene = pScene;
    return true;
}

void SceneLoaddTask::startTaskAction()
{
    if (m_pScene) m_pScene->loadGameScene();
    completeTask();
}

SceneUnLoaddTask* SceneUnLoaddTask::create(IGameScene* pScene)
{
    return createTask<SceneUnLoaddTask>(pScene);
}

bool SceneUnLoaddTask::init(IGameScene* pScene)
{
    m_pScene = pScene;
    return true;
}

void SceneUnLoaddTask::startTaskAction()
{
    if (m_pScene) m_pScene->unloadGameScene();
    completeTask();
}
