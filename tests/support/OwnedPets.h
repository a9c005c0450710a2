#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "CoreNetwork/Protocol/PetProtocol.h"

class PetElementVo;

namespace testsupport {
// A present pet record as the server sends it, with attributes by key.
PetProtocol::PetVO petRecord(int nBaseId, long long llServerId, int nStar, int nQualityIdentity = 1,
                             const std::string& strTalents = "",
                             std::initializer_list<std::pair<int, int>> attributes = {});
// Puts the pet record into the roster, as a pet push from the server does; the roster's element of it.
PetElementVo* ownPetRecord(const PetProtocol::PetVO& record);
// Puts a recruited pet into the roster, as a pet record from the server does: star 1, no attributes.
void ownPet(int nBaseId, long long llServerId, int nQualityIdentity, const std::string& strTalents = "");
// The same at star 3 with a fight capacity (attribute 2007), as a hero that stands on formations.
void ownFightingPet(long long llServerId, int nBaseId, int nQualityIdentity, int nCapacity);
}  // namespace testsupport
