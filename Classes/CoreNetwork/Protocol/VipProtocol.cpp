#include "CoreNetwork/Protocol/VipProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace VipProtocol {

PROTOCOL_DECODER(IMsgEvent, {
                                on<&IMsgEvent::msgSendBuyBargain>(2),
                                on<&IMsgEvent::msgSendGetBuyBarginCount>(3),
                            })

}  // namespace VipProtocol
