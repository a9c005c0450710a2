#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/RequestSink.h"
#include "support/Hex.h"

namespace testsupport {

struct RecordedRequest
{
    int module;
    int method;
    Bytes packet;  // header included
    protocol::ReplyHandler handler;
    std::function<void()> second;

    // The packet from byte 8 on.
    Bytes body() const;
};

// Stands in for the network controller behind the request seam while it
// lives: records every packet with its handlers, and delivers replies and
// pushes the way the controller hands them on.
class RecordingRequestSink
{
public:
    RecordingRequestSink();
    ~RecordingRequestSink();
    RecordingRequestSink(const RecordingRequestSink&) = delete;
    RecordingRequestSink& operator=(const RecordingRequestSink&) = delete;

    const std::vector<RecordedRequest>& requests() const { return m_requests; }
    const RecordedRequest& last() const;
    // "module.method" of every recorded request, in order.
    std::vector<std::string> sentRequests() const;
    // Forgets what was recorded; later requests count from 0 again.
    void clear() { m_requests.clear(); }

    // The request's handler gets the message (in an exactly sized heap buffer);
    // when it declines, DoMessage does. Returns what the handler answered.
    bool deliverReply(std::size_t index, const Bytes& message);
    // A push goes to DoMessage directly.
    static void deliverPush(int module, const Bytes& message);

private:
    std::vector<RecordedRequest> m_requests;
    protocol::RequestSink m_previous;
};

// Feeds `data` to the handler, and to DoMessage when the handler declines, as
// the network controller does with a reply.
bool handOverReply(const RecordedRequest& request, const char* data, std::size_t length);

}  // namespace testsupport
