/*
 * Runs Lua text, files and functions in one interpreter and reduces the first result to an int.
 * Text and files are compiled by executeBuffer(), and every run ends in callAndReport(), which
 * makes the protected call and pops what it leaves. For executeFunction() the caller first puts
 * the function on the Lua stack, then pushes the arguments in order. A state made by init() is
 * closed by the destructor, an attached one is not.
 */
#include "CCLuaStack.h"

#include "CCFileUtils.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}
#include <tolua++.h>

NS_CC_BEGIN

namespace {

// print(...) as one log line: arguments through tostring, separated by tabs.
int luaPrintToLog(lua_State* L)
{
    const int count = lua_gettop(L);
    std::string line;
    lua_getglobal(L, "tostring");
    for (int i = 1; i <= count; ++i) {
        // lua_call consumes the function it runs, so each argument gets a copy while the original
        // stays in the slot above the arguments.
        lua_pushvalue(L, -1);
        lua_pushvalue(L, i);
        lua_call(L, 1, 1);
        size_t length = 0;
        const char* text = lua_tolstring(L, -1, &length);
        if (i > 1) line += '\t';
        // The text belongs to Lua and is copied before the pop, after which it could be collected.
        if (text) line.append(text, length);
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    CCLog("[LUA-print] %s", line.c_str());
    return 0;
}

// The value at the top of the stack as executeString reports it.
int resultAsInt(lua_State* L)
{
    switch (lua_type(L, -1)) {
        case LUA_TNUMBER:
        case LUA_TSTRING: {
            // A numeric string ("12", " 0x10 ", "1e2") reads as its number, as Lua's own conversion does.
            if (!lua_isnumber(L, -1)) return 0;
            const double number = lua_tonumber(L, -1);
            // NaN compares false with both limits below and would reach the cast, whose result
            // would be undefined.
            if (std::isnan(number)) return 0;
            // Clamping comes first because casting a double outside the int range is undefined:
            // 1e10 gives INT_MAX, while 3.9 becomes 3 and -3.9 becomes -3.
            if (number >= static_cast<double>(INT_MAX)) return INT_MAX;
            if (number <= static_cast<double>(INT_MIN)) return INT_MIN;
            return static_cast<int>(number);
        }
        case LUA_TBOOLEAN:
            return lua_toboolean(L, -1) ? 1 : 0;
        default:
            return 0;
    }
}

// Runs the function below numArgs arguments; logs an error and returns 0 on failure.
int callAndReport(lua_State* L, int numArgs)
{
    // Asking for exactly one result makes Lua drop extras and fill in nil for none, so there is
    // one value to read and pop; nil reads as 0. On failure the error object takes the place of
    // the function and its arguments.
    if (lua_pcall(L, numArgs, 1, 0) != 0) {
        const char* message = lua_tostring(L, -1);
        CCLog("[LUA ERROR] %s", message ? message : "(error object is not a string)");
        lua_pop(L, 1);
        return 0;
    }
    const int result = resultAsInt(L);
    lua_pop(L, 1);
    return result;
}

}  // namespace

CCLuaStack::CCLuaStack() : m_state(NULL), m_bOwnsState(false) {}

CCLuaStack::~CCLuaStack()
{
    // An attached state belongs to whoever created it and stays open.
    if (m_state && m_bOwnsState) lua_close(m_state);
    m_state = NULL;
}

CCLuaStack* CCLuaStack::create()
{
    CCLuaStack* pStack = new CCLuaStack();
    if (!pStack->init()) {
        delete pStack;
        return NULL;
    }
    pStack->autorelease();
    return pStack;
}

CCLuaStack* CCLuaStack::attach(lua_State* L)
{
    CCLuaStack* pStack = new CCLuaStack();
    pStack->initWithLuaState(L);
    pStack->autorelease();
    return pStack;
}

bool CCLuaStack::init()
{
    m_state = luaL_newstate();
    if (!m_state) {
        CCLog("[LUA ERROR] cannot create a Lua state");
        return false;
    }
    m_bOwnsState = true;
    luaL_openlibs(m_state);
    tolua_open(m_state);
    // Must follow luaL_openlibs, which installs Lua's own print under the same global name.
    lua_register(m_state, "print", luaPrintToLog);
    return true;
}

bool CCLuaStack::initWithLuaState(lua_State* L)
{
    m_state = L;
    m_bOwnsState = false;
    return L != NULL;
}

void CCLuaStack::addSearchPath(const char* path)
{
    if (!path) return;
    lua_getglobal(m_state, "package");
    // A script can overwrite the global, in which case the path is left as it is.
    if (!lua_istable(m_state, -1)) {
        lua_pop(m_state, 1);
        return;
    }
    lua_getfield(m_state, -1, "path");
    const char* current = lua_tostring(m_state, -1);
    // Built as a copy before the pop releases Lua's string. With "./?.lua" as the current path,
    // adding "scripts" gives "./?.lua;scripts/?.lua".
    const std::string updated = std::string(current ? current : "") + ";" + path + "/?.lua";
    lua_pop(m_state, 1);
    lua_pushstring(m_state, updated.c_str());
    // The new string is on top, so the package table is at -2; the call pops the string and the
    // last pop removes the table.
    lua_setfield(m_state, -2, "path");
    lua_pop(m_state, 1);
}

void CCLuaStack::clean()
{
    lua_settop(m_state, 0);
}

int CCLuaStack::executeBuffer(const char* code, size_t length, const char* chunkName)
{
    // Success leaves the compiled chunk on the stack as a function without arguments, ready for
    // callAndReport(); failure leaves a message there instead.
    if (luaL_loadbuffer(m_state, code, length, chunkName) != 0) {
        const char* message = lua_tostring(m_state, -1);
        CCLog("[LUA ERROR] %s", message ? message : "(unknown load error)");
        lua_pop(m_state, 1);
        return 0;
    }
    return callAndReport(m_state, 0);
}

int CCLuaStack::executeString(const char* codes)
{
    if (!codes) return 0;
    return executeBuffer(codes, std::string(codes).size(), "[string]");
}

int CCLuaStack::executeScriptFile(const char* filename)
{
    std::string contents;
    if (!filename || !CCFileUtils::sharedFileUtils()->getFileContents(filename, contents)) {
        CCLog("[LUA ERROR] cannot read script %s", filename ? filename : "(null)");
        return 0;
    }
    // The leading @ marks the name as a file name, so Lua's messages start with the file and line
    // instead of quoting the source.
    const std::string chunkName = std::string("@") + filename;
    return executeBuffer(contents.data(), contents.size(), chunkName.c_str());
}

int CCLuaStack::executeGlobalFunction(const char* functionName)
{
    lua_getglobal(m_state, functionName ? functionName : "");
    if (!lua_isfunction(m_state, -1)) {
        CCLog("[LUA ERROR] name '%s' does not represent a Lua function", functionName ? functionName : "");
        lua_pop(m_state, 1);
        return 0;
    }
    return callAndReport(m_state, 0);
}

void CCLuaStack::pushInt(int intValue)
{
    lua_pushinteger(m_state, intValue);
}

void CCLuaStack::pushFloat(float floatValue)
{
    lua_pushnumber(m_state, floatValue);
}

void CCLuaStack::pushBoolean(bool boolValue)
{
    lua_pushboolean(m_state, boolValue ? 1 : 0);
}

void CCLuaStack::pushString(const char* stringValue)
{
    // A null pointer becomes an empty string; lua_pushstring alone would push nil.
    lua_pushstring(m_state, stringValue ? stringValue : "");
}

void CCLuaStack::pushNil()
{
    lua_pushnil(m_state);
}

int CCLuaStack::executeFunction(int numArgs)
{
    // With two arguments the function is third from the top, at index -3.
    const int functionIndex = -(numArgs + 1);
    // The height is tested first because an index below the bottom of the stack is not valid for
    // lua_isfunction.
    if (lua_gettop(m_state) < numArgs + 1 || !lua_isfunction(m_state, functionIndex)) {
        CCLog("[LUA ERROR] executeFunction: no function below %d arguments", numArgs);
        // Removes the arguments and the slot below them, but no more than exists: two arguments
        // announced on a stack of height 1 pop one value.
        lua_pop(m_state, std::min(numArgs + 1, lua_gettop(m_state)));
        return 0;
    }
    return callAndReport(m_state, numArgs);
}

NS_CC_END
