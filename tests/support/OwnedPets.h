#pragma once

#include <string>

namespace testsupport {
// Puts a recruited pet into the roster, as a pet record from the server does: star 1, no attributes.
void ownPet(int nBaseId, long long llServerId, int nQualityIdentity, const std::string& strTalents = "");
// The same at star 3 with a fight capacity (attribute 2007), as a hero that stands on formations.
void ownFightingPet(long long llServerId, int nBaseId, int nQualityIdentity, int nCapacity);
}  // namespace testsupport
