/*
 * Adapts pushes and replies to the common sweepTruncations, which gets a way to feed bytes and a
 * running count of deliveries. A push goes through doMessageFeed, a reply through the request
 * recorded beforehand.
 */
#include "support/ModuleTruncationSweep.h"

#include <gtest/gtest.h>

#include "support/RandomSweep.h"
#include "support/RecordingRequestSink.h"
#include "support/TruncationSweep.h"

namespace testsupport {

void sweepDecoderTruncations(const std::string& name, int moduleId, const Bytes& message,
                             const std::function<std::size_t()>& deliveries, const std::string& secret)
{
    sweepTruncations(name, message, doMessageFeed(moduleId), deliveries, secret);
}

void sweepReplyTruncations(const std::string& name, const Bytes& message, const SendRequest& sendRequest,
                           const std::function<std::size_t()>& listenerCalls, const std::string& secret)
{
    RecordingRequestSink sink;
    std::size_t replies = 0;
    sendRequest([&replies] { ++replies; });
    // Without exactly one recorded request there is no clear handler to feed, so the sweep is
    // given up with a failure.
    if (sink.requests().size() != 1u) {
        ADD_FAILURE() << name << ": the request was not sent";
        return;
    }
    const RecordedRequest request = sink.last();
    // Callbacks and listener calls are summed, so a cut reply that reaches either one makes the
    // count grow.
    sweepTruncations(
        name, message,
        [&request](const char* data, std::size_t length) { handOverReply(request, data, length); },
        [&listenerCalls, &replies] { return listenerCalls() + replies; }, secret);
}

}  // namespace testsupport
