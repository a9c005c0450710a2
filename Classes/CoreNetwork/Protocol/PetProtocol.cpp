/*
 * Generates the decoder of module 10 for commands 1 to 12 and push 101.
 */
#include "CoreNetwork/Protocol/PetProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace PetProtocol {

PROTOCOL_MODULE_DECODER(PET_PROTOCOL_MESSAGES)

}  // namespace PetProtocol
