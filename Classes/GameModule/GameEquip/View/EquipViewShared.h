#ifndef GAMEMODULE_GAMEEQUIP_VIEW_EQUIPVIEWSHARED_H
#define GAMEMODULE_GAMEEQUIP_VIEW_EQUIPVIEWSHARED_H

#include "Common/Singleton.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameBackpack/BackpackModel.h"

// What several of the views of this folder share.
namespace EquipViewShared {

// How many of an item the player's main package holds.
inline int heldInMainPackage(int nBaseId)
{
    GridBackpack* pMain = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
    return pMain ? pMain->getGoodsNumBaseId(kGoodsTypeItem, nBaseId) : 0;
}

}  // namespace EquipViewShared

#endif
