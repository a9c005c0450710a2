#include "CoreNetwork/Protocol/ArenaProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace ArenaProtocol {

PROTOCOL_DECODER(IMsgEvent, {
                                on<&IMsgEvent::msgSendArenaPage>(1),
                                on<&IMsgEvent::msgSendViewTargetRewards>(2),
                                on<&IMsgEvent::msgSendChangeFightPlayers>(3),
                                on<&IMsgEvent::msgSendAddFightNum>(4),
                                on<&IMsgEvent::msgSendFightWithPlayer>(6),
                                on<&IMsgEvent::msgSendDailyTask>(8),
                                on<&IMsgEvent::msgSendReceiveDailyTaskReward>(9),
                                on<&IMsgEvent::msgSendRemoveFightCd>(10),
                                on<&IMsgEvent::msgSendSetSlogan>(11),
                                on<&IMsgEvent::msgSendCheckFightableWithPlayer>(14),
                                on<&IMsgEvent::msgSendGetFightLog>(15),
                            })

}  // namespace ArenaProtocol
