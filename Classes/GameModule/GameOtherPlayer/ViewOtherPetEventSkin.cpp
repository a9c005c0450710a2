/*
 * Passes a hero list that reaches this listener on to the hero roster, keeping no state itself.
 */
#include "GameModule/GameOtherPlayer/ViewOtherPetEventSkin.h"

#include "Common/Singleton.h"
#include "GameModule/GameTeam/PetEnlistManager.h"

namespace PetProtocol {
void ViewOtherPetEventSkin::msgSendListSameOneAllPet(const std::vector<PetVO>& pets)
{
    Singleton<PetEnlistManager>::instance()->respOtherAllPetList(pets);
}
}  // namespace PetProtocol
