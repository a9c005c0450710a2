#include "CoreNetwork/Protocol/EquipTowerProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace EquipTowerProtocol {

PROTOCOL_DECODER(IMsgEvent, {
                                on<&IMsgEvent::msgSendEnter>(1),
                                on<&IMsgEvent::msgSendGetPositionInfo>(2),
                                on<&IMsgEvent::msgSendChallenge>(3),
                                on<&IMsgEvent::msgSendReset>(5),
                                on<&IMsgEvent::msgSendGetFriendsInfo>(6),
                                on<&IMsgEvent::msgSendGetTotalRewards>(7),
                            })

}  // namespace EquipTowerProtocol
