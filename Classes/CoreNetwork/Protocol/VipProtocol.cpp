#include "CoreNetwork/Protocol/VipProtocol.h"

namespace VipProtocol {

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
                                                          on<&IMsgEvent::msgSendBuyBargain>(2),
                                                          on<&IMsgEvent::msgSendGetBuyBarginCount>(3),
                                                      });
    decoder.decode(data, length);
}

}  // namespace VipProtocol
