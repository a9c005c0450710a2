#include "CoreNetwork/Protocol/FightProtocol.h"

namespace FightProtocol {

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
                                                          on<&IMsgEvent::msgSendStartFight>(3),
                                                          on<&IMsgEvent::msgSendSelectSkill>(4),
                                                          on<&IMsgEvent::msgSendEndFight>(5),
                                                          on<&IMsgEvent::msgSendPlayback>(6),
                                                          on<&IMsgEvent::msgSendStartGameFight>(7),
                                                          on<&IMsgEvent::msgSendPushFightNoticeVO>(101),
                                                          on<&IMsgEvent::msgSendPushFightEventVO>(102),
                                                      });
    decoder.decode(data, length);
}

}  // namespace FightProtocol
