#include "CoreNetwork/Protocol/ChatProtocol.h"

namespace ChatProtocol {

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
                                                          on<&IMsgEvent::msgSendCommonChat>(1),
                                                          on<&IMsgEvent::msgSendInputGMCode>(2),
                                                          on<&IMsgEvent::msgSendBgm>(3),
                                                          on<&IMsgEvent::msgSendWordChatOpen>(4),
                                                          on<&IMsgEvent::msgSendWordChatClose>(5),
                                                          on<&IMsgEvent::msgSendPushToOnline>(101),
                                                          on<&IMsgEvent::msgSendPushToPlayers>(102),
                                                      });
    decoder.decode(data, length);
}

void readChatInfo(ByteCompressReader& reader, ChatInfo& vo)
{
    protocol::readValue(reader, vo);
}

void readSkIvVO(ByteCompressReader& reader, SkIvVO& vo)
{
    protocol::readValue(reader, vo);
}

}  // namespace ChatProtocol
