#ifndef GAMELUAEXPORT_EXPORTS_AUTO_BINDINGS_H
#define GAMELUAEXPORT_EXPORTS_AUTO_BINDINGS_H

struct lua_State;

// Registers the class table "UICtrl" with its static functions "lockScreen" and "unlockScreen",
// called with a colon on the class table.
int register_all_auto_bindings(lua_State* L);

#endif
