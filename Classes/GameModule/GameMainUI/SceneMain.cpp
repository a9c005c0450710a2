/*
 * Adds the main scene's boards on construction and ties the content node to the UI root between
 * entry and exit. On entry the home screen is pushed first and the one-time function runs last, so
 * it finds that screen in place.
 */
#include "GameModule/GameMainUI/SceneMain.h"

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreUI/BoardRoutes.h"
#include "GameModule/GameMainUI/View/MainUIPanel.h"
#include "GameUI/CommonUI/AlertBoard.h"

SceneMain::SceneMain()
{
    BoardRoutes::addMainSceneBoards(*this);
}

SceneMain::~SceneMain() = default;

CCTask* SceneMain::getLoadTask()
{
    return nullptr;
}

void SceneMain::onDidEnter()
{
    Singleton<UIController>::instance()->joinToRootNode(m_pContentNode);
    Singleton<MainUIPanel>::instanceInit()->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip,
                                                        Push::kLoadNow);
    // Closed before the function runs, so an alert opened by that function stays.
    AlertBoard* pAlert = Singleton<AlertBoard>::instanceInit();
    if (pAlert->isOpened()) pAlert->close();
    if (!m_callFunc) return;
    // Emptied first: the function may set the next one.
    std::function<void()> func;
    func.swap(m_callFunc);
    func();
}

void SceneMain::onDidExit()
{
    Singleton<UIController>::instance()->exitRootNode(m_pContentNode);
}
