#include "CoreNetwork/Protocol/FormationProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace FormationProtocol {

PROTOCOL_DECODER(IMsgEvent, {
                                on<&IMsgEvent::msgSendGetFormation>(1),
                                on<&IMsgEvent::msgSendUpdateFormationSite>(2),
                                on<&IMsgEvent::msgSendRemoveFormationSite>(3),
                                on<&IMsgEvent::msgSendFormationLevelup>(4),
                                on<&IMsgEvent::msgSendCurrFormation>(6),
                                on<&IMsgEvent::msgSendGuardFormation>(7),
                                on<&IMsgEvent::msgSendSetGuardFormation>(8),
                            })

}  // namespace FormationProtocol
