/*
 * Generates the decoder of module 26 from its list of two replies.
 */
#include "CoreNetwork/Protocol/LotteryProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace LotteryProtocol {

PROTOCOL_MODULE_DECODER(LOTTERY_PROTOCOL_MESSAGES)

}  // namespace LotteryProtocol
