// Request packets of module 4, computed by hand, and the refused sale.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "support/RequestPacketRows.h"
#include "support/RecordingRequestSink.h"
#include "testing/LogCapture.h"

using namespace ItemProtocol;
using testsupport::RecordingRequestSink;

namespace {

// Every row holds a name, a send, the six header bytes and the body. The header ends with module
// 04 and the command; its fourth byte is 8 plus the body length, so the three bytes 01 AC 02 give
// 0B.
TEST(ItemRequests, HeaderAndBodyOfEachRequestShape)
{
    testsupport::expectRequestPacketRows({
        {"empty body: whole stock", [] { SendListPackageGoods().send([](const BackpackVO&) {}); },
         "00 00 00 08 04 01", ""},
        {"int8 and int64: take equipment 300 out of the shop backpack",
         [] {
             SendTakeGoodsFromShopBackpack request;
             request.goodsType = 1;
             request.goodsId = 300;
             request.send();
         },
         "00 00 00 0B 04 03", "01  AC 02"},
        {"int64 and int32: use 5 of item 123,456,789",
         [] {
             // The id goes out seven bits at a time, lowest first, with the high bit set on each
             // byte but the last: 95 9A EF 3A is 21 + 26*128 + 111*16384 + 58*2097152.
             SendUseItem request;
             request.goodsId = 123456789;
             request.count = 5;
             request.send();
         },
         "00 00 00 0D 04 16", "95 9A EF 3A  05"},
        {"two parallel lists: sell 3 of 77 and 1 of 300",
         [] {
             // Each list is written whole behind its own count, not as id and count pairs: 02 4D
             // AC 02 is two ids, 02 03 01 two counts.
             SendSellGoods request;
             request.goodsIds = {77, 300};
             request.counts = {3, 1};
             request.send();
         },
         "00 00 00 0F 04 17", "02 4D AC 02  02 03 01"},
        {"empty lists: sell nothing", [] { SendSellGoods().send([](const int&) {}); }, "00 00 00 0A 04 17",
         "00  00"},
        {"list<int64>: goods link lookup",
         [] {
             // A negative id is sent as its full 64 bits: -1 takes nine bytes of FF and a last 01,
             // after the list count.
             SendQueryUserEquip request;
             request.goodsIds = {-1};
             request.send();
         },
         "00 00 00 13 04 3D", "01  FF FF FF FF FF FF FF FF FF 01"},
        {"two int64: put piece 9 on the role",
         [] {
             // The int64 left unset goes out as 00 ahead of goodsId; a zero field is not skipped.
             SendDressEquip request;
             request.goodsId = 9;
             request.send();
         },
         "00 00 00 0A 04 3E", "00  09"},
        {"int64: take off everything of the role",
         [] { SendUndressAllEquip().send([](const BulkOperationEquipVO&) {}); }, "00 00 00 09 04 41", "00"},
        {"two int64: swap the equipment of two pets",
         [] {
             SendExchangeEquip request;
             request.previousUnitId = 128;
             request.currentUnitId = 1;
             request.send([](const int&) {});
         },
         "00 00 00 0B 04 43", "80 01  01"},
        {"two int32: make recipe 1001 once",
         [] {
             SendExchange request;
             request.exchangeId = 1001;
             request.count = 1;
             request.send();
         },
         "00 00 00 0B 04 50", "E9 07  01"},
    });
}

// Regression: lists of unequal length would pair a count with the wrong stack.
TEST(ItemRequests, SaleWithListsOfUnequalLengthIsRefusedAndLogged)
{
    // The mismatch runs both ways: ids outnumber counts in the first two cases, and the third has
    // a count without an id.
    const struct
    {
        std::vector<long long> goodsIds;
        std::vector<int> counts;
    } cases[] = {{{77, 300}, {3}}, {{77}, {}}, {{}, {1}}};
    for (const auto& sale : cases) {
        // Sink and log are made anew for each sale, so the checks below see one case only.
        RecordingRequestSink sink;
        cocos2d::testing::LogCapture log;
        SendSellGoods request;
        request.goodsIds = sale.goodsIds;
        request.counts = sale.counts;
        request.send([](const int&) {});
        request.send([](const int&) {}, [] {});
        request.send();
        EXPECT_TRUE(sink.requests().empty());
        // One line for each of the three send forms above; 23 is command 0x17 of the sale packet.
        EXPECT_EQ(3, log.count("ItemProtocol: request 23 refused"));
    }
}

}  // namespace
