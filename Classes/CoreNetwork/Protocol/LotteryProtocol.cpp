#include "CoreNetwork/Protocol/LotteryProtocol.h"

namespace LotteryProtocol {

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
                                                          on<&IMsgEvent::msgSendGetLotteryInfo>(1),
                                                          on<&IMsgEvent::msgSendLottery>(2),
                                                      });
    decoder.decode(data, length);
}

}  // namespace LotteryProtocol
