#pragma once

#include "CoreNetwork/Protocol/FightProtocol.h"
#include "support/Hex.h"

// Battle records written by hand, byte by byte, without the command byte:
// a start of a fight whose opening action carries one entry of every effect
// kind, and a stored fight with two rounds.
testsupport::Bytes startFightFixture();
testsupport::Bytes playbackFixture();

// Checks every field the fixtures hold.
void expectStartFightFixture(const FightProtocol::StartFightVO& vo);
void expectPlaybackFixture(const FightProtocol::FightPlaybackVO& vo);
