#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "support/Hex.h"

namespace testsupport {

// Sends the request of a hand-computed reply, with a callback that calls `replied`.
using SendRequest = std::function<void(std::function<void()> replied)>;

// The truncation sweep (TruncationSweep.h) of one whole message of a server
// module, fed the way the network controller hands messages on.

// Through DoMessage for `moduleId`; `deliveries` counts the listener calls.
void sweepDecoderTruncations(const std::string& name, int moduleId, const Bytes& message,
                             const std::function<std::size_t()>& deliveries,
                             const std::string& secret = std::string());

// Through the reply handler of the request that `sendRequest` sends (with a
// callback that calls `replied`), and DoMessage where the handler declines;
// callbacks and `listenerCalls` together must not grow.
void sweepReplyTruncations(const std::string& name, const Bytes& message, const SendRequest& sendRequest,
                           const std::function<std::size_t()>& listenerCalls,
                           const std::string& secret = std::string());

}  // namespace testsupport
