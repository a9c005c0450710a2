#ifndef GAMEMODULE_GAMERANDOMNAME_RANDOMNAMEFACE_H
#define GAMEMODULE_GAMERANDOMNAME_RANDOMNAMEFACE_H

// What the other features use of this one: the random-name manager. They include this header only; the
// composition root reaches past it.

#include "GameModule/GameRandomName/RandomNameManager.h"

#endif
