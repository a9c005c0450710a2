/*
 * Captures the requests that protocol code sends and plays the network's part in answering them.
 * The constructor swaps in its own lambda as the request sink and the destructor puts the previous
 * one back; in between, requests collect in m_requests. A reply is delivered to a request picked
 * by index and goes to that request's handler first, then to DoMessage if the handler does not
 * take it. Pushes go straight to DoMessage.
 */
#include "support/RecordingRequestSink.h"

#include <gtest/gtest.h>

#include "CoreNetwork/Message.h"
#include "support/ExactBuffer.h"

namespace testsupport {

Bytes RecordedRequest::body() const
{
    // A packet of 8 bytes or fewer gives an empty body, so the begin iterator is never moved past
    // the end.
    return packet.size() > 8 ? Bytes(packet.begin() + 8, packet.end()) : Bytes();
}

RecordingRequestSink::RecordingRequestSink()
{
    // The lambda holds this, so sinks that overlap must be destroyed in reverse order of creation;
    // otherwise a dead sink's lambda would be put back.
    m_previous =
        protocol::setRequestSink([this](int module, int method, const char* packet, std::size_t length,
                                        protocol::ReplyHandler handler, std::function<void()> second) {
            const unsigned char* bytes = reinterpret_cast<const unsigned char*>(packet);
            // The bytes are copied because only a pointer and a length arrive here, and the
            // request is read after this call has ended.
            m_requests.push_back(
                {module, method, Bytes(bytes, bytes + length), std::move(handler), std::move(second)});
        });
}

RecordingRequestSink::~RecordingRequestSink()
{
    protocol::setRequestSink(std::move(m_previous));
}

std::vector<std::string> RecordingRequestSink::sentRequests() const
{
    std::vector<std::string> sent;
    for (const RecordedRequest& request : m_requests)
        sent.push_back(std::to_string(request.module) + "." + std::to_string(request.method));
    return sent;
}

const RecordedRequest& RecordingRequestSink::last() const
{
    if (m_requests.empty()) {
        // ADD_FAILURE does not stop the test, so a static empty request is returned to keep the
        // reference valid.
        ADD_FAILURE() << "no request was sent";
        static const RecordedRequest kNone{};
        return kNone;
    }
    return m_requests.back();
}

bool handOverReply(const RecordedRequest& request, const char* data, std::size_t length)
{
    // Paired as the network controller pairs a message with the request on the wire.
    const unsigned char command = length > 0 ? static_cast<unsigned char>(data[0]) : 0;
    // The handler is tried only when the command answers this request; an empty message counts as
    // command 0.
    if (request.handler && protocol::answersRequest(request.module, request.method, request.module, command) &&
        request.handler(data, length)) {
        return true;
    }
    // A reply left to the listeners that they could not read fails its sender, so nothing waits on it.
    if (!DoMessage(request.module, command, data, length) && request.handler && request.second) request.second();
    return false;
}

bool RecordingRequestSink::deliverReply(std::size_t index, const Bytes& message)
{
    if (index >= m_requests.size()) {
        ADD_FAILURE() << "no request " << index;
        return false;
    }
    ExactBuffer buffer(message);
    return handOverReply(m_requests[index], buffer.data(), buffer.size());
}

void RecordingRequestSink::deliverPush(int module, const Bytes& message)
{
    ExactBuffer buffer(message);
    const unsigned char command = message.empty() ? 0 : message[0];
    DoMessage(module, command, buffer.data(), buffer.size());
}

}  // namespace testsupport
