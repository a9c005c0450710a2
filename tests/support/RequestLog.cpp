/*
 * Lists recorded requests as text lines, answers the latest request of a given kind and builds the
 * task list message.
 */
#include "support/RequestLog.h"

#include <gtest/gtest.h>

#include "SharedModule/GameTask/TaskConfigModel.h"
#include "support/RecordingRequestSink.h"
#include "support/ScriptedReplies.h"

namespace testsupport {

std::vector<std::string> takeRequestLines(const RecordingRequestSink& sink, std::size_t& nSeen)
{
    std::vector<std::string> sent;
    const std::vector<RecordedRequest>& requests = sink.requests();
    // Moves the caller's own index, so the next call begins at the first new request. After the
    // sink is cleared the index must go back to 0, or new requests are skipped.
    for (; nSeen < requests.size(); ++nSeen) {
        const RecordedRequest& request = requests[nSeen];
        const std::string strBody = toHex(request.body());
        sent.push_back(std::to_string(request.module) + "." + std::to_string(request.method) +
                       (strBody.empty() ? "" : " " + strBody));
    }
    return sent;
}

void replyToLatest(RecordingRequestSink& sink, int nModule, int nMethod, const Bytes& message)
{
    const std::vector<RecordedRequest>& requests = sink.requests();
    // Walks from the newest request to the oldest. Testing i before the decrement ends the loop
    // after index 0 without wrapping the unsigned value.
    for (std::size_t i = requests.size(); i-- > 0;) {
        if (requests[i].module != nModule || requests[i].method != nMethod) continue;
        sink.deliverReply(i, message);
        return;
    }
    ADD_FAILURE() << "no request " << nModule << "." << nMethod << " to answer";
}

Bytes taskUnitsMessage(const std::vector<std::pair<int, int>>& units)
{
    ReplyBody body;
    body.count(units.size());
    for (const auto& unit : units) {
        const bool bDone = (unit.second & TaskConfig::kStateDone) != 0;
        // The state is a set of bits: kStateDone alone decides the step count, while the whole
        // state is sent as one byte.
        body.int8(1).int32(bDone ? 1 : 0).int8(static_cast<signed char>(unit.second)).int32(unit.first);
    }
    Bytes message = body.bytes();
    // The command byte goes in front of the count.
    message.insert(message.begin(), 1);
    return message;
}

}  // namespace testsupport
