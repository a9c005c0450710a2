// Module 8, the mystical shop: a recording listener, messages computed by hand field by
// field, and request packets computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/ShopProtocol.h"
#include "protocol/ModuleCase.h"

using namespace protocoltest;
using testsupport::fromHex;

// In the protocol's own namespace its names come first, before any that the folder's other sources
// bring in, and the module's case keeps names of its own.
namespace ShopProtocol {
namespace {

class RecordingShopListener : public testsupport::RecordingListener<ShopProtocol::IMsgEvent>
{
public:
    RecordingShopListener() : RecordingListener(ShopProtocol::msgContainer()) {}
    RECORD_OPERATION(msgSendShowShopGoods, ShopProtocol::MysticalShopShowVO)
    RECORD_OPERATION(msgSendBuy, int)
    RECORD_OPERATION(msgSendRefreshShop, int)
};

std::vector<DecodeVector> shopVectors()
{
    return {
        {"shop goods with a present and an absent goods",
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
         "msgSendShowShopGoods",
         expectRecord<MysticalShopShowVO>([](MysticalShopShowVO& vo) {
             vo.present = 1;
             vo.goods.resize(2);
             MysticalShopGoodsVO& goods = vo.goods[0];
             goods.present = 1;
             goods.goodsIdServer = 2;
             goods.num = 5;
             goods.configId = 1001;
             goods.costCount = 100;
             goods.isBought = 1;
             vo.goods[1].present = 0;
             vo.refreshCount = 7;
             vo.result = 0;
         }),
         sendWith<SendShowShopGoods>()},
        {"empty shop: three bytes after the flag",
         fromHex("04"       // command 4
                 "01"       // present
                 "00"       //   goods: none
                 "03 00"),  //   refreshCount 3, result 0
         "msgSendShowShopGoods",
         expectRecord<MysticalShopShowVO>([](MysticalShopShowVO& vo) {
             vo.present = 1;
             vo.refreshCount = 3;
         }),
         sendWith<SendShowShopGoods>()},
        {"purchase on an out-of-date offer",
         fromHex("05"                // command 5
                 "E6 B1 FF FF 0F"),  // result -10010
         "msgSendBuy",
         expectValue<int>(-10010),
         sendWith<SendBuy>()},
        {"refresh",
         fromHex("06"    // command 6
                 "00"),  // result 0
         "msgSendRefreshShop",
         expectValue<int>(0),
         sendWith<SendRefreshShop>()},
    };
}

std::vector<testsupport::RequestPacketRow> shopRequests()
{
    return {
        {"shop 3 goods", sent<SendShowShopGoods>([](auto& r) { r.shopType = 3; }), "00 00 00 09 08 04", "03"},
        {"buy place 2 of shop 4", sent<SendBuy>([](auto& r) {
             r.goodsIdServer = 2;
             r.shopType = 4;
         }),
         "00 00 00 0A 08 05", "02  04"},
        {"refresh shop 4", sent<SendRefreshShop>([](auto& r) { r.shopType = 4; }), "00 00 00 09 08 06", "04"},
    };
}

const ModuleCaseRegistration kRegistration([] {
    return ModuleCase{kModule, listenWith<RecordingShopListener>(), &decodedCommands, shopVectors(), shopRequests()};
});

}  // namespace
}  // namespace ShopProtocol
