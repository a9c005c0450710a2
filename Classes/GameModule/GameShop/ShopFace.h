#ifndef GAMEMODULE_GAMESHOP_SHOPFACE_H
#define GAMEMODULE_GAMESHOP_SHOPFACE_H

// What the other features use of this one: the top-up and mall managers, the shop, exchange and VIP records,
// the top-up and mall panels and the sweep tip board. They include this header only; the composition root
// reaches past it.

#include "GameModule/GameShop/ChargeManager.h"
#include "GameModule/GameShop/MallShopManager.h"
#include "GameModule/GameShop/ShopModel.h"
#include "GameModule/GameShop/View/ChargePanel.h"
#include "GameModule/GameShop/View/MallShopPanel.h"
#include "GameUI/SharedViews/SweepTipBoard.h"

#endif
