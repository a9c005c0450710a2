#include "CoreNetwork/Protocol/MapProtocol.h"

namespace MapProtocol {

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
                                                          on<&IMsgEvent::msgSendPlayerEnter>(1),
                                                          on<&IMsgEvent::msgSendGetPositionInfo>(2),
                                                          on<&IMsgEvent::msgSendGetAllPassedPositionInfo>(3),
                                                          on<&IMsgEvent::msgSendResetChallengeTime>(4),
                                                          on<&IMsgEvent::msgSendPlayerWipeout>(5),
                                                          on<&IMsgEvent::msgSendChallenge>(6),
                                                          on<&IMsgEvent::msgSendViewTips>(7),
                                                          on<&IMsgEvent::msgSendGetStarInfo>(8),
                                                          on<&IMsgEvent::msgSendGetStarRewardsVo>(9),
                                                          on<&IMsgEvent::msgSendReceiveStarRewards>(10),
                                                      });
    decoder.decode(data, length);
}

}  // namespace MapProtocol
