#include "Common/CommonImp.h"

#include "CoreController/GameController.h"

IModule::IModule()
{
    Singleton<GameController>::instance()->registerpModule(this);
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
