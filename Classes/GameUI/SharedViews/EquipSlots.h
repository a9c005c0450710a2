#ifndef GAMEMODULE_GAMEEQUIP_VIEW_EQUIPSLOTS_H
#define GAMEMODULE_GAMEEQUIP_VIEW_EQUIPSLOTS_H

#include <vector>

class EquipItemWidget;
class EquipMo;

// A unit's six slots, slot n - 1 for equipment type n: every slot emptied, then each worn piece in the slot
// of its type (a piece of a type without a slot is logged under the owner's name and left out); with
// bMarkUsable, every slot still empty is marked when the main backpack holds a piece of its type for the
// job (0: any) at the level. Null slots are skipped.
void showWornEquipment(const std::vector<EquipItemWidget*>& slots, const std::vector<EquipMo*>& pieces,
                       bool bMarkUsable, int nJob, int nLevel, const char* pszOwner);

#endif
