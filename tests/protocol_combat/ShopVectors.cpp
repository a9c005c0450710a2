/*
 * Supplies hand-computed shop messages, each with the decoded result it must produce. A row holds
 * a title, the module id, the raw bytes, a check on the recorded calls and a sender for the
 * matching request type. The bytes begin with the command number, which decides the listener
 * operation; the check then reads the one recorded value through onlyCall. The lambdas capture
 * nothing, so the rows do not depend on their order.
 */
#include <gtest/gtest.h>

#include "CombatVectors.h"
#include "CoreNetwork/Protocol/ShopProtocol.h"

using namespace ShopProtocol;
using testsupport::CallRecorder;
using testsupport::fromHex;

std::vector<CombatVector> shopVectors()
{
    // An int32 travels as its 32-bit two's complement pattern in groups of seven bits, lowest
    // group first, so result -10010 below fills five bytes: E6 B1 FF FF 0F.
    return {
        {"shop goods with a present and an absent goods", Module_Shop,
         fromHex("04"       // command 4
                 "01"       // MysticalShopShowVO present
                 "02"       //   goods: 2
                 "  01"     //     MysticalShopGoodsVO present
                 "  02"     //       goodsIdServer 2
                 "  05"     //       num 5
                 "  E9 07"  //       configId 1001
                 "  64"     //       costCount 100
                 "  01"     //       isBought 1
                 "  00"     //     absent
                 "07"       //   refreshCount 7
                 "00"),     //   result 0
         [](const CallRecorder& calls) {
             const MysticalShopShowVO& vo = onlyCall<MysticalShopShowVO>(calls, "msgSendShowShopGoods");
             // Leaves the check before goods[0] and goods[1] are indexed if the list came out
             // shorter.
             ASSERT_EQ(2u, vo.goods.size());
             const MysticalShopGoodsVO& goods = vo.goods[0];
             EXPECT_EQ(1, goods.present);
             EXPECT_EQ(2, goods.goodsIdServer);
             EXPECT_EQ(5, goods.num);
             EXPECT_EQ(1001, goods.configId);
             EXPECT_EQ(100, goods.costCount);
             EXPECT_EQ(1, goods.isBought);
             // An absent element is the single byte 00 but still takes a place in the list, so the
             // next byte, 07, is already refreshCount.
             EXPECT_EQ(0, vo.goods[1].present);
             EXPECT_EQ(7, vo.refreshCount);
             EXPECT_EQ(0, vo.result);
         },
         sendWith<SendShowShopGoods>()},
        {"empty shop: three bytes after the flag", Module_Shop,
         fromHex("04"       // command 4
                 "01"       // present
                 "00"       //   goods: none
                 "03 00"),  //   refreshCount 3, result 0
         [](const CallRecorder& calls) {
             const MysticalShopShowVO& vo = onlyCall<MysticalShopShowVO>(calls, "msgSendShowShopGoods");
             // Count 00 is followed directly by refreshCount; no element flag stands between them.
             EXPECT_TRUE(vo.goods.empty());
             EXPECT_EQ(3, vo.refreshCount);
         },
         sendWith<SendShowShopGoods>()},
        {"purchase on an out-of-date offer", Module_Shop,
         fromHex("05"                // command 5
                 "E6 B1 FF FF 0F"),  // result -10010
         [](const CallRecorder& calls) { EXPECT_EQ(-10010, onlyCall<int>(calls, "msgSendBuy")); },
         sendWith<SendBuy>()},
        {"refresh", Module_Shop,
         fromHex("06"    // command 6
                 "00"),  // result 0
         [](const CallRecorder& calls) { EXPECT_EQ(0, onlyCall<int>(calls, "msgSendRefreshShop")); },
         sendWith<SendRefreshShop>()},
    };
}
