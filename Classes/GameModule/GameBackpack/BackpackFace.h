#ifndef GAMEMODULE_GAMEBACKPACK_BACKPACKFACE_H
#define GAMEMODULE_GAMEBACKPACK_BACKPACKFACE_H

// What the other features use of this one: the backpack manager and its packages, the cost check, the
// backpack panel, the hero sheet as its hosts hold it (RoleSheet.h), the goods card and the ways to obtain
// goods. They include this header or the small headers beside it; the composition root reaches past it.

#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/CostCheck.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameBackpack/RoleSheet.h"
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfo.h"
#include "GameUI/SharedViews/ObtainWays.h"
#include "GameModule/GameBackpack/View/BackPackPanel.h"

#endif
