/*
 * Builds module 16's decoder from the same list that declares its listener.
 */
#include "CoreNetwork/Protocol/ArenaProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace ArenaProtocol {

PROTOCOL_MODULE_DECODER(ARENA_PROTOCOL_MESSAGES)

}  // namespace ArenaProtocol
