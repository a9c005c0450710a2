#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "support/Hex.h"
#include "support/ReplySender.h"

namespace testsupport {

class CallRecorder;

// Who receives a message of a server module, checked the same way by every
// module's suite. `listenerCalls` counts the calls of the module's listeners.

// Pushes the message and expects `check` to hold of the calls the listeners
// recorded in `calls`, with no log line.
void expectPushDecodes(int moduleId, const Bytes& message, const CallRecorder& calls,
                       const std::function<void(const CallRecorder&)>& check);

// Sends the request, hands `reply` to its handler and expects: one request of
// the module for the reply's method, the handler took the reply, the callback
// ran once and no listener was told.
void expectReplyReachesItsCallbackAlone(int moduleId, const Bytes& reply, const SendRequest& sendRequest,
                                        const std::function<std::size_t()>& listenerCalls);

// Pushes each command, followed by `body`, and expects of each: no listener
// told, and one log line saying the command is not handled.
void expectCommandsNotifyNobody(int moduleId, const std::vector<int>& commands, const Bytes& body,
                                const std::function<std::size_t()>& listenerCalls);

}  // namespace testsupport
