/*
 * Generates module 14's decoder from the list that also declares its listener.
 */
#include "CoreNetwork/Protocol/FriendProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace FriendProtocol {

PROTOCOL_MODULE_DECODER(FRIEND_PROTOCOL_MESSAGES)

}  // namespace FriendProtocol
