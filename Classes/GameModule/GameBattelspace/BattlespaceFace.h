#ifndef GAMEMODULE_GAMEBATTELSPACE_BATTLESPACEFACE_H
#define GAMEMODULE_GAMEBATTELSPACE_BATTLESPACEFACE_H

// What the other features use of this one: the dungeon board. They include this header only; the composition
// root reaches past it.

#include "GameModule/GameBattelspace/Battlespace.h"

#endif
