#ifndef TESTS_HEROES_HEROTESTSUPPORT_H
#define TESTS_HEROES_HEROTESTSUPPORT_H

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "CoreNetwork/Protocol/PetProtocol.h"
#include "support/Hex.h"

// Role attributes, main-backpack stones and the shown tip, for the hero and king suites.
namespace herotest {
// Sets role attributes by key.
void setRole(std::initializer_list<std::pair<int, int>> values);
void setRoleText(int nKey, const std::string& strValue);
// Empties the main backpack, then puts one stack per goods id and count.
void holdItems(std::initializer_list<std::pair<int, int>> stacks);
// The text of the tip on show, "" when none; every call takes it off.
std::string takeShownTip();
// A present pet record without attributes.
PetProtocol::PetVO petVo(int nBaseId, long long llServerId, int nStar, int nQualityIdentity = 1,
                         const std::string& strTalents = "");
// Unsigned variable-length number, as the message bodies carry it.
testsupport::Bytes varint(unsigned long long llValue);
// A pet record: present, base id, attributes, server id, model 0, owner 0, quality identity, star, talents.
testsupport::Bytes petRecord(int nBaseId, unsigned long long llServerId, int nStar,
                             std::vector<std::pair<int, int>> attributes = {}, int nQualityIdentity = 1);
}  // namespace herotest

#endif
