#pragma once

// The shared kernel of every server module. A module is a namespace of
// declarations on top of it; nothing is written by hand twice:
//
//   namespace UserProtocol {
//   inline constexpr protocol::ModuleInfo kModule{Module_User, "UserProtocol"};
//
//   struct BindPlayerVO                       // a record: `int present` first,
//   {                                         // then its fields in wire order,
//       int present = 0;                      // each with a zero default
//       long long serverTime = 0;
//       int result = 0;
//       PROTOCOL_FIELDS(serverTime, result)   // the one field list: reader and writer
//   };
//
//   class IMsgEvent                           // one operation per command, replies
//   {                                         // then pushes, each in ascending order
//   public:
//       virtual void msgSendSelect(const BindPlayerVO&) {}
//   };
//
//   struct SendSelect : protocol::Request<SendSelect, kModule, 3, BindPlayerVO>
//   {                                         // a request: method id and reply type;
//       long long playerId = 0;               // its body fields, as for a record
//       PROTOCOL_FIELDS(playerId)
//   };
//   }
//
//   // In the module's .cpp: the listener list and the decoder, one line per command.
//   NotifyContainer<IMsgEvent>& msgContainer() { static NotifyContainer<IMsgEvent> c; return c; }
//   void doMessage(const char* data, std::size_t length)
//   {
//       static const protocol::Decoder<IMsgEvent> decoder(kModule, &msgContainer, {
//           protocol::on<&IMsgEvent::msgSendSelect>(3),
//       });
//       decoder.decode(data, length);
//   }
//
// Field types pick the wire type: signed char int8, short int16, int int32,
// long long int64, std::string, std::vector<T> a list, a record by value a
// nested record (ProtocolValue.h). Every read of server bytes is bounded by the
// message's end; a message that ends early reaches no listener and no callback.
// Requests go out through the RequestSink seam (RequestSink.h); register the
// module's decoder in DoMessage (CoreNetwork/Message.cpp). Records of the same
// name in two modules are distinct types, each in its module's namespace.
// Tests of a module use tests/support: RecordingRequestSink (the seam),
// CallRecorder for a recording listener, sweepTruncations and the hex helpers.

#include "CoreNetwork/Protocol/Kernel/ModuleInfo.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolRequest.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolValue.h"
