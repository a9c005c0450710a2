#ifndef CORECONTROLLER_GAMECONTROLLER_H
#define CORECONTROLLER_GAMECONTROLLER_H

#include <vector>

#include "Common/CommonImp.h"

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

    const std::vector<IModule*>& getModules() const { return m_vecModules; }
    bool isModulesLoaded() const { return m_bModulesLoaded; }
    bool isModulesStarted() const { return m_bModulesStarted; }

private:
    typedef void (IModule::*ModuleStep)();
    // Every pass walks front to back, stopping included.
    void callEachModule(ModuleStep step);

    std::vector<IModule*> m_vecModules;
    bool m_bModulesLoaded = false;
    bool m_bModulesStarted = false;
};

#endif
