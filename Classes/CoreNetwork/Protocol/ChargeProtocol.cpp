/*
 * Builds module 22's decoder for commands 1 to 3 and 101.
 */
#include "CoreNetwork/Protocol/ChargeProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace ChargeProtocol {

PROTOCOL_MODULE_DECODER(CHARGE_PROTOCOL_MESSAGES)

}  // namespace ChargeProtocol
