#include "CoreNetwork/Protocol/HeroProtocol.h"

namespace HeroProtocol {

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
                                                          on<&IMsgEvent::msgSendEvolution>(5),
                                                          on<&IMsgEvent::msgSendRiseStar>(6),
                                                          on<&IMsgEvent::msgSendRiseTalent>(7),
                                                          on<&IMsgEvent::msgSendRiseTalentToMax>(8),
                                                      });
    decoder.decode(data, length);
}

}  // namespace HeroProtocol
