#ifndef GAMEMODULE_GAMEMAINUI_MAINUIFACE_H
#define GAMEMODULE_GAMEMAINUI_MAINUIFACE_H

// What the other features use of this one: the main screen's tips, notices, scene and panel, the starred unit
// head and the eye-opening board. They include this header only; the composition root reaches past it.

#include "GameUI/SharedViews/GameUnitWithStar.h"
#include "GameModule/GameMainUI/View/OpenEyesBorad.h"
#include "GameModule/GameMainUI/SceneMain.h"
#include "GameModule/GameMainUI/View/MainUIPanel.h"

#endif
