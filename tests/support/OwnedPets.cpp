#include "support/OwnedPets.h"

#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/PetProtocol.h"
#include "GameModule/GameTeam/PetEnlistManager.h"

namespace testsupport {

void ownPet(int nBaseId, long long llServerId, int nQualityIdentity, const std::string& strTalents)
{
    PetProtocol::PetVO pet;
    pet.present = 1;
    pet.baseId = nBaseId;
    pet.petId = llServerId;
    pet.qualityIdentity = nQualityIdentity;
    pet.star = 1;
    pet.talents = strTalents;
    Singleton<PetEnlistManager>::instance()->handlerPushPetVo(pet);
}

}  // namespace testsupport
