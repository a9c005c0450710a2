/*
 * Builds pet records and puts them into the shared PetEnlistManager roster through its push
 * handler. ownPet and ownFightingPet fill in a record with petRecord and pass it to ownPetRecord.
 */
#include "support/OwnedPets.h"

#include "Common/Singleton.h"
#include "GameModule/GameTeam/PetEnlistManager.h"

namespace testsupport {

PetProtocol::PetVO petRecord(int nBaseId, long long llServerId, int nStar, int nQualityIdentity,
                             const std::string& strTalents,
                             std::initializer_list<std::pair<int, int>> attributes)
{
    PetProtocol::PetVO pet;
    pet.present = 1;
    pet.baseId = nBaseId;
    pet.petId = llServerId;
    pet.qualityIdentity = nQualityIdentity;
    pet.star = nStar;
    pet.talents = strTalents;
    // Attributes keep the order given, and a repeated key yields a second cell.
    for (const auto& attribute : attributes) {
        PetProtocol::IkIvVO cell;
        cell.present = 1;
        cell.key = attribute.first;
        cell.value = attribute.second;
        pet.attributes.push_back(cell);
    }
    return pet;
}

PetElementVo* ownPetRecord(const PetProtocol::PetVO& record)
{
    PetEnlistManager* pRoster = Singleton<PetEnlistManager>::instance();
    pRoster->handlerPushPetVo(record);
    // Looked up by server id after the push, so the caller gets the roster's element and not the
    // record passed in.
    return pRoster->getPetElementVoByTargetIdFromServer(record.petId);
}

void ownPet(int nBaseId, long long llServerId, int nQualityIdentity, const std::string& strTalents)
{
    ownPetRecord(petRecord(nBaseId, llServerId, 1, nQualityIdentity, strTalents));
}

// The server id comes first here, whereas ownPet takes the base id first; both are integers, so
// swapped arguments still compile.
void ownFightingPet(long long llServerId, int nBaseId, int nQualityIdentity, int nCapacity)
{
    ownPetRecord(petRecord(nBaseId, llServerId, 3, nQualityIdentity, "", {{2007, nCapacity}}));
}

}  // namespace testsupport
