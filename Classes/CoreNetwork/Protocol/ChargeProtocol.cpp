#include "CoreNetwork/Protocol/ChargeProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace ChargeProtocol {

PROTOCOL_DECODER(IMsgEvent, {
                                on<&IMsgEvent::msgSendRechargeCrystal>(1),
                                on<&IMsgEvent::msgSendChargeNotice>(2),
                                on<&IMsgEvent::msgSendFreshPlatformInfo>(3),
                                on<&IMsgEvent::msgSendPushFailPayHandled>(101),
                            })

}  // namespace ChargeProtocol
