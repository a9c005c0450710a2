#ifndef ENGINE_SCRIPT_CCLUASTACK_H
#define ENGINE_SCRIPT_CCLUASTACK_H

// One Lua 5.1 interpreter with the standard libraries and tolua++ opened and print routed to the log.
// Closed when the stack object dies.

#include "CCObject.h"

struct lua_State;

NS_CC_BEGIN

class CCLuaStack : public CCObject
{
public:
    // Autoreleased.
    static CCLuaStack* create();
    // Wraps an existing state without owning it.
    static CCLuaStack* attach(lua_State* L);
    ~CCLuaStack();

    lua_State* getLuaState() { return m_state; }

    // package.path gets path/?.lua.
    void addSearchPath(const char* path);
    // Pops everything from the Lua stack.
    void clean();

    // The chunk's first result as an int: a number truncated, a boolean 0/1, anything else 0. A syntax or
    // run-time error logs "[LUA ERROR] <message>" and returns 0.
    int executeString(const char* codes);
    // The file through CCFileUtils; a missing file is logged and gives 0.
    int executeScriptFile(const char* filename);
    // Calls a global function without arguments; its first result as above.
    int executeGlobalFunction(const char* functionName);

    // Arguments for executeFunction.
    void pushInt(int intValue);
    void pushFloat(float floatValue);
    void pushBoolean(bool boolValue);
    void pushString(const char* stringValue);
    void pushNil();
    // Calls the function below numArgs arguments on the stack.
    int executeFunction(int numArgs);

private:
    CCLuaStack();
    bool init();
    bool initWithLuaState(lua_State* L);
    // Loads code as a chunk named chunkName and runs it.
    int executeBuffer(const char* code, size_t length, const char* chunkName);

    lua_State* m_state;
    bool m_bOwnsState;
};

NS_CC_END

#endif
