#pragma once

#include <functional>

namespace testsupport {

// Sends the request of a hand-computed reply, with a callback that calls
// `replied`: what the reply tests and the reply truncation sweep need.
using SendRequest = std::function<void(std::function<void()> replied)>;

// Sends a default request of that class.
template <class Request>
SendRequest sendWith()
{
    return [](std::function<void()> replied) {
        Request().send([replied](const typename Request::ReplyType&) { replied(); });
    };
}

}  // namespace testsupport
