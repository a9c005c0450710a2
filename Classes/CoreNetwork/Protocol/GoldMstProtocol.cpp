/*
 * Expands module 15's message list, replies and pushes alike, into its decoder.
 */
#include "CoreNetwork/Protocol/GoldMstProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace GoldMstProtocol {

PROTOCOL_MODULE_DECODER(GOLD_MST_PROTOCOL_MESSAGES)

}  // namespace GoldMstProtocol
