/*
 * Ties each module's lifetime to the game controller's list: construction registers it, creating
 * the controller if none exists yet, and destruction unregisters it; the load, start and stop
 * hooks do nothing unless overridden.
 */
#include "Common/CommonImp.h"

#include "CoreController/GameController.h"

IModule::IModule()
{
    Singleton<GameController>::instance()->registerpModule(this);
}

IModule::~IModule()
{
    // At exit the controller may be gone already.
    if (GameController* pController = Singleton<GameController>::peekInstance())
        pController->unregisterModule(this);
}

std::string IModule::getModuleName()
{
    return "Unknown Module";
}

CCTask* IModule::getLoadTasks()
{
    return nullptr;
}

void IModule::load() {}

void IModule::preStart() {}

void IModule::startRun() {}

void IModule::preStop() {}

void IModule::stopRun() {}

void IModule::unload() {}
