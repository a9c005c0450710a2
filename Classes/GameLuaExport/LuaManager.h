#ifndef GAMELUAEXPORT_LUAMANAGER_H
#define GAMELUAEXPORT_LUAMANAGER_H

// The game's functions on the engine's main Lua state.
class LuaManager
{
public:
    // Registers the game's bindings on the default Lua engine's state; the launch calls it once.
    void openGameLibs();
};

#endif
