#ifndef GAMEMODULE_GAMEEQUIP_EQUIPFACE_H
#define GAMEMODULE_GAMEEQUIP_EQUIPFACE_H

// What the other features use of this one: the equipment manager and control, the equipment slots, icons,
// synthesis and upgrade boards and the components the hero screens show. They include this header only; the
// composition root reaches past it.

#include "GameModule/GameEquip/EquipCtrl.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameModule/GameEquip/View/CostItemIcons.h"
#include "GameModule/GameEquip/View/EquipItemWidget.h"
#include "GameModule/GameEquip/View/EquipSlots.h"
#include "GameModule/GameEquip/View/EquipSynthesis.h"
#include "GameModule/GameEquip/View/FormatCanUpTipsBoard.h"
#include "GameModule/GameEquip/View/GoodsIconSyn.h"
#include "GameModule/GameEquip/View/PetPotentialComp.h"
#include "GameModule/GameEquip/View/RuleRemarkScroll.h"
#include "GameModule/GameEquip/View/UpgradeGlow.h"
#include "GameModule/GameEquip/View/RoleUpgradeStateComp.h"

#endif
