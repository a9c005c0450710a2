/*
 * Runs small Lua snippets through CCLuaStack and CCLuaEngine and checks the int each call hands
 * back, together with the lines the harness captured from the log. A script failure shows up as 0
 * plus a "[LUA ERROR]" line, so tests where 0 could also be a proper result look at the log too.
 * Stacks come from create() and live until the pool is drained, which is why no test deletes one.
 * The later tests bind a C++ class through tolua++ and hand the default engine to the script
 * engine manager.
 */
#include "cocos2d.h"
#include "testing/HarnessTest.h"

#include <gtest/gtest.h>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}
#include <tolua++.h>

USING_NS_CC;

namespace {

class LuaStackTest : public cocos2d::testing::HarnessTest
{
};

TEST_F(LuaStackTest, ExecuteStringReturnsTheFirstResultAsAnInt)
{
    struct Case
    {
        const char* code;
        int expected;
    };
    // Numbers lose their fraction towards zero (-7.9 gives -7) and are held to the int range, so
    // 1e300 gives INT_MAX. Strings count only if the whole text reads as a number: ' 0x10 ' gives
    // 16, '12abc' gives 0. A chunk that returns nothing gives 0.
    const Case cases[] = {
        {"return 7.9", 7},         {"return -7.9", -7},     {"return true", 1},
        {"return false", 0},       {"return 'x'", 0},       {"return '12'", 12},
        {"return nil", 0},         {"local a = 1", 0},      {"return 3, 9", 3},
        {"return 1e300", INT_MAX}, {"return ' 0x10 '", 16}, {"return '7.9'", 7},
        {"return '12abc'", 0},     {"return ''", 0},        {"return '-1e300'", INT_MIN},
    };
    CCLuaStack* pStack = CCLuaStack::create();
    for (const Case& c : cases) {
        EXPECT_EQ(pStack->executeString(c.code), c.expected) << c.code;
    }
    EXPECT_EQ(m_harness.captureLog().count("[LUA ERROR]"), 0) << m_harness.captureLog().joined();
}

TEST_F(LuaStackTest, ErrorsLogOneLineAndGiveZero)
{
    const char* failing[] = {"return 1 +", "error('boom')", "local t = nil; return t.x"};
    CCLuaStack* pStack = CCLuaStack::create();
    for (const char* code : failing) {
        // The captured log accumulates, so without clearing it the second snippet would count two
        // errors.
        m_harness.captureLog().clear();
        EXPECT_EQ(pStack->executeString(code), 0) << code;
        EXPECT_EQ(m_harness.captureLog().count("[LUA ERROR] "), 1) << code << "\n"
                                                                   << m_harness.captureLog().joined();
        EXPECT_EQ(m_harness.captureLog().lines().size(), 1u);
    }
    EXPECT_EQ(pStack->executeString("return 2"), 2);  // the stack still works
}

TEST_F(LuaStackTest, GlobalsOfOneStackAreInvisibleInAnother)
{
    CCLuaStack* pFirst = CCLuaStack::create();
    CCLuaStack* pSecond = CCLuaStack::create();
    pFirst->executeString("shared = 5");
    EXPECT_EQ(pFirst->executeString("return shared"), 5);
    // Compared inside Lua because a plain "return shared" would give 0 both for nil and for an
    // error; 1 comes only from a real nil.
    EXPECT_EQ(pSecond->executeString("return shared == nil"), 1);
}

// At file scope because a plain C function given to Lua can't capture a local of the test.
int s_nCollected = 0;

int countCollection(lua_State*)
{
    ++s_nCollected;
    return 0;
}

TEST_F(LuaStackTest, AutoreleasedStackIsClosedAtTheDrain)
{
    s_nCollected = 0;
    CCLuaStack* pStack = CCLuaStack::create();
    lua_State* L = pStack->getLuaState();
    // A userdata whose finaliser runs when the state is closed.
    lua_newuserdata(L, 1);
    // The finaliser goes into a metatable, and each call below pops what it stores: the function,
    // then the table, then the userdata. The global keeps the userdata reachable, so an ordinary
    // collection can't run the finaliser before the state closes.
    lua_newtable(L);
    lua_pushcfunction(L, countCollection);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    lua_setglobal(L, "sentinel");

    EXPECT_EQ(s_nCollected, 0);
    m_harness.drainPool();
    EXPECT_EQ(s_nCollected, 1);
}

TEST_F(LuaStackTest, PrintGoesToTheLog)
{
    CCLuaStack::create()->executeString("print('hello', 3, nil)");
    EXPECT_TRUE(m_harness.captureLog().contains("hello\t3\tnil")) << m_harness.captureLog().joined();
}

TEST_F(LuaStackTest, ScriptFilesAndGlobalFunctions)
{
    m_harness.setResourceRoot(m_harness.writablePath());
    ASSERT_TRUE(cocos2d::testing::writeFile(m_harness.writablePath() + "scripts/main.lua",
                                            "function answer() return 42 end\nreturn 3"));
    CCLuaStack* pStack = CCLuaStack::create();
    EXPECT_EQ(pStack->executeScriptFile("scripts/main.lua"), 3);
    // The function defined by the file stays in the state after its chunk has returned 3.
    EXPECT_EQ(pStack->executeGlobalFunction("answer"), 42);

    m_harness.captureLog().clear();
    EXPECT_EQ(pStack->executeGlobalFunction("missing"), 0);
    EXPECT_EQ(pStack->executeScriptFile("scripts/none.lua"), 0);
    EXPECT_EQ(m_harness.captureLog().count("[LUA ERROR]"), 2) << m_harness.captureLog().joined();
}

TEST_F(LuaStackTest, SearchPathFindsModules)
{
    ASSERT_TRUE(
        cocos2d::testing::writeFile(m_harness.writablePath() + "lib/helper.lua", "return {value = 11}"));
    CCLuaStack* pStack = CCLuaStack::create();
    pStack->addSearchPath((m_harness.writablePath() + "lib").c_str());
    EXPECT_EQ(pStack->executeString("return require('helper').value"), 11) << m_harness.captureLog().joined();
}

TEST_F(LuaStackTest, FunctionCallWithArguments)
{
    CCLuaStack* pStack = CCLuaStack::create();
    pStack->executeString("function add(a, b) return a + b end");
    // The function goes on the Lua stack first, then its arguments in order; executeFunction is
    // told how many arguments lie above it. 4 + 2.5 is 6.5, returned as 6, and nothing may stay on
    // the stack.
    lua_getglobal(pStack->getLuaState(), "add");
    pStack->pushInt(4);
    pStack->pushFloat(2.5f);
    EXPECT_EQ(pStack->executeFunction(2), 6);
    EXPECT_EQ(lua_gettop(pStack->getLuaState()), 0);
}

// A small game-side class bound with tolua++ the way generated bindings register their classes.
class UICtrl
{
public:
    int m_nClicks = 0;
    int click(int times) { return m_nClicks += times; }
};

int tolua_UICtrl_new(lua_State* L)
{
    tolua_pushusertype(L, new UICtrl(), "UICtrl");
    // Hands the object just pushed, at the top of the stack, to Lua's collector, which frees it
    // through tolua_UICtrl_collect.
    tolua_register_gc(L, lua_gettop(L));
    return 1;
}

// Called with a colon, so index 1 is the object and index 2 the number. tolua_error raises a Lua
// error and doesn't come back, so the returns after it are never reached.
int tolua_UICtrl_click(lua_State* L)
{
    tolua_Error error;
    if (!tolua_isusertype(L, 1, "UICtrl", 0, &error) || !tolua_isnumber(L, 2, 0, &error)) {
        tolua_error(L, "#ferror in function 'click'.", &error);
        return 0;
    }
    UICtrl* self = static_cast<UICtrl*>(tolua_tousertype(L, 1, 0));
    if (!self) {
        tolua_error(L, "invalid 'self' in function 'click'", NULL);
        return 0;
    }
    tolua_pushnumber(L, self->click(static_cast<int>(tolua_tonumber(L, 2, 0))));
    return 1;
}

int tolua_UICtrl_collect(lua_State* L)
{
    delete static_cast<UICtrl*>(tolua_tousertype(L, 1, 0));
    return 0;
}

void registerUICtrl(lua_State* L)
{
    // tolua_open prepares the state and must come first; the type is named before the class is
    // built on it. Each tolua_beginmodule needs its tolua_endmodule, or a table stays on the
    // stack.
    tolua_open(L);
    tolua_module(L, NULL, 0);
    tolua_beginmodule(L, NULL);
    tolua_usertype(L, "UICtrl");
    tolua_cclass(L, "UICtrl", "UICtrl", "", tolua_UICtrl_collect);
    tolua_beginmodule(L, "UICtrl");
    tolua_function(L, "new", tolua_UICtrl_new);
    tolua_function(L, "click", tolua_UICtrl_click);
    tolua_endmodule(L);
    tolua_endmodule(L);
}

TEST_F(LuaStackTest, ToluaClassOnTheDefaultEngineIsCallable)
{
    CCLuaEngine* pEngine = CCLuaEngine::defaultEngine();
    registerUICtrl(pEngine->getLuaStack()->getLuaState());
    // click returns the running total: 2, then 2 + 3 = 5.
    EXPECT_EQ(pEngine->executeString("local c = UICtrl:new(); c:click(2); return c:click(3)"), 5)
        << m_harness.captureLog().joined();
    EXPECT_EQ(pEngine->executeString("return UICtrl.click(nil, 1)"), 0);
    EXPECT_TRUE(m_harness.captureLog().contains("[LUA ERROR]"));
}

TEST_F(LuaStackTest, ScriptEngineManagerOwnsTheInstalledEngine)
{
    CCLuaEngine* pEngine = CCLuaEngine::defaultEngine();
    CCScriptEngineManager::sharedManager()->setScriptEngine(pEngine);
    EXPECT_EQ(CCScriptEngineManager::sharedManager()->getScriptEngine(), pEngine);
    EXPECT_EQ(CCScriptEngineManager::sharedManager()->getScriptEngine()->executeString("return 4"), 4);
    // pEngine must not be used past this point, so the last check asks defaultEngine() again.
    CCScriptEngineManager::sharedManager()->removeScriptEngine();
    EXPECT_EQ(CCScriptEngineManager::sharedManager()->getScriptEngine(), nullptr);
    // The default engine is created afresh after its owner destroyed it.
    EXPECT_EQ(CCLuaEngine::defaultEngine()->executeString("return shared == nil"), 1);
}

}  // namespace
