/*
 * Generates the decoder of module 9, including command 3, which has no request class.
 */
#include "CoreNetwork/Protocol/MapProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace MapProtocol {

PROTOCOL_MODULE_DECODER(MAP_PROTOCOL_MESSAGES)

}  // namespace MapProtocol
