#include "CoreNetwork/Protocol/EquipProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace EquipProtocol {

PROTOCOL_DECODER(IMsgEvent, {
                                on<&IMsgEvent::msgSendStrongEquip>(1),
                                on<&IMsgEvent::msgSendForge>(2),
                                on<&IMsgEvent::msgSendOpenHole>(3),
                                on<&IMsgEvent::msgSendInlay>(4),
                                on<&IMsgEvent::msgSendRemoveGem>(5),
                                on<&IMsgEvent::msgSendSmelt>(6),
                                on<&IMsgEvent::msgSendTransferStar>(7),
                                on<&IMsgEvent::msgSendSellEquips>(8),
                                on<&IMsgEvent::msgSendRefineEquip>(9),
                            })

}  // namespace EquipProtocol
