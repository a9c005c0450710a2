#pragma once

// Server module 8: the mystical shops, types 0 to 4 (3 the gold-monster shop,
// 4 the dark shop). The client's methods start at 4. A result of -10010 means
// the client's offer is out of date.

#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolKernel.h"

namespace ShopProtocol {

inline constexpr protocol::ModuleInfo kModule{Module_Shop, "ShopProtocol"};

// One goods on offer; goodsIdServer is its place in the shop, configId a
// "MysticalShopConfig" row.
struct MysticalShopGoodsVO
{
    PROTOCOL_RECORD((signed char, goodsIdServer),
                    (int, num),
                    (int, configId),
                    (int, costCount),
                    (signed char, isBought))
};

// The offer of one shop and the refreshes made of it so far.
struct MysticalShopShowVO
{
    PROTOCOL_RECORD((std::vector<MysticalShopGoodsVO>, goods), (int, refreshCount), (int, result))
};

PROTOCOL_READER(MysticalShopShowVO)
PROTOCOL_READER(MysticalShopGoodsVO)

#define SHOP_PROTOCOL_MESSAGES(REPLY, MESSAGE) \
    REPLY(SendShowShopGoods)                   \
    REPLY(SendBuy)                             \
    REPLY(SendRefreshShop)

PROTOCOL_MODULE(IMsgEvent)

struct SendShowShopGoods : Request<SendShowShopGoods, 4, MysticalShopShowVO>
{
    PROTOCOL_FIELDS((int, shopType))
};

// The goods' place travels before the shop type.
struct SendBuy : Request<SendBuy, 5, int>
{
    PROTOCOL_FIELDS((signed char, goodsIdServer), (int, shopType))
};

struct SendRefreshShop : Request<SendRefreshShop, 6, int>
{
    PROTOCOL_FIELDS((int, shopType))
};

PROTOCOL_LISTENER(IMsgEvent, SHOP_PROTOCOL_MESSAGES)

}  // namespace ShopProtocol
