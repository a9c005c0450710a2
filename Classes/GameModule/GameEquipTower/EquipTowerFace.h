#ifndef GAMEMODULE_GAMEEQUIPTOWER_EQUIPTOWERFACE_H
#define GAMEMODULE_GAMEEQUIPTOWER_EQUIPTOWERFACE_H

// What the other features use of this one: the equipment-tower manager, its events, the tower panel and its
// reward nodes. They include this header only; the composition root reaches past it.

#include "GameModule/GameEquipTower/IGameEquipTowerEvent.h"
#include "GameModule/GameEquipTower/View/EquipTowerPanel.h"
#include "GameUI/SharedViews/TowerAllRwdBoardToday.h"
#include "GameUI/SharedViews/TowerRewardAutosizeNode.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"

#endif
