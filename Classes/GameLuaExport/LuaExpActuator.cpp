#include "GameLuaExport/LuaExpActuator.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <limits>

#include "CCAssertion.h"
#include "CCConsole.h"
#include "Common/Units/RandomSource.h"
#include "lua.hpp"

namespace {
const int kHookInterval = 1000;

void* limitedAlloc(void* pUserData, void* pBlock, std::size_t nOldSize, std::size_t nNewSize)
{
    LuaExpActuator::Budget* pBudget = static_cast<LuaExpActuator::Budget*>(pUserData);
    if (nNewSize == 0) {
        std::free(pBlock);
        pBudget->m_nMemoryUsed -= nOldSize;
        return nullptr;
    }
    if (pBudget->m_bLimited && nNewSize > nOldSize &&
        pBudget->m_nMemoryUsed + (nNewSize - nOldSize) > LuaExpActuator::kMemoryLimit)
        return nullptr;
    void* pNew = std::realloc(pBlock, nNewSize);
    if (pNew) pBudget->m_nMemoryUsed = pBudget->m_nMemoryUsed - nOldSize + nNewSize;
    return pNew;
}

void instructionHook(lua_State* L, lua_Debug*)
{
    void* pUserData = nullptr;
    lua_getallocf(L, &pUserData);
    LuaExpActuator::Budget* pBudget = static_cast<LuaExpActuator::Budget*>(pUserData);
    pBudget->m_nInstructionsLeft -= kHookInterval;
    if (pBudget->m_nInstructionsLeft < 0) {
        // From now on every instruction fails, so a pcall that caught this error cannot run on.
        lua_sethook(L, instructionHook, LUA_MASKCOUNT, 1);
        luaL_error(L, "formula ran too long");
    }
}

// Formulas round half away from zero above 0, and with 0.4 below it, as the designers' tables expect.
int math_round(lua_State* L)
{
    const lua_Number x = luaL_checknumber(L, 1);
    lua_pushnumber(L, x > 0 ? std::floor(x + 0.5) : std::ceil(x - 0.4));
    return 1;
}

// math.random as Lua defines it, drawing from the game's random source so a seeded source repeats a run.
int math_random(lua_State* L)
{
    const lua_Number r = RandomSource::get()->nextUnit();
    switch (lua_gettop(L)) {
    case 0:
        lua_pushnumber(L, r);
        return 1;
    case 1: {
        const int nUpper = luaL_checkint(L, 1);
        luaL_argcheck(L, 1 <= nUpper, 1, "interval is empty");
        lua_pushnumber(L, std::floor(r * nUpper) + 1);
        return 1;
    }
    case 2: {
        const int nLower = luaL_checkint(L, 1);
        const int nUpper = luaL_checkint(L, 2);
        luaL_argcheck(L, nLower <= nUpper, 2, "interval is empty");
        lua_pushnumber(L, std::floor(r * (static_cast<lua_Number>(nUpper) - nLower + 1)) + nLower);
        return 1;
    }
    default:
        return luaL_error(L, "wrong number of arguments");
    }
}

// One step on the globals of a state: any of them can raise (a formula may have given the globals a
// metatable), so each runs under lua_cpcall with this as its argument.
struct GlobalAccess
{
    const char* m_pszName;
    // What a write stores: a number, or the text when it is not null.
    lua_Number m_fNumber;
    const char* m_pszText;
    // What a read found.
    int m_nType;
    bool m_bNumeric;
    std::string m_strText;
};

int writeGlobal(lua_State* L)
{
    const GlobalAccess* pAccess = static_cast<const GlobalAccess*>(lua_touserdata(L, 1));
    if (pAccess->m_pszText)
        lua_pushstring(L, pAccess->m_pszText);
    else
        lua_pushnumber(L, pAccess->m_fNumber);
    lua_setglobal(L, pAccess->m_pszName);
    return 0;
}

int readGlobal(lua_State* L)
{
    GlobalAccess* pAccess = static_cast<GlobalAccess*>(lua_touserdata(L, 1));
    lua_getglobal(L, pAccess->m_pszName);
    pAccess->m_nType = lua_type(L, -1);
    pAccess->m_bNumeric = lua_isnumber(L, -1) != 0;
    pAccess->m_fNumber = pAccess->m_bNumeric ? lua_tonumber(L, -1) : 0;
    if (pAccess->m_nType == LUA_TSTRING || pAccess->m_nType == LUA_TNUMBER) {
        std::size_t nLength = 0;
        const char* pszText = lua_tolstring(L, -1, &nLength);
        pAccess->m_strText.assign(pszText, nLength);
    }
    return 0;
}

int clearGlobals(lua_State* L)
{
    char szName[16];
    for (int i = 1; i <= MAX_EXP_PARAM_NUM; ++i) {
        std::snprintf(szName, sizeof(szName), "n%d", i);
        lua_pushnumber(L, 0);
        lua_setglobal(L, szName);
    }
    lua_pushnumber(L, 0);
    lua_setglobal(L, "result");
    return 0;
}

// string.rep with a size the memory budget allows; an empty text repeated is empty at once, as the C
// loop behind it would otherwise spin unchecked by the instruction count.
int string_rep(lua_State* L)
{
    std::size_t nLength = 0;
    luaL_checklstring(L, 1, &nLength);
    const lua_Number fTimes = luaL_checknumber(L, 2);
    if (nLength == 0 || fTimes < 1) {
        lua_pushliteral(L, "");
        return 1;
    }
    if (fTimes * static_cast<lua_Number>(nLength) > static_cast<lua_Number>(LuaExpActuator::kMemoryLimit))
        return luaL_error(L, "not enough memory");
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, 1);
    return 1;
}

