#include "CoreNetwork/Protocol/TimeDungeonProtocol.h"

namespace TimeDungeonProtocol {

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
                                                          on<&IMsgEvent::msgSendListCustoms>(1),
                                                          on<&IMsgEvent::msgSendFight>(2),
                                                      });
    decoder.decode(data, length);
}

}  // namespace TimeDungeonProtocol
