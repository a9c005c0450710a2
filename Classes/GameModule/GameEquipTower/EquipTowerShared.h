#ifndef GAMEMODULE_GAMEEQUIPTOWER_EQUIPTOWERSHARED_H
#define GAMEMODULE_GAMEEQUIPTOWER_EQUIPTOWERSHARED_H

#include "Common/Singleton.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"

// What several of the sources of this folder share.
namespace EquipTowerShared {

inline PetEnlistManager* roster()
{
    return Singleton<PetEnlistManager>::instance();
}

inline EquipTowerManager* tower()
{
    return Singleton<EquipTowerManager>::instance();
}

}  // namespace EquipTowerShared

#endif
