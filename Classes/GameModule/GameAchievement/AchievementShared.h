#ifndef GAMEMODULE_GAMEACHIEVEMENT_ACHIEVEMENTSHARED_H
#define GAMEMODULE_GAMEACHIEVEMENT_ACHIEVEMENTSHARED_H

#include "GameModule/GameTeam/PetElementVo.h"
#include "SharedModule/GameTeam/PetModel.h"

// What several of the sources of this folder share.
namespace AchievementShared {

// The base id of a hero, 0 for none or one without its table row.
inline int baseIdOf(PetElementVo* pPet)
{
    return pPet && pPet->pPetClientData ? pPet->pPetClientData->getId() : 0;
}

}  // namespace AchievementShared

#endif
