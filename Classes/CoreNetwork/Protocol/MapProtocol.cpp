#include "CoreNetwork/Protocol/MapProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace MapProtocol {

PROTOCOL_DECODER(IMsgEvent, {
                                on<&IMsgEvent::msgSendPlayerEnter>(1),
                                on<&IMsgEvent::msgSendGetPositionInfo>(2),
                                on<&IMsgEvent::msgSendGetAllPassedPositionInfo>(3),
                                on<&IMsgEvent::msgSendResetChallengeTime>(4),
                                on<&IMsgEvent::msgSendPlayerWipeout>(5),
                                on<&IMsgEvent::msgSendChallenge>(6),
                                on<&IMsgEvent::msgSendViewTips>(7),
                                on<&IMsgEvent::msgSendGetStarInfo>(8),
                                on<&IMsgEvent::msgSendGetStarRewardsVo>(9),
                                on<&IMsgEvent::msgSendReceiveStarRewards>(10),
                            })

}  // namespace MapProtocol
