// Module 4 for the shared suites: a recording listener and messages computed
// by hand, field by field.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "GrowthModule.h"

using namespace ItemProtocol;
using testsupport::CallRecorder;
using testsupport::fromHex;

namespace {

// Seventeen operations stand against the seventeen commands listed in itemModule(). A listed
// command must reach exactly one of them, even with an all-zero body, so a new command needs its
// operation here as well as its number there.
class ItemListener : public testsupport::RecordingListener<IMsgEvent>
{
public:
    ItemListener() : RecordingListener(msgContainer()) {}

    // BackpackVO serves two operations, the reply to command 1 and the push 101. Only the recorded
    // operation name tells them apart, which is why the checks compare the name before the value.
    RECORD_OPERATION(msgSendListPackageGoods, BackpackVO)
    RECORD_OPERATION(msgSendTakeGoodsFromShopBackpack, int)
    RECORD_OPERATION(msgSendShowGridsExpand, GridsExpandVO)
    RECORD_OPERATION(msgSendExpandGrids, int)
    RECORD_OPERATION(msgSendQueryUserItem, std::vector<ItemVO>)
    RECORD_OPERATION(msgSendUseItem, UseItemResultVO)
    RECORD_OPERATION(msgSendSellGoods, int)
    RECORD_OPERATION(msgSendQueryUserEquip, std::vector<EquipVO>)
    RECORD_OPERATION(msgSendDressEquip, int)
    RECORD_OPERATION(msgSendUndressEquip, int)
    RECORD_OPERATION(msgSendListFightUserEquips, std::vector<EquipVO>)
    RECORD_OPERATION(msgSendUndressAllEquip, BulkOperationEquipVO)
    RECORD_OPERATION(msgSendRedressAllEquip, BulkOperationEquipVO)
    RECORD_OPERATION(msgSendExchangeEquip, int)
    RECORD_OPERATION(msgSendExchange, int)
    RECORD_OPERATION(msgSendQueryExchangeInfo, std::vector<IkIvVO>)
    RECORD_OPERATION(msgSendPushBackpackVO, BackpackVO)
};

// Each message must end exactly where its record ends, because the sweeps also cut it at every
// length and expect nothing to be delivered: with a spare byte at the end, the longest prefix
// would be a complete message. A null last member only keeps a vector out of the reply tests; it
// still goes through the decoder.
std::vector<DecodeVector> itemVectors()
{
    // Numbers use seven bits per byte, lowest group first, and a set high bit announces another
    // byte: AC 02 is 0x2C + 2 * 128 = 300. Lists start with their count and records with a
    // presence byte; the blanks in the hex text are layout only.
    return {
        {"backpack push: an equipment piece with no gems, a nested item and an absent item",
         fromHex("65"                                  // command 101
                 "01"                                  // BackpackVO present
                 "01"                                  // equips: 1
                 "  01"                                //   EquipVO present
                 "  0A 31 5F 33 30 30 30 5F 31 32 30"  //   attributes "1_3000_120"
                 "  00"                                //   wearerId 0
                 "  AC 02"                             //   fightCapacity 300
                 "  01 03 C8 01 01"                    //   goods: present, package 3, baseId 200, count 1
                 "     00 00 05"                       //          expireTime 0, flag 0, gridIndex 5
                 "     95 9A EF 3A"                    //          goodsId 123,456,789
                 "  00"                                //   gems: none
                 "  01"                                //   isNew 1
                 "  02 03 02"                          //   refineLevel 2, starLevel 3, wearerType 2
                 "  96 01"                             //   blessValue 150
                 "02"                                  // items: 2
                 "  01"                                //   ItemVO present
                 "  01 00 E9 07 14"                    //   goods: present, package 0, baseId 1001, count 20
                 "     00 07 00 4D"                    //          expireTime 0, flag 7, grid 0, id 77
                 "  00"),                              //   ItemVO absent
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendPushBackpackVO");
             const BackpackVO& vo = calls.value<BackpackVO>(0);
             EXPECT_EQ(1, vo.present);
             // ASSERT_EQ returns from this lambda on failure, so equips[0] is not touched when the
             // list came out empty.
             ASSERT_EQ(1u, vo.equips.size());
             const EquipVO& equip = vo.equips[0];
             // The text is preceded by its length in bytes: 0A, then ten characters.
             EXPECT_EQ("1_3000_120", equip.attributes);
             EXPECT_EQ(0, equip.wearerId);
             EXPECT_EQ(300, equip.fightCapacity);
             // The nested goods record sits in the middle of the piece. One byte too many or too
             // few read here would shift gems, isNew and everything behind them, so the later
             // checks guard this part too.
             EXPECT_EQ(1, equip.goods.present);
             EXPECT_EQ(3, equip.goods.packageType);
             EXPECT_EQ(200, equip.goods.baseId);
             EXPECT_EQ(1, equip.goods.count);
             EXPECT_EQ(5, equip.goods.gridIndex);
             // Four groups: 21 + 26 * 128 + 111 * 16384 + 58 * 2097152 = 123456789.
             EXPECT_EQ(123456789LL, equip.goods.goodsId);
             EXPECT_TRUE(equip.gems.empty());
             EXPECT_EQ(1, equip.isNew);
             EXPECT_EQ(2, equip.refineLevel);
             EXPECT_EQ(3, equip.starLevel);
             EXPECT_EQ(2, equip.wearerType);
             EXPECT_EQ(150, equip.blessValue);
             ASSERT_EQ(2u, vo.items.size());
             EXPECT_EQ(1, vo.items[0].present);
             EXPECT_EQ(1, vo.items[0].goods.present);
             EXPECT_EQ(1001, vo.items[0].goods.baseId);
             EXPECT_EQ(20, vo.items[0].goods.count);
             EXPECT_EQ(7, vo.items[0].goods.flag);
             EXPECT_EQ(77, vo.items[0].goods.goodsId);
             // An absent item is a single 00 but still takes its place in the list, hence the size
             // of 2, and its nested goods keep their zeros.
             EXPECT_EQ(0, vo.items[1].present);
             EXPECT_EQ(0, vo.items[1].goods.goodsId);
         },
         nullptr},
        {"queried equipment: an absent piece, then a worn piece without goods and with two holes",
         fromHex("3D"                  // command 61
                 "02"                  // 2 pieces
                 "  00"                //   absent
                 "  01"                //   present
                 "  00"                //   attributes ""
                 "  AC 02"             //   wearerId 300
                 "  0A"                //   fightCapacity 10
                 "  00"                //   goods absent
                 "  02 01 05 09 00"    //   gems: {present, gemId 5, value 9}, absent
                 "  00 00 01 02"       //   isNew 0, refineLevel 0, starLevel 1, wearerType 2
                 "  FF FF FF FF 0F"),  //   blessValue -1
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendQueryUserEquip");
             const std::vector<EquipVO>& list = calls.value<std::vector<EquipVO>>(0);
             ASSERT_EQ(2u, list.size());
             // The absent piece comes first on purpose of order: the second one decodes correctly
             // only if nothing beyond that one 00 was consumed for it.
             EXPECT_EQ(0, list[0].present);
             EXPECT_EQ(1, list[1].present);
             EXPECT_EQ(300, list[1].wearerId);
             // Absent goods take one byte, so the 02 right after it is already the number of gems.
             EXPECT_EQ(0, list[1].goods.present);
             ASSERT_EQ(2u, list[1].gems.size());
             EXPECT_EQ(5, list[1].gems[0].gemId);
             EXPECT_EQ(9, list[1].gems[0].value);
             // An empty hole stays in the list as an absent entry, so the gems keep their
             // positions.
             EXPECT_EQ(0, list[1].gems[1].present);
             EXPECT_EQ(1, list[1].starLevel);
             EXPECT_EQ(2, list[1].wearerType);
             // A negative number fills all 32 bits: four bytes FF give 28 one bits and 0F the
             // upper four, which makes 0xFFFFFFFF, read as -1.
             EXPECT_EQ(-1, list[1].blessValue);
         },
         sendWith<SendQueryUserEquip>()},
        {"use result with an item reward and a gold reward of an unlisted kind",
         fromHex("16"                     // command 22
                 "01"                     // present
                 "00"                     // result 0
                 "02"                     // rewards: 2
                 "  01 E9 07 05 00 00"    //   {present, id 1001, count 5, item, star 0}
                 "  01 00 E8 07 07 00"),  //  {present, id 0, count 1000, kind 7, star 0}
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendUseItem");
             const UseItemResultVO& vo = calls.value<UseItemResultVO>(0);
             EXPECT_EQ(0, vo.result);
             ASSERT_EQ(2u, vo.rewards.size());
             EXPECT_EQ(1001, vo.rewards[0].id);
             EXPECT_EQ(5, vo.rewards[0].count);
             // Fields come in the order id, count, kind, star, so the 00 after count 05 is the
             // kind.
             EXPECT_EQ(0, vo.rewards[0].rewardType);
             EXPECT_EQ(1000, vo.rewards[1].count);
             // A kind outside the listed ones must arrive unchanged and must not cost the listener
             // the rest of the reward.
             EXPECT_EQ(7, vo.rewards[1].rewardType);
         },
         sendWith<SendUseItem>()},
        {"take-off-all result: one bare piece, refused",
         fromHex("41"                   // command 65
                 "01"                   // present
                 "01"                   // equips: 1
                 "  01 00 00 00 00 00"  //   present, "", wearerId 0, capacity 0, goods absent, no gems
                 "  00 00 00 00 00"     //   isNew, refineLevel, starLevel, wearerType, blessValue 0
                 "FF FF FF FF 0F"),     // result -1
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendUndressAllEquip");
             const BulkOperationEquipVO& vo = calls.value<BulkOperationEquipVO>(0);
             ASSERT_EQ(1u, vo.equips.size());
             // The bare piece is eleven bytes, 01 and ten zeros. Its presence byte alone separates
             // it from an absent piece, which would be one 00.
             EXPECT_EQ(1, vo.equips[0].present);
             EXPECT_EQ(0, vo.equips[0].wearerId);
             // The result stands behind the list, so it comes out as -1 only if all eleven bytes
             // of the piece were consumed.
             EXPECT_EQ(-1, vo.result);
         },
         sendWith<SendUndressAllEquip>()},
        {"grid expansion view with 16-bit values",
         fromHex("04"                   // command 4
                 "01"                   // present
                 "C8 01 FF FF 03 07"),  // value1 200, value2 -1, value3 7
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendShowGridsExpand");
             const GridsExpandVO& vo = calls.value<GridsExpandVO>(0);
             EXPECT_EQ(200, vo.value1);
             // FF FF 03 is 127 + 127 * 128 + 3 * 16384 = 65535, which is -1 in 16 bits. It takes
             // three bytes where a 32-bit -1 takes five, and value3 is right only if exactly those
             // three were read.
             EXPECT_EQ(-1, vo.value2);
             EXPECT_EQ(7, vo.value3);
         },
         nullptr},
        {"queried item stack",
         fromHex(
             "15"                              // command 21
             "01"                              // 1 stack
             "  01 01 00 0A 02 00 00 00 0B"),  // ItemVO, GoodVO: package 0, baseId 10, count 2, goodsId 11
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendQueryUserItem");
             const std::vector<ItemVO>& list = calls.value<std::vector<ItemVO>>(0);
             ASSERT_EQ(1u, list.size());
             // Two presence bytes precede the package, one for the ItemVO and one for the goods
             // inside it. The three zeros between count and goodsId are expireTime, flag and
             // gridIndex.
             EXPECT_EQ(10, list[0].goods.baseId);
             EXPECT_EQ(2, list[0].goods.count);
             EXPECT_EQ(11, list[0].goods.goodsId);
         },
         sendWith<SendQueryUserItem>()},
        {"exchange info pairs",
         fromHex("51"             // command 81
                 "01 01 03 04"),  // 1 pair: present, key 3, value 4
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendQueryExchangeInfo");
             const std::vector<IkIvVO>& list = calls.value<std::vector<IkIvVO>>(0);
             ASSERT_EQ(1u, list.size());
             // The first 01 is the list count and the second the presence byte of the pair; key
             // and value follow.
             EXPECT_EQ(3, list[0].key);
             EXPECT_EQ(4, list[0].value);
         },
         nullptr},
        {"whole stock with two empty lists",
         fromHex("01"          // command 1
                 "01 00 00"),  // present, no equipment, no items
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendListPackageGoods");
             const BackpackVO& vo = calls.value<BackpackVO>(0);
             // A present record with two empty lists differs from an absent one, which would end
             // after 01 00; present is what a listener can tell them apart by.
             EXPECT_EQ(1, vo.present);
             EXPECT_TRUE(vo.equips.empty());
             EXPECT_TRUE(vo.items.empty());
         },
         sendWith<SendListPackageGoods>()},
        {"put on, the old piece came off",
         fromHex("3E 03"),  // command 62, result 3
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendDressEquip");
             // The body is a bare number without a presence byte, and a nonzero result is
             // delivered like any other.
             EXPECT_EQ(3, calls.value<int>(0));
         },
         sendWith<SendDressEquip>()},
        {"sale done",
         fromHex("17 00"),  // command 23, result 0
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendSellGoods");
             // A zero result must still produce a call; it is not the same as no answer.
             EXPECT_EQ(0, calls.value<int>(0));
         },
         sendWith<SendSellGoods>()},
    };
}

}  // namespace

const GrowthModule& itemModule()
{
    // Built once, on the first call, and kept until the program ends. The ignored list holds the
    // neighbours of each run of commands, such as 20 and 24 around 21 to 23, plus 127, 128 and
    // 255, where a command byte read as signed would change its value. A number must not stand in
    // both lists, since one demands a call and the other forbids it. Commands without a vector
    // above, such as 3 or 63, are still reached by the all-zero body test.
    static const GrowthModule module{
        "ItemProtocol",
        Module_Item,
        [] { return std::make_shared<ItemListener>(); },
        itemVectors(),
        {1, 3, 4, 5, 21, 22, 23, 61, 62, 63, 64, 65, 66, 67, 80, 81, 101},
        {0, 2, 6, 20, 24, 60, 68, 79, 82, 100, 102, 127, 128, 255},
    };
    return module;
}
