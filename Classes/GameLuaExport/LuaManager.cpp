/*
 * Passes the cocos2d Lua engine's own state to the binding registration.
 */
#include "GameLuaExport/LuaManager.h"

#include "CCLuaEngine.h"
#include "GameLuaExport/exports/auto_bindings.h"

void LuaManager::openGameLibs()
{
    register_all_auto_bindings(cocos2d::CCLuaEngine::defaultEngine()->getLuaStack()->getLuaState());
}
