#include "CoreNetwork/Protocol/ShopProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace ShopProtocol {

PROTOCOL_DECODER(IMsgEvent, {
                                on<&IMsgEvent::msgSendShowShopGoods>(4),
                                on<&IMsgEvent::msgSendBuy>(5),
                                on<&IMsgEvent::msgSendRefreshShop>(6),
                            })

}  // namespace ShopProtocol
