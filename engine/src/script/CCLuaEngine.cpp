/*
 * Provides one lazily built script engine that hands each request to the Lua stack it holds. The
 * default pointer and the script manager may refer to the same engine, so purging goes through
 * whichever owns it, and the destructor clears the default.
 */
#include "CCLuaEngine.h"

#include "CCSingletonRegistry.h"

NS_CC_BEGIN

namespace {

CCLuaEngine* s_pDefaultEngine = NULL;

}  // namespace

CCLuaEngine* CCLuaEngine::defaultEngine()
{
    return sharedSingleton(
        s_pDefaultEngine, [] { return new CCLuaEngine(); }, "CCLuaEngine", kCCPurgeOrderServices,
        &CCLuaEngine::purgeDefaultEngine);
}

void CCLuaEngine::purgeDefaultEngine()
{
    if (!s_pDefaultEngine) return;
    // The manager owns an engine installed in it; deleting it there clears the default too.
    CCScriptEngineManager* pManager = CCScriptEngineManager::sharedManager();
    if (pManager->getScriptEngine() == s_pDefaultEngine) {
        pManager->removeScriptEngine();
    } else {
        delete s_pDefaultEngine;
    }
}

CCLuaEngine::CCLuaEngine() : m_stack(CCLuaStack::create())
{
    // create() returns an autoreleased stack, so this reference keeps it alive until the
    // destructor releases it.
    m_stack->retain();
}

CCLuaEngine::~CCLuaEngine()
{
    CC_SAFE_RELEASE(m_stack);
    // The manager can delete this engine too; without this the default pointer would dangle.
    if (s_pDefaultEngine == this) s_pDefaultEngine = NULL;
}

void CCLuaEngine::addSearchPath(const char* path)
{
    m_stack->addSearchPath(path);
}

int CCLuaEngine::executeString(const char* codes)
{
    return m_stack->executeString(codes);
}

int CCLuaEngine::executeScriptFile(const char* filename)
{
    return m_stack->executeScriptFile(filename);
}

int CCLuaEngine::executeGlobalFunction(const char* functionName)
{
    return m_stack->executeGlobalFunction(functionName);
}

NS_CC_END
