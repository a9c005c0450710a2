#include "CoreNetwork/Protocol/FightProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace FightProtocol {

PROTOCOL_DECODER(IMsgEvent, {
                                on<&IMsgEvent::msgSendStartFight>(3),
                                on<&IMsgEvent::msgSendSelectSkill>(4),
                                on<&IMsgEvent::msgSendEndFight>(5),
                                on<&IMsgEvent::msgSendPlayback>(6),
                                on<&IMsgEvent::msgSendStartGameFight>(7),
                                on<&IMsgEvent::msgSendPushFightNoticeVO>(101),
                                on<&IMsgEvent::msgSendPushFightEventVO>(102),
                            })

}  // namespace FightProtocol
