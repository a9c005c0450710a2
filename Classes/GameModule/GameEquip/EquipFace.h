#ifndef GAMEMODULE_GAMEEQUIP_EQUIPFACE_H
#define GAMEMODULE_GAMEEQUIP_EQUIPFACE_H

// What the other features use of this one: the equipment manager and control, the equipment slots, icons,
// synthesis and upgrade boards and the components the hero screens show. They include this header only; the
// composition root reaches past it.

#include "GameModule/GameEquip/EquipCtrl.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameUI/SharedViews/CostItemIcons.h"
#include "GameUI/SharedViews/EquipItemWidget.h"
#include "GameUI/SharedViews/EquipSlots.h"
#include "GameModule/GameEquip/View/EquipSynthesis.h"
#include "GameUI/SharedViews/GoodsIconSyn.h"
#include "GameUI/SharedViews/PetPotentialComp.h"
#include "GameUI/SharedViews/RuleRemarkScroll.h"
#include "GameUI/SharedViews/UpgradeGlow.h"

#endif
