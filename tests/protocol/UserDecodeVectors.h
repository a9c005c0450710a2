#pragma once

#include <functional>
#include <vector>

#include "support/CallRecorder.h"
#include "support/Hex.h"
#include "support/ReplySender.h"

// Whole messages of module 1 computed by hand, each commented field by field,
// with what a listener must receive from it. Shared by the decode tests and
// the truncation sweep.
struct UserDecodeVector
{
    const char* name;
    testsupport::Bytes message;
    // The one listener call the message must produce.
    std::function<void(const testsupport::CallRecorder&)> check;
    // For replies to a request class: sends that request with a callback that
    // calls `replied`. Empty for pushes and replies without a request class.
    testsupport::SendRequest sendRequest;
    // Text of the message that must never reach a log line.
    const char* secret = "";
};

const std::vector<UserDecodeVector>& userDecodeVectors();
