/*
 * Generates the decoder of server module 6 from the header's message list.
 */
#include "CoreNetwork/Protocol/FormationProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace FormationProtocol {

PROTOCOL_MODULE_DECODER(FORMATION_PROTOCOL_MESSAGES)

}  // namespace FormationProtocol
