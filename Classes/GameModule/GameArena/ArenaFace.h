#ifndef GAMEMODULE_GAMEARENA_ARENAFACE_H
#define GAMEMODULE_GAMEARENA_ARENAFACE_H

// What the other features use of this one: the arena manager, the prestige records, the arena panel, its
// alert board and the recovery time tip. They include this header only; the composition root reaches past it.

#include "GameModule/GameArena/ArenaManager.h"
#include "GameModule/GameArena/PrestigeModel.h"
#include "GameUI/SharedViews/ArenaAlertBoard.h"
#include "GameUI/SharedViews/InterActTimeTip.h"
#include "GameModule/GameArena/View/ArenaPanel.h"

#endif
