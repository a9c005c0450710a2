#ifndef GAMEMODULE_GAMEPOTENTIAL_POTENTIALFACE_H
#define GAMEMODULE_GAMEPOTENTIAL_POTENTIALFACE_H

// What the other features use of this one: the talent-training manager and board. They include this header
// only; the composition root reaches past it.

#include "GameModule/GamePotential/PotentialManager.h"
#include "GameModule/GamePotential/Potential.h"

#endif
