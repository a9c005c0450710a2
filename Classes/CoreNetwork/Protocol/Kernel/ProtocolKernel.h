#pragma once

// The shared kernel of every server module. A module is a namespace of
// declarations on top of it; nothing is written by hand twice:
//
//   namespace UserProtocol {
//   inline constexpr protocol::ModuleInfo kModule{Module_User, "UserProtocol"};
//
//   struct BindPlayerVO                       // a record: its presence flag, then
//   {                                         // its fields in wire order, each
//       PROTOCOL_RECORD((long long, serverTime), (int, result))
//   };                                        // named once with its type
//
//   #define USER_PROTOCOL_MESSAGES(REPLY, MESSAGE) // the messages that reach the
//       REPLY(SendSelect)                      // listeners, in command order: a
//                                              // request's reply, or a push (below)
//
//   PROTOCOL_MODULE(IMsgEvent)                // msgContainer(), doMessage(), decodedCommands()
//                                             // and the module's Request<Self, Method, Reply>
//                                             // and RequestWithBody<Self, Method, Reply, Body>
//   struct SendSelect : Request<SendSelect, 3, BindPlayerVO>
//   {                                         // a request: method id and reply type;
//       PROTOCOL_FIELDS((long long, playerId)) // its body fields, as for a record
//   };
//   PROTOCOL_READER(BindPlayerVO)             // a named reader `readBindPlayerVO(reader, vo)`
//                                             // where callers outside the decoder need one
//   PROTOCOL_LISTENER(IMsgEvent, USER_PROTOCOL_MESSAGES)
//   }                                         // the listener, one operation per message
//
//   // The module's .cpp includes ProtocolDecoder.h and makes its decoder from
//   // the same list; the macro defines msgContainer() and doMessage:
//   PROTOCOL_MODULE_DECODER(USER_PROTOCOL_MESSAGES)
//
// A push, or the reply to a method the client never sends, is a list entry
// `MESSAGE(PushPlayerKickoff, 100, int)` with its command and value type
// (ProtocolListener.h).
// Field types pick the wire type: signed char int8, short int16, int int32,
// long long int64, std::string, std::vector<T> a list, a record by value a
// nested record (ProtocolValue.h). Every read of server bytes is bounded by the
// message's end; a message that ends early reaches no listener and no callback.
// Decoders and reply handlers decode into a value kept per type and thread
// (DecodedValue.h), so that a warm decode allocates nothing; listeners get a
// const reference valid for the call and copy what they keep.
// A sender calls `request.send(onReply, onFailure)`: onReply gets the decoded
// reply; onFailure runs instead when the reply came but could not be read (it
// was dropped), so a manager that keeps a pending state always hears back.
// A sender without onFailure (and a reply left to the listeners) fails to the
// network controller (RequestSink.h, setReplyFailure): nothing waits for ever.
// Replies reach a request's handler only when the network controller matched
// them to it; any other reply goes to the module's listeners.
// Requests go out through the RequestSink seam (RequestSink.h); the module's
// id goes in ModuleIds.h and its route in DoMessage (CoreNetwork/Message.cpp).
// Records of the same name in two modules are distinct types, each in its
// module's namespace.
// The decoder template lives in ProtocolDecoder.h, which only the modules'
// .cpp files include, so that this header, read by every module and its
// callers, stays small.
// A module's tests are one file under tests/protocol/modules/ that declares its
// module case (tests/protocol/ModuleCase.h): a RecordingListener with one
// RECORD_OPERATION line per operation, whole messages computed by hand with the
// record each must decode to, and request packets computed by hand. The shared
// suites run every case: decoding, replies, unknown commands, truncations, a
// random sweep over the commands of decodedCommands(), and the packets.

#include "Common/Notify.h"
#include "CoreNetwork/Protocol/Kernel/ModuleInfo.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolListener.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolRequest.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolValue.h"

// Declares, inside a module's namespace before its requests, what PROTOCOL_DECODER defines:
// the listener list `msgContainer()`; the decoder `doMessage(data, length)`, which DoMessage calls with
// the message from its command byte and which answers false when the message was dropped (it could not
// be read, or its command is not the module's); and `decodedCommands()`, the commands it reads, for
// tests that go over every one. Also `Request<Self, Method, Reply>`, a request of this module,
// `RequestWithBody<Self, Method, Reply, Body>`, one whose body several requests share, and
// `ModuleListener`, the listener that PROTOCOL_LISTENER defines after the requests.
#define PROTOCOL_MODULE(Listener)                                    \
    class Listener;                                                  \
    using ModuleListener = Listener;                                 \
    NotifyContainer<Listener>& msgContainer();                       \
    bool doMessage(const char* data, std::size_t length);            \
    std::vector<int> decodedCommands();                              \
    template <class Self, int Method, class Reply>                   \
    using Request = protocol::Request<Self, kModule, Method, Reply>; \
    template <class Self, int Method, class Reply, class Body>       \
    using RequestWithBody = protocol::RequestWithBody<Self, kModule, Method, Reply, Body>;
