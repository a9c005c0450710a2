#ifndef GAMEMODULE_GAMELIMITACTIVITY_LIMITACTIVITYFACE_H
#define GAMEMODULE_GAMELIMITACTIVITY_LIMITACTIVITYFACE_H

// What the other features use of this one: the time-dungeon manager, its records and events, and the time-
// dungeon board. They include this header only; the composition root reaches past it.

#include "GameModule/GameLimitActivity/TimeDungeonEvent.h"
#include "GameModule/GameLimitActivity/TimeDungeonManager.h"
#include "GameModule/GameLimitActivity/TimeDungeonModel.h"
#include "GameModule/GameLimitActivity/View/LimitActivity.h"

#endif
