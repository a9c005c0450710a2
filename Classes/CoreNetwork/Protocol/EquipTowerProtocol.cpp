#include "CoreNetwork/Protocol/EquipTowerProtocol.h"

namespace EquipTowerProtocol {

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
                                                          on<&IMsgEvent::msgSendEnter>(1),
                                                          on<&IMsgEvent::msgSendGetPositionInfo>(2),
                                                          on<&IMsgEvent::msgSendChallenge>(3),
                                                          on<&IMsgEvent::msgSendReset>(5),
                                                          on<&IMsgEvent::msgSendGetFriendsInfo>(6),
                                                          on<&IMsgEvent::msgSendGetTotalRewards>(7),
                                                      });
    decoder.decode(data, length);
}

}  // namespace EquipTowerProtocol
