/*
 * Exposes the screen lock to Lua as methods of a UICtrl class table. Registration fills that table
 * with two C functions, and each hands its target to a shared helper that checks the call's
 * argument before running it.
 */
#include "GameLuaExport/exports/auto_bindings.h"

extern "C" {
#include <lua.h>
}
#include <tolua++.h>

#include "CoreController/UICtrl.h"

namespace {

// One argument, the class table itself: the call is UICtrl:lockScreen(). Another count does nothing;
// another first argument is a Lua error naming the binding.
int callOnClassTable(lua_State* L, void (*func)(), const char* pszError)
{
    if (lua_gettop(L) != 1) return 0;
    tolua_Error error;
    if (!tolua_isusertable(L, 1, "UICtrl", 0, &error)) {
        tolua_error(L, pszError, &error);
        return 0;
    }
    func();
    return 0;
}

int lua_auto_bindings_UICtrl_lockScreen(lua_State* L)
{
    return callOnClassTable(L, &UICtrl::lockScreen, "#ferror in function 'lua_auto_bindings_UICtrl_lockScreen'.");
}

int lua_auto_bindings_UICtrl_unlockScreen(lua_State* L)
{
    return callOnClassTable(L, &UICtrl::unlockScreen,
                            "#ferror in function 'lua_auto_bindings_UICtrl_unlockScreen'.");
}

}  // namespace

int register_all_auto_bindings(lua_State* L)
{
    tolua_open(L);
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);
    // The type comes first: it creates the metatable that tolua_cclass then finds by the same
    // name.
    tolua_usertype(L, "UICtrl");
    tolua_cclass(L, "UICtrl", "UICtrl", "", nullptr);
    tolua_beginmodule(L, "UICtrl");
    tolua_function(L, "lockScreen", lua_auto_bindings_UICtrl_lockScreen);
    tolua_function(L, "unlockScreen", lua_auto_bindings_UICtrl_unlockScreen);
    // Closes UICtrl, then the global table: each end pops the table its begin pushed, leaving the
    // stack balanced.
    tolua_endmodule(L);
    tolua_endmodule(L);
    return 1;
}
