// Every proper prefix of every vector of modules 3, 6, 8, 9, 13, 25 and 26,
// through DoMessage and through the reply handler of its request: nothing is
// over-read, nobody is told, and each dropped message is one log line.
#include <gtest/gtest.h>

#include "CombatListeners.h"
#include "CombatVectors.h"
#include "support/ModuleTruncationSweep.h"

namespace {

TEST(CombatTruncation, DecoderDropsEveryProperPrefix)
{
    CombatListeners listeners;
    for (const CombatVector& vector : combatVectors()) {
        testsupport::sweepDecoderTruncations(vector.name, vector.module, vector.message,
                                             [&listeners] { return listeners.calls.size(); });
    }
}

TEST(CombatTruncation, ReplyHandlerDropsEveryProperPrefix)
{
    CombatListeners listeners;
    for (const CombatVector& vector : combatVectors()) {
        if (!vector.sendRequest) continue;
        testsupport::sweepReplyTruncations(vector.name, vector.message, vector.sendRequest,
                                           [&listeners] { return listeners.calls.size(); });
    }
}

}  // namespace
