#pragma once

#include <string>

namespace testsupport {
// Puts a recruited pet into the roster, as a pet record from the server does: star 1, no attributes.
void ownPet(int nBaseId, long long llServerId, int nQualityIdentity, const std::string& strTalents = "");
}  // namespace testsupport
