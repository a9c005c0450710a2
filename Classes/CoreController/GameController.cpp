#include "CoreController/GameController.h"

#include <algorithm>

#include "CCConsole.h"
#include "CCDirector.h"
#include "CCNode.h"
#include "CCScheduler.h"

GameController::GameController()
{
    cocos2d::CCDirector::sharedDirector()->getScheduler()->setTimeScale(1.0f);
    m_interruptLock.setSwitchFunc([this](bool bOn) { setInterruptable(bOn); });
}

GameController::~GameController()
{
    // Modules are singletons of their own; the controller only forgets them.
    m_vecModules.clear();
    if (m_pSceneRootNode) m_pSceneRootNode->release();
}

void GameController::registerpModule(IModule* pModule)
{
    m_vecModules.push_back(pModule);
}

void GameController::unregisterModule(IModule* pModule)
{
    m_vecModules.erase(std::remove(m_vecModules.begin(), m_vecModules.end(), pModule), m_vecModules.end());
}

void GameController::loadAllModule()
{
    if (m_bModulesLoaded) return;
    callEachModule(&IModule::load);
    m_bModulesLoaded = true;
}

void GameController::startAllModule()
{
    if (m_bModulesStarted) return;
    callEachModule(&IModule::preStart);
    callEachModule(&IModule::startRun);
    m_bModulesStarted = true;
}

void GameController::stopAllModule()
{
    if (!m_bModulesStarted) return;
    callEachModule(&IModule::preStop);
    callEachModule(&IModule::stopRun);
    m_bModulesStarted = false;
}

void GameController::unloadAllModule()
{
    if (!m_bModulesLoaded) return;
    callEachModule(&IModule::unload);
    m_bModulesLoaded = false;
}

void GameController::callEachModule(ModuleStep step)
{
    // By index: a module created inside a pass joins the list but not the running pass, and one that goes
    // inside it shortens the list.
    const size_t nCount = m_vecModules.size();
    for (size_t i = 0; i < nCount && i < m_vecModules.size(); ++i) (m_vecModules[i]->*step)();
}
