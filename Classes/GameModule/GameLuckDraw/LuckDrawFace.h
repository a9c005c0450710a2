#ifndef GAMEMODULE_GAMELUCKDRAW_LUCKDRAWFACE_H
#define GAMEMODULE_GAMELUCKDRAW_LUCKDRAWFACE_H

// What the other features use of this one: the lottery manager and the lottery board. They include this
// header only; the composition root reaches past it.

#include "GameModule/GameLuckDraw/LuckDrawManager.h"
#include "GameModule/GameLuckDraw/View/LuckyDraw.h"

#endif
