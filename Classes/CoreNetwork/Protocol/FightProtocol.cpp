/*
 * Builds module 3's decoder for fight replies and pushes 101 and 102.
 */
#include "CoreNetwork/Protocol/FightProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace FightProtocol {

PROTOCOL_MODULE_DECODER(FIGHT_PROTOCOL_MESSAGES)

}  // namespace FightProtocol
