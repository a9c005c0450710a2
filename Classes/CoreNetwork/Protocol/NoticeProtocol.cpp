#include "CoreNetwork/Protocol/NoticeProtocol.h"

namespace NoticeProtocol {

using protocol::on;

NotifyContainer<IMsgEvent>& msgContainer()
{
    static NotifyContainer<IMsgEvent> container;
    return container;
}

void doMessage(const char* data, std::size_t length)
{
    static const protocol::Decoder<IMsgEvent> decoder(
        kModule, &msgContainer,
        {
            on<&IMsgEvent::msgSendGetNotices>(1),
            on<&IMsgEvent::msgSendPushAddToPlayers>(101),
            on<&IMsgEvent::msgSendPushDeleteToPlayers>(102),
            on<&IMsgEvent::msgSendPushUpdateToPlayers>(103),
            on<&IMsgEvent::msgSendPushPlayerEventNoticeToPlayers>(104),
        });
    decoder.decode(data, length);
}

void readNoticeVO(ByteCompressReader& reader, NoticeVO& vo)
{
    protocol::readValue(reader, vo);
}

void readPlayerEventNoticeVO(ByteCompressReader& reader, PlayerEventNoticeVO& vo)
{
    protocol::readValue(reader, vo);
}

}  // namespace NoticeProtocol
