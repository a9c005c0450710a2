// GameController: the launch (loadGame, startGame) and the version check that follows it.

#include "CCLogDetail.h"
#include "CCLuaEngine.h"
#include "Common/Common.h"
#include "Common/Units/Time.h"
#include "Common/Units/Utils.h"
#include "GameRoot/ClockLoginHandler.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "CoreNetwork/Net.h"
#include "GameCache/SpriteFramePlistCache.h"
#include "GameData/GameData.h"
#include "GameData/LanguageManager.h"
#include "GameLuaExport/LuaManager.h"
#include "GameRoot/GameDataSetup.h"
#include "GameModule/GameLogin/SceneLogin.h"
#include "GameRoot/GameModuleSetup.h"
#include "GameUI/CommonUI/ConfirmBox.h"
#include "GameUI/CommonUI/NetTipBoard.h"
#include "GameUI/FrameTips/TipNode.h"
#include "GameUpdate/View/UpdateBoard.h"
#include "GameUpdate/UpdateManager.h"
#include "cocos2d.h"

USING_NS_CC;

namespace {

// Runs the version check once the login scene has been drawn. Nothing of it shows on the first frames,
// and its transfer had loaded libcurl and the thirty-odd libraries it pulls in before the first frame
// was drawn (and a slow server would have held that frame up). Held by the scheduler while it waits.
class VersionCheckAfterFirstFrames : public CCObject
{
public:
    static void start()
    {
        VersionCheckAfterFirstFrames* pCheck = new VersionCheckAfterFirstFrames();
        CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
            schedule_selector(VersionCheckAfterFirstFrames::onFrame), pCheck, 0, false);
        pCheck->release();
    }

private:
    void onFrame(float)
    {
        // The timer starts in the first frame's tick and is first called in the second's, before that
        // frame draws the login scene; the next call follows the drawing.
        if (++m_nCalls < 2) return;
        CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
            schedule_selector(VersionCheckAfterFirstFrames::onFrame), this);
        Singleton<GameController>::instance()->updateGame();
    }

    int m_nCalls = 0;
};

}  // namespace

void GameController::loadGame()
{
    autoScreenAdapt();
    preloadCommonSheets();
    startNetwork();
    // Modules load before the texts and tables: a module's load finds neither.
    createGameModules();
    loadAllModule();
    SystemConfig* pConfig = Singleton<SystemConfig>::instance();
    Singleton<NetWorkCtrl>::instance()->setIp((*pConfig)["ip"].getValue(),
                                             Utils::converToInt((*pConfig)["port"].getValue()));
    putUpdateFolderFirst();
    Singleton<LocalString>::instance();
    Singleton<ConfirmBox>::instance();
    registerAndLoadTables(*Singleton<GameModuleData>::instanceInit());
}

void GameController::preloadCommonSheets()
{
    // Read at the first frame not found rather than here: the login scene's first frames need the first
    // sheet at most, and the rest wait for the board that uses them.
    const char* names[] = {"Common/Common0", "Common/Common1", "Common/Common2"};
    Singleton<SpriteFramePlistCache>::instance()->holdBackUntilMissed(names, 3, uiPath.c_str(),
                                                                      plistExtension.c_str());
}

void GameController::startNetwork()
{
    NetWorkCtrl* pNet = Singleton<NetWorkCtrl>::instance();
    UIController* pBoards = Singleton<UIController>::instance();
    // The waiting tip and the input lock of a request are the board controller's.
    pNet->setWaitTip(pBoards->getTipNode());
    pNet->setInteractLock(pBoards->getDisableInteractLock());
    pNet->setServerTimeFunc([](long long llSeconds) {
        Singleton<Clock>::instance()->adjustServerTime(static_cast<long>(llSeconds));
    });
    pNet->startNet();
    pNet->m_netErrorCallback = [this]() { onNetError(); };
    // The game's network box, unless another one was put in first.
    if (!m_netTipFunc) {
        setNetTipFunc([](const char* pszText, const char* pszButton, const std::function<void()>& action) {
            Singleton<NetTipBoard>::instanceInit()->showCustom(pszText ? pszText : "", pszButton ? pszButton : "",
                                                               action);
        });
    }
    static ClockLoginHandler s_clockLoginHandler;
    Singleton<Clock>::instance()->setLoginHandler(&s_clockLoginHandler);
}

void GameController::putUpdateFolderFirst()
{
    CCFileUtils* pFiles = CCFileUtils::sharedFileUtils();
    std::vector<std::string> paths = pFiles->getSearchPaths();
    // The file lookup appends the relative name to a search path as it stands: the separator is kept.
    m_strUpdateFolderPath = pFiles->getWritablePath() + "update" + "/";
    paths.insert(paths.begin(), m_strUpdateFolderPath);
    CCLogDetail("Update Folder Path:%s", m_strUpdateFolderPath.c_str());
    pFiles->setSearchPaths(paths);
}

void GameController::startGame()
{
    CCScriptEngineManager::sharedManager()->setScriptEngine(CCLuaEngine::defaultEngine());
    Singleton<LuaManager>::instance()->openGameLibs();
    CCDirector::sharedDirector()->runWithScene(CCScene::create());
    // The login scene shows first, so an update board opens over it.
    changeScene(Singleton<SceneLogin>::instance());
    VersionCheckAfterFirstFrames::start();
}

void GameController::updateGame()
{
    UpdateManager* pUpdate = Singleton<UpdateManager>::instance();
    const bool bUpdate = pUpdate->checkUpdate() == 1;
    CCLog("Version check: %s offered, %s", pUpdate->getServerVersion().empty() ? "nothing" : pUpdate->getServerVersion().c_str(),
          bUpdate ? "the update board opens" : "no update");
    if (bUpdate)
        Singleton<UpdateBoard>::instance()->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading,
                                                        Push::kLoadNextFrame);
}
