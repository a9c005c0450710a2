#ifndef ENGINE_SCRIPT_CCLUAENGINE_H
#define ENGINE_SCRIPT_CCLUAENGINE_H

// The game's Lua engine: one main stack, created on first use. The game's own tolua++ bindings are
// registered on defaultEngine()->getLuaStack()->getLuaState().

#include "CCLuaStack.h"
#include "CCScriptSupport.h"

NS_CC_BEGIN

class CCLuaEngine : public CCScriptEngineProtocol
{
public:
    static CCLuaEngine* defaultEngine();
    // Destroys the default engine (through the manager when it holds it).
    static void purgeDefaultEngine();
    ~CCLuaEngine();

    CCLuaStack* getLuaStack() { return m_stack; }

    ccScriptType getScriptType() override { return kScriptTypeLua; }
    void addSearchPath(const char* path) override;
    int executeString(const char* codes) override;
    int executeScriptFile(const char* filename) override;
    int executeGlobalFunction(const char* functionName) override;

private:
    CCLuaEngine();

    CCLuaStack* m_stack;
};

NS_CC_END

#endif
