#include "CoreNetwork/Protocol/TaskProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace TaskProtocol {

PROTOCOL_DECODER(IMsgEvent, {
                                on<&IMsgEvent::msgSendGetTaskUnitVOs>(1),
                                on<&IMsgEvent::msgSendGetLastTaskUnitVO>(2),
                                on<&IMsgEvent::msgSendGetAcceptableTaskIds>(3),
                                on<&IMsgEvent::msgSendAcceptTask>(4),
                                on<&IMsgEvent::msgSendAutoAcceptTasks>(5),
                                on<&IMsgEvent::msgSendReceiveRewards>(6),
                                on<&IMsgEvent::msgSendReceiveRewardAndAcceptNext>(7),
                                on<&IMsgEvent::msgSendGetAppointTaskUnitVOs>(8),
                                on<&IMsgEvent::msgSendPostSevenLoginTask>(9),
                                on<&IMsgEvent::msgSendGetLoopTaskInfo>(10),
                                on<&IMsgEvent::msgSendReceiveLoopRewards>(11),
                                on<&IMsgEvent::msgSendPushTaskUnits>(101),
                                on<&IMsgEvent::msgSendPushLoopTaskInfo>(102),
                            })

}  // namespace TaskProtocol
