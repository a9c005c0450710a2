#include "GameModule/GameFight/BeginPlayMode.h"

#include "Common/Singleton.h"
#include "GameLoadTask/ModuleLoadTask.h"
#include "GameModule/GameMainUI/SceneMain.h"
#include "GameModule/GameMainUI/View/OpenEyesBorad.h"
#include "GameScene/SceneSwitchLoad.h"

void BeginPlayMode::startPlay()
{
    openMainSence();
}

void BeginPlayMode::openMainSence()
{
    SceneMain* pScene = Singleton<SceneMain>::instance();
    pScene->setCallFunc([]() {
        if (OpenEyesBorad* pBoard = OpenEyesBorad::create()) pBoard->pushUIBoard(false, nullptr, true, true);
    });
    Singleton<SceneNormalTrs>::instance()->changeToScene(pScene, Singleton<GameLoadTask>::instance());
}
