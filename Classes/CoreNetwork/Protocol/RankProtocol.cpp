#include "CoreNetwork/Protocol/RankProtocol.h"

namespace RankProtocol {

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
                                                          on<&IMsgEvent::msgSendGetArenaRanks>(1),
                                                          on<&IMsgEvent::msgSendGetFightCapacityRanks>(2),
                                                          on<&IMsgEvent::msgSendGetEvilMstHurtRanks>(3),
                                                          on<&IMsgEvent::msgSendGetEvilMstLevelRanks>(4),
                                                      });
    decoder.decode(data, length);
}

void readArenaAndFCRankVO(ByteCompressReader& reader, ArenaAndFCRankVO& vo)
{
    protocol::readValue(reader, vo);
}

void readArenaAndFCRankElementVO(ByteCompressReader& reader, ArenaAndFCRankElementVO& vo)
{
    protocol::readValue(reader, vo);
}

void readEvilMstRankVO(ByteCompressReader& reader, EvilMstRankVO& vo)
{
    protocol::readValue(reader, vo);
}

void readEvilMstRankElementVO(ByteCompressReader& reader, EvilMstRankElementVO& vo)
{
    protocol::readValue(reader, vo);
}

}  // namespace RankProtocol
