#include "CoreNetwork/Protocol/FormationProtocol.h"

namespace FormationProtocol {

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
                                                          on<&IMsgEvent::msgSendGetFormation>(1),
                                                          on<&IMsgEvent::msgSendUpdateFormationSite>(2),
                                                          on<&IMsgEvent::msgSendRemoveFormationSite>(3),
                                                          on<&IMsgEvent::msgSendFormationLevelup>(4),
                                                          on<&IMsgEvent::msgSendCurrFormation>(6),
                                                          on<&IMsgEvent::msgSendGuardFormation>(7),
                                                          on<&IMsgEvent::msgSendSetGuardFormation>(8),
                                                      });
    decoder.decode(data, length);
}

}  // namespace FormationProtocol
