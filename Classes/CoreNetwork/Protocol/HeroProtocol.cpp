/*
 * Builds module 21's decoder from its message list, which holds replies only.
 */
#include "CoreNetwork/Protocol/HeroProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace HeroProtocol {

PROTOCOL_MODULE_DECODER(HERO_PROTOCOL_MESSAGES)

}  // namespace HeroProtocol
