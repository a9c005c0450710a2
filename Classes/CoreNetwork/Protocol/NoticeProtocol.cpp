#include "CoreNetwork/Protocol/NoticeProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace NoticeProtocol {

PROTOCOL_DECODER(IMsgEvent, {
                                on<&IMsgEvent::msgSendGetNotices>(1),
                                on<&IMsgEvent::msgSendPushAddToPlayers>(101),
                                on<&IMsgEvent::msgSendPushDeleteToPlayers>(102),
                                on<&IMsgEvent::msgSendPushUpdateToPlayers>(103),
                                on<&IMsgEvent::msgSendPushPlayerEventNoticeToPlayers>(104),
                            })

}  // namespace NoticeProtocol
