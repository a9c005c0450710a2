#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "support/Hex.h"
#include "support/ReplySender.h"

namespace testsupport {

// Who receives a message of a server module, checked the same way by every
// module's suite. `listenerCalls` counts the calls of the module's listeners.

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
