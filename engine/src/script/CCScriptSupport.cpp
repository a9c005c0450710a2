/*
 * Holds the single installed script engine and owns it: replacing it, removing it or destroying
 * the manager deletes it.
 */
#include "CCScriptSupport.h"

#include "CCSingletonRegistry.h"

NS_CC_BEGIN

namespace {

CCScriptEngineManager* s_pScriptManager = NULL;

}  // namespace

CCScriptEngineManager* CCScriptEngineManager::sharedManager()
{
    return sharedSingleton(
        s_pScriptManager, [] { return new CCScriptEngineManager(); }, "CCScriptEngineManager",
        kCCPurgeOrderServices + 10, &CCScriptEngineManager::purgeSharedManager);
}

void CCScriptEngineManager::purgeSharedManager()
{
    delete takeSingleton(s_pScriptManager);
}

CCScriptEngineManager::~CCScriptEngineManager()
{
    removeScriptEngine();
}

void CCScriptEngineManager::setScriptEngine(CCScriptEngineProtocol* pScriptEngine)
{
    // Installing the held engine again must do nothing, or it would be deleted and then stored.
    if (pScriptEngine == m_pScriptEngine) return;
    removeScriptEngine();
    m_pScriptEngine = pScriptEngine;
}

void CCScriptEngineManager::removeScriptEngine()
{
    CCScriptEngineProtocol* pEngine = m_pScriptEngine;
    // Cleared before the delete, so code reached from the engine's destructor finds no
    // half-destroyed engine here.
    m_pScriptEngine = NULL;
    delete pEngine;
}

NS_CC_END
