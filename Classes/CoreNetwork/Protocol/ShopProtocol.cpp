#include "CoreNetwork/Protocol/ShopProtocol.h"

namespace ShopProtocol {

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
                                                          on<&IMsgEvent::msgSendShowShopGoods>(4),
                                                          on<&IMsgEvent::msgSendBuy>(5),
                                                          on<&IMsgEvent::msgSendRefreshShop>(6),
                                                      });
    decoder.decode(data, length);
}

}  // namespace ShopProtocol
