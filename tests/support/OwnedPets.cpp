#include "support/OwnedPets.h"

#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/PetProtocol.h"
#include "GameModule/GameTeam/PetEnlistManager.h"

namespace testsupport {

namespace {

PetProtocol::PetVO petRecord(int nBaseId, long long llServerId, int nQualityIdentity, int nStar)
{
    PetProtocol::PetVO pet;
    pet.present = 1;
    pet.baseId = nBaseId;
    pet.petId = llServerId;
    pet.qualityIdentity = nQualityIdentity;
    pet.star = nStar;
    return pet;
}

}  // namespace

void ownPet(int nBaseId, long long llServerId, int nQualityIdentity, const std::string& strTalents)
{
    PetProtocol::PetVO pet = petRecord(nBaseId, llServerId, nQualityIdentity, 1);
    pet.talents = strTalents;
    Singleton<PetEnlistManager>::instance()->handlerPushPetVo(pet);
}

void ownFightingPet(long long llServerId, int nBaseId, int nQualityIdentity, int nCapacity)
{
    PetProtocol::PetVO pet = petRecord(nBaseId, llServerId, nQualityIdentity, 3);
    PetProtocol::IkIvVO attribute;
    attribute.present = 1;
    attribute.key = 2007;
    attribute.value = nCapacity;
    pet.attributes.push_back(attribute);
    Singleton<PetEnlistManager>::instance()->handlerPushPetVo(pet);
}

}  // namespace testsupport
