#include "CoreNetwork/Protocol/ChatProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace ChatProtocol {

PROTOCOL_DECODER(IMsgEvent, {
                                on<&IMsgEvent::msgSendCommonChat>(1),
                                on<&IMsgEvent::msgSendInputGMCode>(2),
                                on<&IMsgEvent::msgSendBgm>(3),
                                on<&IMsgEvent::msgSendWordChatOpen>(4),
                                on<&IMsgEvent::msgSendWordChatClose>(5),
                                on<&IMsgEvent::msgSendPushToOnline>(101),
                                on<&IMsgEvent::msgSendPushToPlayers>(102),
                            })

}  // namespace ChatProtocol
