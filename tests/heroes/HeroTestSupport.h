#ifndef TESTS_HEROES_HEROTESTSUPPORT_H
#define TESTS_HEROES_HEROTESTSUPPORT_H

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "CoreNetwork/Protocol/PetProtocol.h"
#include "support/GameWorld.h"
#include "support/Hex.h"
#include "support/OwnedPets.h"
#include "support/ShownTip.h"

// Main-backpack stones and pet record bytes, for the hero and king suites (role attributes, pet records
// and the shown tip are the game world's: support/GameWorld.h, OwnedPets.h, ShownTip.h).
namespace herotest {
// Empties the main backpack, then puts one stack per goods id and count.
void holdItems(std::initializer_list<std::pair<int, int>> stacks);
// Unsigned variable-length number, as the message bodies carry it.
testsupport::Bytes varint(unsigned long long llValue);
// A pet record: present, base id, attributes, server id, model 0, owner 0, quality identity, star, talents.
testsupport::Bytes petRecord(int nBaseId, unsigned long long llServerId, int nStar,
                             std::vector<std::pair<int, int>> attributes = {}, int nQualityIdentity = 1);
}  // namespace herotest

#endif
