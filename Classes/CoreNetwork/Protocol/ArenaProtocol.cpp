#include "CoreNetwork/Protocol/ArenaProtocol.h"

namespace ArenaProtocol {

using protocol::on;

NotifyContainer<IMsgEvent>& msgContainer()
{
    static NotifyContainer<IMsgEvent> container;
    return container;
}

void doMessage(const char* data, std::size_t length)
{
    static const protocol::Decoder<IMsgEvent> decoder(kModule, &msgContainer,
                                                      {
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
                                                      });
    decoder.decode(data, length);
}

}  // namespace ArenaProtocol
