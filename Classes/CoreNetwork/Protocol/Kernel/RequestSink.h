#pragma once

#include <cstddef>
#include <functional>

namespace protocol {

// Takes the reply to a queued request: the received message from its command
// byte on, with its length. Returns true when it took the message (or dropped
// it as malformed and told the sender's failure callback); false hands the
// message to DoMessage.
using ReplyHandler = std::function<bool(const char* data, std::size_t length)>;

// The one door from the request classes to the network controller: module id,
// method id, the whole packet (8-byte header included) and the handlers. The
// packet bytes are the caller's and are valid only during the call, so the
// sink copies what it keeps. The failure callback travels with the request;
// the reply handler calls it for a reply it could not read.
using RequestSink = std::function<void(int module, int method, const char* packet, std::size_t length,
                                       ReplyHandler handler, std::function<void()> onFailure)>;

// The one rule that pairs a received message with the request on the wire: a
// reply (command below 100) of the request's module and method. The network
// controller applies it; anything it does not pair goes to the module decoder.
bool answersRequest(int requestModule, int requestMethod, int module, int command);

// Installs where requests go and returns the previous sink. The network
// controller installs itself here; tests install a recorder.
RequestSink setRequestSink(RequestSink sink);

// What becomes of a request whose reply came but could not be read or used,
// when its sender has no failure callback of its own: the game waited for the
// reply, so the network controller installs its error report here (the
// connection is given up and the player sees the network box).
using ReplyFailure = std::function<void(int module, int method)>;
ReplyFailure setReplyFailure(ReplyFailure failure);

// Reports the failure of a request's reply to the installed handler, if any:
// without a network controller there is no connection to give up.
void failReply(int module, int method);

// Hands a finished packet to the installed sink; without one the request is
// dropped and logged.
void submitRequest(int module, int method, const char* packet, std::size_t length, ReplyHandler handler,
                   std::function<void()> onFailure);

}  // namespace protocol
