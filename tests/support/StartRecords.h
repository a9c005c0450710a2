#pragma once

#include <string>
#include <utility>
#include <vector>

#include "CoreNetwork/Protocol/FightProtocol.h"

// Start records of a battle as the server sends them, for the battle's tests.
namespace testsupport {

typedef std::vector<std::pair<int, int>> UnitAttributeList;

// A present unit with its name, reference and attributes (key, value) in order.
FightProtocol::UnitAttributesVO battleUnit(const std::string& strName, long long llId, int nType,
                                           const UnitAttributeList& attributes);

// The bytes of the record as written by the fight module's own writer.
std::string startRecordBytes(const FightProtocol::StartFightVO& vo);

// A present start record of the two sides, written to bytes and read back by the start reply's reader.
FightProtocol::StartFightVO startRecord(const std::vector<FightProtocol::UnitAttributesVO>& own,
                                        const std::vector<FightProtocol::UnitAttributesVO>& enemy);

}  // namespace testsupport
