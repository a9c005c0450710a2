/*
 * Generates the decoder of module 24, whose four replies share two page shapes.
 */
#include "CoreNetwork/Protocol/RankProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace RankProtocol {

PROTOCOL_MODULE_DECODER(RANK_PROTOCOL_MESSAGES)

}  // namespace RankProtocol
