#pragma once

#include <functional>
#include <vector>

#include "support/CallRecorder.h"
#include "support/Hex.h"
#include "support/ReplySender.h"

using testsupport::sendWith;

// Whole messages of modules 3, 6, 8, 9, 13, 25 and 26 computed by hand, each
// commented field by field, with what the listeners must receive from it.
// Shared by the decode tests and the truncation and random sweeps.
struct CombatVector
{
    const char* name;
    int module;
    testsupport::Bytes message;
    // The listener calls of all seven modules that the message produced.
    std::function<void(const testsupport::CallRecorder&)> check;
    // For replies to a request class: sends that request with a callback that
    // calls `replied`. Empty for pushes and replies without a request class.
    testsupport::SendRequest sendRequest;
};

std::vector<CombatVector> fightVectors();
std::vector<CombatVector> formationVectors();
std::vector<CombatVector> shopVectors();
std::vector<CombatVector> mapVectors();
std::vector<CombatVector> equipVectors();
std::vector<CombatVector> timeDungeonVectors();
std::vector<CombatVector> lotteryVectors();

// Every vector of the seven modules.
const std::vector<CombatVector>& combatVectors();

// The value of the one call the message must have produced, which must be
// `operation`; a default value (and a failure) otherwise.
template <class T>
const T& onlyCall(const testsupport::CallRecorder& calls, const char* operation)
{
    EXPECT_EQ(1u, calls.size());
    if (!calls.empty()) {
        EXPECT_EQ(operation, calls.names()[0]);
    }
    return calls.value<T>(0);
}
