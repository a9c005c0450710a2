#ifndef GAMEMODULE_GAMEEQUIP_VIEW_EQUIPVIEWCONSTANTS_H
#define GAMEMODULE_GAMEEQUIP_VIEW_EQUIPVIEWCONSTANTS_H

// The values several of the views of this folder share.
namespace EquipViewConstants {

// The item card without buttons.
const int kItemCardPage = 3;
const int kRewardGold = 2;

}  // namespace EquipViewConstants

#endif