void openLibrary(lua_State* L, lua_CFunction open)
{
    lua_pushcfunction(L, open);
    lua_call(L, 0, 0);
}

// Everything that reaches files, the process, other code or the collector goes.
const char* const kRemovedGlobals[] = {
    "dofile",  "loadfile",       "load",     "loadstring", "require", "module",    "getfenv",
    "setfenv", "collectgarbage", "newproxy", "gcinfo",     "print",   "coroutine", "io",
    "os",      "package",        "debug"};

void restrictGlobals(lua_State* L)
{
    for (const char* pszName : kRemovedGlobals) {
        lua_pushnil(L);
        lua_setglobal(L, pszName);
    }
    // Pattern matching recurses and backtracks in C, beyond the instruction count and the C stack.
    lua_getglobal(L, "string");
    for (const char* pszName : {"dump", "find", "match", "gmatch", "gsub"}) {
        lua_pushnil(L);
        lua_setfield(L, -2, pszName);
    }
    lua_getfield(L, -1, "rep");
    lua_pushcclosure(L, string_rep, 1);
    lua_setfield(L, -2, "rep");
    lua_pop(L, 1);
    // The game's random source is seeded by the game, not by a formula.
    lua_getglobal(L, "math");
    lua_pushcfunction(L, math_random);
    lua_setfield(L, -2, "random");
    lua_pushnil(L);
    lua_setfield(L, -2, "randomseed");
    lua_pop(L, 1);
}

