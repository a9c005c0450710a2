/*
 * Builds module 13's decoder; commands 2 to 5 have no request class.
 */
#include "CoreNetwork/Protocol/EquipProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace EquipProtocol {

PROTOCOL_MODULE_DECODER(EQUIP_PROTOCOL_MESSAGES)

}  // namespace EquipProtocol
