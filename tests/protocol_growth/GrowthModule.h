#pragma once

// What the module-independent suites of this folder know of one server
// module: its hand-computed messages, a recording listener for it, and its
// command tables. Each module's file fills one GrowthModule.

#include <functional>
#include <memory>
#include <vector>

#include "support/CallRecorder.h"
#include "support/Hex.h"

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
    std::function<void(std::function<void()> replied)> sendRequest;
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

// Checks that the recorder holds exactly one call, of the named operation.
void expectSingleCall(const testsupport::CallRecorder& calls, const char* operation);

template <class Request>
std::function<void(std::function<void()>)> sendWith()
{
    return [](std::function<void()> replied) {
        Request().send([replied](const typename Request::ReplyType&) { replied(); });
    };
}

// One overriding operation of a recording listener.
#define RECORD_OPERATION(operation, Type)      \
    void operation(const Type& value) override \
    {                                          \
        record(#operation, value);             \
    }
