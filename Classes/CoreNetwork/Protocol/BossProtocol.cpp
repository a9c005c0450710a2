#include "CoreNetwork/Protocol/BossProtocol.h"

namespace BossProtocol {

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
                                                          on<&IMsgEvent::msgSendBossOfSystemList>(1),
                                                          on<&IMsgEvent::msgSendBossList>(2),
                                                          on<&IMsgEvent::msgSendBossCommand3>(3),
                                                          on<&IMsgEvent::msgSendBossCommand4>(4),
                                                          on<&IMsgEvent::msgSendBossFightLog>(5),
                                                          on<&IMsgEvent::msgSendBossDmgRankPage>(6),
                                                          on<&IMsgEvent::msgSendBossRewardPreview>(7),
                                                      });
    decoder.decode(data, length);
}

}  // namespace BossProtocol
