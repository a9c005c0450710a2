#ifndef CORECONTROLLER_GAMECONTROLLER_H
#define CORECONTROLLER_GAMECONTROLLER_H

#include <functional>
#include <string>
#include <vector>

#include "Common/CommonImp.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CountLock.h"

class IGameScene;
namespace cocos2d {
class CCNode;
}

// The process-wide controller. It launches the game (loadGame, startGame), holds the modules and
// runs their load, start, stop and unload passes in creation order, holds the current scene, and
// answers the network controller's errors with a box that leads the player on.
class GameController
{
public:
    GameController();
    virtual ~GameController();

    virtual bool getGameState() const { return m_bGameState; }
    virtual void setGameState(bool bState) { m_bGameState = bState; }

    // The launch, once per process: screen, common sheets, network thread, modules and their load
    // pass, the game server, the update folder first in the search paths, texts and tables.
    void loadGame();
    // The Lua engine with the game's bindings, the login scene, then the resource-version check.
    void startGame();
    // Pushes the update board when another resource version must be fetched.
    void updateGame();

    // Called only by IModule's constructor and destructor.
    void registerpModule(IModule* pModule);
    void unregisterModule(IModule* pModule);

    // The load pass, run by the launch; it does nothing while the modules are loaded.
    void loadAllModule();
    void startAllModule();
    void stopAllModule();
    void unloadAllModule();

    // The network controller's error callback (main thread): stops the clock's tick, frees the
    // interaction lock and opens the box of the error type.
    void onNetError();
    // The box of an error type (1 to 9; the kick code matters for 9), as onNetError opens it.
    void showNetErrorBox(int nErrorType, int nKickCode);
    // Shows a network box: the message, the button's text, and what runs when the button closes it.
    typedef std::function<void(const char*, const char*, const std::function<void()>&)> NetTipFunc;
    void setNetTipFunc(const NetTipFunc& func) { m_netTipFunc = func; }
    // The boxes onNetError opens; each turns board pushing off until its button is pressed.
    void relogin(const char* pszText, const char* pszButton);
    void retry(const char* pszText, const char* pszButton);
    // Button actions: back to the login scene; the failed login or reconnect again; the login
    // reset where the player is.
    void onRelogin();
    void onReTry();
    void onReloginNoSwitch();
    // After a long absence while logged in: drops the connection, back to the login scene.
    void unuseRelogin();

    void setInterruptable(bool bInterruptable) { m_bInterruptable = bInterruptable; }
    bool getInterruptable() const { return m_bInterruptable; }
    CountLock* getInterruptLock() { return &m_interruptLock; }
    // The writable "update/" folder, first in the search paths once loadGame ran.
    const std::string& getUpdateFolderPath() const { return m_strUpdateFolderPath; }

    // Sets the design resolution to 960 x 640 widened to the frame's aspect, so the whole base
    // area stays visible, and records the screen rectangles.
    void autoScreenAdapt();

    // Makes the scene current: the old one leaves (its boards closed), the shared root moves into
    // a new engine scene and the new one enters. Null does nothing.
    void changeScene(IGameScene* pScene);
    IGameScene* getRunScene() const { return m_pRunScene; }
    // The one node under which every game scene attaches its content.
    cocos2d::CCNode* getSceneRootNode();

    const std::vector<IModule*>& getModules() const { return m_vecModules; }
    bool isModulesLoaded() const { return m_bModulesLoaded; }
    bool isModulesStarted() const { return m_bModulesStarted; }

private:
    typedef void (IModule::*ModuleStep)();
    // Every pass walks front to back, stopping included.
    void callEachModule(ModuleStep step);

    void preloadCommonSheets();
    void startNetwork();
    void putUpdateFolderFirst();
    // The box of a login refused: the login is reset where the player stands.
    void loginError(const char* pszText, const char* pszButton);
    // The last step of a relogin, by the scene that is shown.
    void returnToLoginScene();

    void showNetTip(const char* pszText, const char* pszButton, void (GameController::*action)());

    NetTipFunc m_netTipFunc;
    bool m_bGameState = false;
    bool m_bInterruptable = false;
    CountLock m_interruptLock;
    std::string m_strUpdateFolderPath;
    std::vector<IModule*> m_vecModules;
    IGameScene* m_pRunScene = nullptr;
    // Made on first use rather than with the controller, so a controller that never shows a
    // scene holds no engine node.
    cocos2d::CCNode* m_pSceneRootNode = nullptr;
    bool m_bModulesLoaded = false;
    bool m_bModulesStarted = false;
};

#endif
