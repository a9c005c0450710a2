#include "CoreNetwork/Protocol/RankProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace RankProtocol {

PROTOCOL_DECODER(IMsgEvent, {
                                on<&IMsgEvent::msgSendGetArenaRanks>(1),
                                on<&IMsgEvent::msgSendGetFightCapacityRanks>(2),
                                on<&IMsgEvent::msgSendGetEvilMstHurtRanks>(3),
                                on<&IMsgEvent::msgSendGetEvilMstLevelRanks>(4),
                            })

}  // namespace RankProtocol
