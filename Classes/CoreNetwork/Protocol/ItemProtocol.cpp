#include "CoreNetwork/Protocol/ItemProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

#include "cocos2d.h"

namespace ItemProtocol {

PROTOCOL_MODULE_DECODER(ITEM_PROTOCOL_MESSAGES)

// The server pairs the two lists by position: a count without its id (or the
// reverse) would sell the wrong stack, so such a sale is never sent.
void SendSellGoods::send(ReplyCallback onReply, std::function<void()> second) const
{
    if (goodsIds.size() != counts.size()) {
        cocos2d::CCLog("%s: request %d refused: %zu goods ids against %zu counts", kModule.name, kMethod,
                       goodsIds.size(), counts.size());
        return;
    }
    Request::send(std::move(onReply), std::move(second));
}

}  // namespace ItemProtocol
