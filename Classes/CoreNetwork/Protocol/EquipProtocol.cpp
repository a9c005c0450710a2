#include "CoreNetwork/Protocol/EquipProtocol.h"

namespace EquipProtocol {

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
                                                          on<&IMsgEvent::msgSendStrongEquip>(1),
                                                          on<&IMsgEvent::msgSendForge>(2),
                                                          on<&IMsgEvent::msgSendOpenHole>(3),
                                                          on<&IMsgEvent::msgSendInlay>(4),
                                                          on<&IMsgEvent::msgSendRemoveGem>(5),
                                                          on<&IMsgEvent::msgSendSmelt>(6),
                                                          on<&IMsgEvent::msgSendTransferStar>(7),
                                                          on<&IMsgEvent::msgSendSellEquips>(8),
                                                          on<&IMsgEvent::msgSendRefineEquip>(9),
                                                      });
    decoder.decode(data, length);
}

}  // namespace EquipProtocol
