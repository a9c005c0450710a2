#include "CoreNetwork/Protocol/BossProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace BossProtocol {

PROTOCOL_DECODER(IMsgEvent, {
                                on<&IMsgEvent::msgSendBossOfSystemList>(1),
                                on<&IMsgEvent::msgSendBossList>(2),
                                on<&IMsgEvent::msgSendBossCommand3>(3),
                                on<&IMsgEvent::msgSendBossCommand4>(4),
                                on<&IMsgEvent::msgSendBossFightLog>(5),
                                on<&IMsgEvent::msgSendBossDmgRankPage>(6),
                                on<&IMsgEvent::msgSendBossRewardPreview>(7),
                            })

}  // namespace BossProtocol
