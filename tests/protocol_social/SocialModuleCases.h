#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "support/CallRecorder.h"
#include "support/Hex.h"
#include "support/RecordingListener.h"

// A whole message of one module, computed by hand and commented field by
// field, with the listener operation it must reach and the value it carries.
struct DecodeVector
{
    const char* name;
    testsupport::Bytes message;
    // The one operation the message reaches.
    const char* operation;
    // Checks the value of call 0.
    std::function<void(const testsupport::CallRecorder&)> check;
    // For replies to a request class: sends that request, with a callback that
    // records the reply into `into` under `operation`, or without a callback
    // when `into` is null. Empty for pushes and replies of methods the client
    // never sends.
    std::function<void(testsupport::CallRecorder* into, const char* operation)> sendRequest;
};

// What the shared suites need of one server module.
struct ModuleCase
{
    const char* name;
    int moduleId;
    // A recording listener of the module, registered while it lives.
    std::function<std::shared_ptr<testsupport::CallRecorder>()> listen;
    std::vector<DecodeVector> vectors;
    // Commands the module does not handle.
    std::vector<int> ignoredCommands;
};

ModuleCase taskModuleCase();
ModuleCase chatModuleCase();
ModuleCase friendModuleCase();
ModuleCase vipModuleCase();
ModuleCase chargeModuleCase();
ModuleCase mailModuleCase();
ModuleCase rankModuleCase();
ModuleCase noticeModuleCase();

const std::vector<ModuleCase>& socialModuleCases();

// Calls `visit` for every vector of every module, traced with both names.
void forEachVector(const std::function<void(const ModuleCase&, const DecodeVector&)>& visit);
// The same for the vectors that answer a request class.
void forEachReplyVector(const std::function<void(const ModuleCase&, const DecodeVector&)>& visit);

template <class Listener>
std::function<std::shared_ptr<testsupport::CallRecorder>()> listenWith()
{
    return [] { return std::make_shared<Listener>(); };
}

template <class Request>
std::function<void(testsupport::CallRecorder*, const char*)> sendWith()
{
    return [](testsupport::CallRecorder* into, const char* operation) {
        if (into == nullptr) {
            Request().send(typename Request::ReplyCallback());
            return;
        }
        Request().send(
            [into, operation](const typename Request::ReplyType& value) { into->record(operation, value); });
    };
}

// A check of a single value: a result code, an id, a list of numbers.
template <class T>
std::function<void(const testsupport::CallRecorder&)> expectValue(T expected)
{
    return [expected](const testsupport::CallRecorder& calls) { EXPECT_EQ(expected, calls.value<T>(0)); };
}

// A reply of a bare int32 result after the command byte, refusal code 7.
DecodeVector resultVector(int command, const char* operation,
                          std::function<void(testsupport::CallRecorder*, const char*)> sendRequest);
