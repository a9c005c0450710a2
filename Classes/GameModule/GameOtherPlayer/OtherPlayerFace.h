#ifndef GAMEMODULE_GAMEOTHERPLAYER_OTHERPLAYERFACE_H
#define GAMEMODULE_GAMEOTHERPLAYER_OTHERPLAYERFACE_H

// What the other features use of this one: the manager of other players' profiles and the profile panel.
// They include this header only; the composition root reaches past it.

#include "GameModule/GameOtherPlayer/View/OtherPlayerPanel.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"

#endif
