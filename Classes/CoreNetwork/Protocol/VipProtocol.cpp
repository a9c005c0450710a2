/*
 * Expands the module's message list into the decoder for its replies.
 */
#include "CoreNetwork/Protocol/VipProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace VipProtocol {

PROTOCOL_MODULE_DECODER(VIP_PROTOCOL_MESSAGES)

}  // namespace VipProtocol
