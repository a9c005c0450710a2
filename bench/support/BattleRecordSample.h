#pragma once

#include <string>

#include "CoreNetwork/Protocol/FightProtocol.h"

// Battle records of the size the server sends, filled with varied but repeatable values.
namespace bench {

// 9 enemy and 9 own units with 15 attributes each, and an opening event in which every unit acts with
// three skill hits, a buff, a damage over time and an attribute change; one action also calls up two
// units and one revives a unit.
FightProtocol::StartFightVO makeStartFight();
// Ten rounds of 18 actions each, then the start of the fight.
FightProtocol::FightPlaybackVO makePlayback();

// A whole module message: the command byte, then the record as the server writes it.
std::string encodeMessage(int command, const FightProtocol::StartFightVO& record);
std::string encodeMessage(int command, const FightProtocol::FightPlaybackVO& record);

}  // namespace bench
