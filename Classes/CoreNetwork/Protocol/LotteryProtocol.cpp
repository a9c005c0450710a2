#include "CoreNetwork/Protocol/LotteryProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace LotteryProtocol {

PROTOCOL_DECODER(IMsgEvent, {
                                on<&IMsgEvent::msgSendGetLotteryInfo>(1),
                                on<&IMsgEvent::msgSendLottery>(2),
                            })

}  // namespace LotteryProtocol
