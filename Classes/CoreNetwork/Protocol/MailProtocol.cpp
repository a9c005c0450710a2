#include "CoreNetwork/Protocol/MailProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace MailProtocol {

PROTOCOL_DECODER(IMsgEvent, {
                                on<&IMsgEvent::msgSendMailList>(1),
                                on<&IMsgEvent::msgSendQueryMails>(2),
                                on<&IMsgEvent::msgSendRecentVisitFriendIds>(3),
                                on<&IMsgEvent::msgSendSendMail>(4),
                                on<&IMsgEvent::msgSendMarkMailRead>(5),
                                on<&IMsgEvent::msgSendReceiveMailRewards>(6),
                                on<&IMsgEvent::msgSendReceiveAllMailRewards>(7),
                            })

}  // namespace MailProtocol