// Narrowing a number beyond the float range is undefined; such a number becomes an infinity of its sign.
float narrowToFloat(lua_Number fValue)
{
    if (fValue > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (fValue < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(fValue);
}

// Lua's own message, or a word when the error value is not text.
const char* errorText(lua_State* L)
{
    const char* pszMessage = lua_tostring(L, -1);
    return pszMessage ? pszMessage : "(error without a message)";
}
}  // namespace

LuaExpActuator* LuaExpActuator::create()
{
    LuaExpActuator* pActuator = new LuaExpActuator();
    pActuator->autorelease();
    return pActuator;
}

LuaExpActuator* LuaExpActuator::getInstance()
{
    static LuaExpActuator* s_pInstance = new LuaExpActuator();
    return s_pInstance;
}

LuaExpActuator::LuaExpActuator()
    : m_budget{0, kInstructionLimit, false}, m_pState(lua_newstate(&limitedAlloc, &m_budget))
{
    openLibrary(m_pState, luaopen_base);
    openLibrary(m_pState, luaopen_math);
    openLibrary(m_pState, luaopen_string);
    restrictGlobals(m_pState);

    lua_getglobal(m_pState, "math");
    lua_pushcfunction(m_pState, math_round);
    lua_setfield(m_pState, -2, "round");
    lua_pop(m_pState, 1);

    lua_sethook(m_pState, instructionHook, LUA_MASKCOUNT, kHookInterval);
    cleanParamter();
}

LuaExpActuator::~LuaExpActuator()
{
    lua_close(m_pState);
}

bool LuaExpActuator::isParamterIndex(int nIndex)
{
    const bool bValid = nIndex > 0 && nIndex <= MAX_EXP_PARAM_NUM;
    CCAssert(bValid, "index > 0 && index <= MAX_EXP_PARAM_NUM");
    return bValid;
}

bool LuaExpActuator::runProtected(int (*step)(lua_State*), void* pArgument)
{
    if (lua_cpcall(m_pState, step, pArgument) == 0) return true;
    cocos2d::CCLog("[LUA ERROR] %s", errorText(m_pState));
    lua_pop(m_pState, 1);
    return false;
}

void LuaExpActuator::storeParamter(int nIndex, double fNumber, const char* pszText)
{
    const std::string strName = "n" + std::to_string(nIndex);
    GlobalAccess access{strName.c_str(), fNumber, pszText, LUA_TNIL, false, std::string()};
    runProtected(writeGlobal, &access);
}

void LuaExpActuator::setIntParamter(int nIndex, int nValue)
{
    if (!isParamterIndex(nIndex)) return;
    storeParamter(nIndex, nValue, nullptr);
}

void LuaExpActuator::setFloatParamter(int nIndex, float fValue)
{
    if (!isParamterIndex(nIndex)) return;
    storeParamter(nIndex, fValue, nullptr);
}

void LuaExpActuator::setStringParamter(int nIndex, const char* pszValue)
{
    if (!isParamterIndex(nIndex)) return;
    storeParamter(nIndex, 0, pszValue ? pszValue : "");
}

void LuaExpActuator::cleanParamter()
{
    runProtected(clearGlobals, nullptr);
}

bool LuaExpActuator::execExpress(const char* pszCode, bool bClean)
{
    std::string strCode = pszCode ? pszCode : "";
    for (char& c : strCode) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

    m_budget.m_nInstructionsLeft = kInstructionLimit;
    lua_sethook(m_pState, instructionHook, LUA_MASKCOUNT, kHookInterval);
    m_budget.m_bLimited = true;
    bool bOk = luaL_loadbuffer(m_pState, strCode.data(), strCode.size(), "=formula") == 0 &&
               lua_pcall(m_pState, 0, 1, 0) == 0;
    m_budget.m_bLimited = false;
    if (!bOk) {
        cocos2d::CCLog("[LUA ERROR] %s", errorText(m_pState));
    } else {
        const bool bTrue = lua_isboolean(m_pState, -1) && lua_toboolean(m_pState, -1);
        // Compared, not converted: a huge number or NaN has no integer to convert to.
        const lua_Number fReturned = lua_tonumber(m_pState, -1);
        const bool bNonZero = lua_type(m_pState, -1) == LUA_TNUMBER && (fReturned >= 1 || fReturned <= -1);
        if (bTrue || bNonZero) {
            cocos2d::CCLog("Lua Express Error:%s", pszCode ? pszCode : "");
            bOk = false;
        }
    }
    lua_pop(m_pState, 1);
    // What a formula left behind must not eat into the next one's budget.
    if (m_budget.m_nMemoryUsed > kMemoryLimit / 4) lua_gc(m_pState, LUA_GCCOLLECT, 0);
    if (bClean) cleanParamter();
    return bOk;
}

float LuaExpActuator::execExpressResult(const char* pszExpression, bool)
{
    // A failed formula must not report what an earlier one left behind.
    GlobalAccess reset{"result", 0, nullptr, LUA_TNIL, false, std::string()};
    GlobalAccess result = reset;
    if (!runProtected(writeGlobal, &reset) ||
        !execExpress(("result = " + std::string(pszExpression ? pszExpression : "")).c_str(), false) ||
        !runProtected(readGlobal, &result)) {
        cocos2d::CCLog("Formula \"%s\" failed; its value is 0", pszExpression ? pszExpression : "");
        return 0.0f;
    }
    return result.m_bNumeric ? narrowToFloat(result.m_fNumber) : 0.0f;
}

std::string LuaExpActuator::toString(int nIndex)
{
    if (!isParamterIndex(nIndex)) return "";
    const std::string strName = "n" + std::to_string(nIndex);
    GlobalAccess access{strName.c_str(), 0, nullptr, LUA_TNIL, false, std::string()};
    return runProtected(readGlobal, &access) ? access.m_strText : std::string();
}
