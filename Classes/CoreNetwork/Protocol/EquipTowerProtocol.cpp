/*
 * Builds module 19's decoder from a list made up of request replies only.
 */
#include "CoreNetwork/Protocol/EquipTowerProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace EquipTowerProtocol {

PROTOCOL_MODULE_DECODER(EQUIP_TOWER_PROTOCOL_MESSAGES)

}  // namespace EquipTowerProtocol
