#include "CoreNetwork/Protocol/MailProtocol.h"

namespace MailProtocol {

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
                                                          on<&IMsgEvent::msgSendMailList>(1),
                                                          on<&IMsgEvent::msgSendQueryMails>(2),
                                                          on<&IMsgEvent::msgSendRecentVisitFriendIds>(3),
                                                          on<&IMsgEvent::msgSendSendMail>(4),
                                                          on<&IMsgEvent::msgSendMarkMailRead>(5),
                                                          on<&IMsgEvent::msgSendReceiveMailRewards>(6),
                                                          on<&IMsgEvent::msgSendReceiveAllMailRewards>(7),
                                                      });
    decoder.decode(data, length);
}

void readMailVO(ByteCompressReader& reader, MailVO& vo)
{
    protocol::readValue(reader, vo);
}

}  // namespace MailProtocol
