#pragma once

// What the shared suites of this folder (ModuleSuites.cpp) know of one server
// module. Each module's file under modules/ declares its case as data (a
// recording listener, whole messages computed by hand and commented field by
// field, and request packets computed by hand) and registers it; the suites
// run over every registered module, taking its commands from its decoder.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/Kernel/ModuleInfo.h"
#include "support/CallRecorder.h"
#include "support/Hex.h"
#include "support/RecordComparison.h"
#include "support/RecordingListener.h"
#include "support/RequestPacketRows.h"

namespace protocoltest {

using testsupport::Bytes;
using testsupport::CallRecorder;

// Checks the value of call 0 of the recorder, whose name the suites have checked.
using ValueCheck = std::function<void(const CallRecorder& calls)>;

// Sends the request that a reply answers: with a callback that records the
// reply into `into` under `operation`, or without a callback when `into` is null.
using ReplyRequest = std::function<void(CallRecorder* into, const char* operation)>;

// One whole message of the module and what it must reach.
struct DecodeVector
{
    const char* name;
    Bytes message;
    // The one listener operation the message reaches, and what its value holds.
    const char* operation;
    ValueCheck check;
    // For replies to a request class; empty for pushes and for replies to
    // methods the client never sends.
    ReplyRequest request;
    // Text of the message that must never reach a log line.
    const char* secret = "";
};

struct ModuleCase
{
    protocol::ModuleInfo module;
    // A recording listener of the module, registered while it lives.
    std::function<std::shared_ptr<CallRecorder>()> listen;
    // The commands the module's decoder reads, from the decoder itself.
    std::vector<int> (*decodedCommands)();
    std::vector<DecodeVector> vectors;
    std::vector<testsupport::RequestPacketRow> requests;
};

// Adds a module case to the ones the shared suites run over; a module's file
// holds one, at namespace scope.
class ModuleCaseRegistration
{
public:
    explicit ModuleCaseRegistration(ModuleCase (*make)());
};

// Every registered module case, in the order of the module ids.
const std::vector<ModuleCase>& moduleCases();

template <class Listener>
std::function<std::shared_ptr<CallRecorder>()> listenWith()
{
    return [] { return std::make_shared<Listener>(); };
}

// The reply request of a default request of that class.
template <class Request>
ReplyRequest sendWith()
{
    return [](CallRecorder* into, const char* operation) {
        if (into == nullptr) {
            Request().send(typename Request::ReplyCallback());
            return;
        }
        Request().send(
            [into, operation](const typename Request::ReplyType& value) { into->record(operation, value); });
    };
}

// The value of call 0 is `expected`, compared field by field through the
// records' field lists; a difference names the first field that differs.
template <class T>
ValueCheck expectValue(T expected)
{
    return [expected](const CallRecorder& calls) {
        EXPECT_TRUE(testsupport::sameValue(expected, calls.value<T>(0)));
    };
}

// The same, with the expected record filled in by `fill` from a fresh one.
template <class T>
ValueCheck expectRecord(const std::function<void(T&)>& fill)
{
    T expected{};
    fill(expected);
    return expectValue(expected);
}

// A reply of a bare int32 result after the command byte, refusal code 7.
DecodeVector resultVector(int command, const char* operation, ReplyRequest request);

// Fills a request, sends it without a callback and lets it go, as a caller does.
template <class Request>
std::function<void()> sent(std::function<void(Request&)> fill)
{
    return [fill] {
        Request request;
        fill(request);
        request.send();
    };
}

// A recording listener of every registered module while it lives, so that a
// message that reaches a module other than its own shows.
class EveryModuleListening
{
public:
    EveryModuleListening();

    // The calls of one module's listener; fails the test for a module without a case.
    const CallRecorder& of(int moduleId) const;
    std::size_t totalCalls() const;
    // The names of all calls, module by module in the order of their ids.
    std::vector<std::string> names() const;

private:
    std::vector<std::pair<int, std::shared_ptr<CallRecorder>>> m_listeners;
};

}  // namespace protocoltest

// A module's recording listener: one RECORD_OPERATION line per operation.
using testsupport::RecordingListener;
