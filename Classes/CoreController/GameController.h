#ifndef CORECONTROLLER_GAMECONTROLLER_H
#define CORECONTROLLER_GAMECONTROLLER_H

#include <vector>

#include "Common/CommonImp.h"

class IGameScene;
namespace cocos2d {
class CCNode;
}

// The process-wide controller. Its module registry runs the load, start, stop and unload
// passes over the modules in creation order.
class GameController
{
public:
    GameController();
    ~GameController();

    // Called only by IModule's constructor.
    void registerpModule(IModule* pModule);

    // The load pass, run by the launch; it does nothing while the modules are loaded.
    void loadAllModule();
    void startAllModule();
    void stopAllModule();
    void unloadAllModule();

    // The network controller's error callback (main thread). Until the error
    // boxes are built it only logs the error type and the kick code.
    void onNetError();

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

    std::vector<IModule*> m_vecModules;
    IGameScene* m_pRunScene = nullptr;
    // Made on first use rather than with the controller, so a controller that never shows a
    // scene holds no engine node.
    cocos2d::CCNode* m_pSceneRootNode = nullptr;
    bool m_bModulesLoaded = false;
    bool m_bModulesStarted = false;
};

#endif
