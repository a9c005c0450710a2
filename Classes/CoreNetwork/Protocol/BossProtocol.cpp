/*
 * Builds module 28's decoder from a list of messages without any request.
 */
#include "CoreNetwork/Protocol/BossProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace BossProtocol {

PROTOCOL_MODULE_DECODER(BOSS_PROTOCOL_MESSAGES)

}  // namespace BossProtocol
