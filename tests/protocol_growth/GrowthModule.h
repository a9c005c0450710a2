#pragma once

// What the module-independent suites of this folder know of one server
// module: its hand-computed messages, a recording listener for it, and its
// command tables. Each module's file fills one GrowthModule.

#include <functional>
#include <memory>
#include <vector>

#include "support/CallRecorder.h"
#include "support/Hex.h"
#include "support/RecordingListener.h"
#include "support/ReplySender.h"

using testsupport::sendWith;

// A whole message computed by hand, commented field by field, with what a
// listener must receive from it.
struct DecodeVector
{
    const char* name;
    testsupport::Bytes message;
    // The one listener call the message must produce.
    std::function<void(const testsupport::CallRecorder&)> check;
    // For replies to a request class: sends that request with a callback that
    // calls `replied`. Empty for pushes and replies without a request class.
    testsupport::SendRequest sendRequest;
};

struct GrowthModule
{
    const char* name;
    int moduleId;
    // A listener of the module that records every operation, registered with
    // the module's container while it lives.
    std::function<std::shared_ptr<testsupport::CallRecorder>()> makeListener;
    std::vector<DecodeVector> vectors;
    std::vector<int> commands;
    // Commands in the gaps of the table, below and above it.
    std::vector<int> ignored;
};

const GrowthModule& itemModule();
const GrowthModule& petModule();
const GrowthModule& heroModule();
const GrowthModule& arenaModule();
const GrowthModule& bossModule();
const GrowthModule& goldMstModule();
const GrowthModule& equipTowerModule();

std::vector<const GrowthModule*> growthModules();

using testsupport::expectSingleCall;
