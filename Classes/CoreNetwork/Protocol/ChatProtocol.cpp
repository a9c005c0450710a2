/*
 * Builds module 7's decoder, covering request replies and pushes 101 and 102.
 */
#include "CoreNetwork/Protocol/ChatProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace ChatProtocol {

PROTOCOL_MODULE_DECODER(CHAT_PROTOCOL_MESSAGES)

}  // namespace ChatProtocol
