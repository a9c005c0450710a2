#ifndef GAMEMODULE_GAMEDRAMA_DRAMAFACE_H
#define GAMEMODULE_GAMEDRAMA_DRAMAFACE_H

// What the other features use of this one: the story dialogue board. They include this header only; the
// composition root reaches past it.

#include "GameModule/GameDrama/DramaBoard.h"

#endif
