#include "CoreNetwork/Protocol/ItemProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

#include "cocos2d.h"

namespace ItemProtocol {

PROTOCOL_DECODER(IMsgEvent, {
                                on<&IMsgEvent::msgSendListPackageGoods>(1),
                                on<&IMsgEvent::msgSendTakeGoodsFromShopBackpack>(3),
                                on<&IMsgEvent::msgSendShowGridsExpand>(4),
                                on<&IMsgEvent::msgSendExpandGrids>(5),
                                on<&IMsgEvent::msgSendQueryUserItem>(21),
                                on<&IMsgEvent::msgSendUseItem>(22),
                                on<&IMsgEvent::msgSendSellGoods>(23),
                                on<&IMsgEvent::msgSendQueryUserEquip>(61),
                                on<&IMsgEvent::msgSendDressEquip>(62),
                                on<&IMsgEvent::msgSendUndressEquip>(63),
                                on<&IMsgEvent::msgSendListFightUserEquips>(64),
                                on<&IMsgEvent::msgSendUndressAllEquip>(65),
                                on<&IMsgEvent::msgSendRedressAllEquip>(66),
                                on<&IMsgEvent::msgSendExchangeEquip>(67),
                                on<&IMsgEvent::msgSendExchange>(80),
                                on<&IMsgEvent::msgSendQueryExchangeInfo>(81),
                                on<&IMsgEvent::msgSendPushBackpackVO>(101),
                            })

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
