#include "CoreNetwork/Protocol/TimeDungeonProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace TimeDungeonProtocol {

PROTOCOL_DECODER(IMsgEvent, {
                                on<&IMsgEvent::msgSendListCustoms>(1),
                                on<&IMsgEvent::msgSendFight>(2),
                            })

}  // namespace TimeDungeonProtocol
