// Module 4, items: a recording listener, messages computed by hand field by
// field, and request packets computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "protocol/ModuleCase.h"

using namespace protocoltest;
using testsupport::fromHex;

// In the protocol's own namespace its names come first, before any that the folder's other sources
// bring in, and the module's case keeps names of its own.
namespace ItemProtocol {
namespace {

// Checks the item module's messages and requests byte by byte, from a backpack with equipment,
// goods and gems nested in one another down to single result codes. Decode rows run bytes through
// the recording listener and compare the recorded argument with an expected record or value.
// Request rows fill in a request, send it and compare the header and body. Signed values of 16, 32
// and 64 bits appear in the two tables, since -1 has a different length at each width. The
// registration at the end ties the listener and both tables to the module.
class ItemListener : public testsupport::RecordingListener<IMsgEvent>
{
public:
    // The base is named without its template argument, which the injected class name allows inside
    // the class.
    ItemListener() : RecordingListener(msgContainer()) {}

    // The type is what a check gets back for this operation, so it must agree with the type in the
    // row: expectRecord<BackpackVO> works for msgSendPushBackpackVO because BackpackVO is recorded
    // here.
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

std::vector<DecodeVector> itemVectors()
{
    // A row holds a title, the message bytes, the operation name, the check and either a sender
    // for the matching request or nullptr. The first byte of a message is its command, in
    // hexadecimal: 65 is command 101 and 3D is command 61.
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
         "msgSendPushBackpackVO",
         expectRecord<BackpackVO>([](BackpackVO& vo) {
             // Equipment and items are two lists with counts of their own, and goods are nested in
             // both with their own flag. After the last equipment field, the next byte is the item
             // count.
             vo.present = 1;
             vo.equips.resize(1);
             // This reference stays valid to the end of the lambda because only vo.items is
             // resized after it, never vo.equips.
             EquipVO& equip = vo.equips[0];
             // The leading 0A is the length of the text, ten characters.
             equip.attributes = "1_3000_120";
             equip.wearerId = 0;
             equip.fightCapacity = 300;
             equip.goods.present = 1;
             equip.goods.packageType = 3;
             equip.goods.baseId = 200;
             equip.goods.count = 1;
             equip.goods.gridIndex = 5;
             // 95 9A EF 3A gives 21 + 26 * 128 + 111 * 16384 + 58 * 2097152 = 123,456,789.
             equip.goods.goodsId = 123456789LL;
             equip.isNew = 1;
             equip.refineLevel = 2;
             equip.starLevel = 3;
             equip.wearerType = 2;
             // 96 01 is 22 + 128 = 150. The value needs a second byte, so reading just one would
             // turn the 01 into the item count.
             equip.blessValue = 150;
             vo.items.resize(2);
             // Both flags are set because an item and the goods in it are separate records, each
             // with a present byte.
             vo.items[0].present = 1;
             vo.items[0].goods.present = 1;
             vo.items[0].goods.baseId = 1001;
             vo.items[0].goods.count = 20;
             vo.items[0].goods.flag = 7;
             vo.items[0].goods.goodsId = 77;
             // The absent item still counts towards the two, and none of its fields are in the
             // message.
             vo.items[1].present = 0;
             vo.items[1].goods.goodsId = 0;
             equip.present = 1;
         }),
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
         "msgSendQueryUserEquip",
         expectRecord<std::vector<EquipVO>>([](std::vector<EquipVO>& list) {
             // The first piece is the single byte 00, and the second starts at the next byte. An
             // absent element must neither be dropped from the list nor consume fields of its
             // neighbour.
             list.resize(2);
             list[0].present = 0;
             list[1].present = 1;
             list[1].wearerId = 300;
             list[1].fightCapacity = 10;
             // One byte 00 replaces all the goods fields, so the following 02 is the number of
             // gems.
             list[1].goods.present = 0;
             // Two holes are expected although the second gem is absent; it keeps its place with
             // present 0.
             list[1].gems.resize(2);
             list[1].gems[0].gemId = 5;
             list[1].gems[0].value = 9;
             list[1].gems[1].present = 0;
             list[1].starLevel = 1;
             list[1].wearerType = 2;
             // -1 at 32 bits takes five bytes: four FF carry 28 set bits, and 0F carries the last
             // four.
             list[1].blessValue = -1;
             list[1].gems[0].present = 1;
         }),
         sendWith<SendQueryUserEquip>()},
        {"use result with an item reward and a gold reward of an unlisted kind",
         fromHex("16"                     // command 22
                 "01"                     // present
                 "00"                     // result 0
                 "02"                     // rewards: 2
                 "  01 E9 07 05 00 00"    //   {present, id 1001, count 5, item, star 0}
                 "  01 00 E8 07 07 00"),  //  {present, id 0, count 1000, kind 7, star 0}
         "msgSendUseItem",
         expectRecord<UseItemResultVO>([](UseItemResultVO& vo) {
             // The result comes before the rewards here, while in the take-off-all message below
             // it comes after the list.
             vo.present = 1;
             vo.result = 0;
             vo.rewards.resize(2);
             vo.rewards[0].id = 1001;
             vo.rewards[0].count = 5;
             vo.rewards[0].rewardType = 0;
             vo.rewards[1].count = 1000;
             // A kind outside the known ones must come through unchanged as 7, and the reward must
             // not be dropped. The star byte after it is still read.
             vo.rewards[1].rewardType = 7;
             vo.rewards[0].present = 1;
             vo.rewards[1].present = 1;
         }),
         sendWith<SendUseItem>()},
        {"take-off-all result: one bare piece, refused",
         fromHex("41"                   // command 65
                 "01"                   // present
                 "01"                   // equips: 1
                 "  01 00 00 00 00 00"  //   present, "", wearerId 0, capacity 0, goods absent, no gems
                 "  00 00 00 00 00"     //   isNew, refineLevel, starLevel, wearerType, blessValue 0
                 "FF FF FF FF 0F"),     // result -1
         "msgSendUndressAllEquip",
         expectRecord<BulkOperationEquipVO>([](BulkOperationEquipVO& vo) {
             // A bare piece is eleven bytes: its flag, then ten zeros for the empty text, the
             // numbers, the absent goods and the empty gem list. One zero more or less would shift
             // the result that follows.
             vo.present = 1;
             vo.equips.resize(1);
             vo.equips[0].present = 1;
             vo.equips[0].wearerId = 0;
             // The result is signed, so the five bytes FF FF FF FF 0F must come out as -1 and not
             // as 4,294,967,295.
             vo.result = -1;
         }),
         sendWith<SendUndressAllEquip>()},
        {"grid expansion view with 16-bit values",
         fromHex("04"                   // command 4
                 "01"                   // present
                 "C8 01 FF FF 03 07"),  // value1 200, value2 -1, value3 7
         "msgSendShowGridsExpand",
         expectRecord<GridsExpandVO>([](GridsExpandVO& vo) {
             // The values are 16 bits wide. FF FF 03 is 65535, and it becomes -1 only when cut to
             // a signed 16-bit number before it is widened; kept as an int it would stay 65535. C8
             // 01 is 72 + 128 = 200.
             vo.present = 1;
             vo.value1 = 200;
             vo.value2 = -1;
             vo.value3 = 7;
         }),
         nullptr},
        {"queried item stack",
         fromHex(
             "15"                              // command 21
             "01"                              // 1 stack
             "  01 01 00 0A 02 00 00 00 0B"),  // ItemVO, GoodVO: package 0, baseId 10, count 2, goodsId 11
         "msgSendQueryUserItem",
         expectRecord<std::vector<ItemVO>>([](std::vector<ItemVO>& list) {
             // The two leading 01 after the count are the flags of the item and of its goods.
             // Three zeros for expiry, flag and grid separate the count 2 from goodsId 11.
             list.resize(1);
             list[0].goods.baseId = 10;
             list[0].goods.count = 2;
             list[0].goods.goodsId = 11;
             list[0].goods.present = 1;
             list[0].present = 1;
         }),
         sendWith<SendQueryUserItem>()},
        {"exchange info pairs",
         fromHex("51"             // command 81
                 "01 01 03 04"),  // 1 pair: present, key 3, value 4
         "msgSendQueryExchangeInfo",
         expectRecord<std::vector<IkIvVO>>([](std::vector<IkIvVO>& list) {
             // The first 01 is the number of pairs and the second is the flag of the only one.
             list.resize(1);
             list[0].key = 3;
             list[0].value = 4;
             list[0].present = 1;
         }),
         nullptr},
        {"whole stock with two empty lists",
         fromHex("01"          // command 1
                 "01 00 00"),  // present, no equipment, no items
         "msgSendListPackageGoods",
         expectRecord<BackpackVO>([](BackpackVO& vo) {
             // Only the flag is set: both counts are zero, so both lists stay empty. The record is
             // present all the same, which an empty stock must not be confused with.
             vo.present = 1;
         }),
         sendWith<SendListPackageGoods>()},
        {"put on, the old piece came off",
         fromHex("3E 03"),  // command 62, result 3
         "msgSendDressEquip",
         expectValue<int>(3),
         sendWith<SendDressEquip>()},
        {"sale done",
         fromHex("17 00"),  // command 23, result 0
         "msgSendSellGoods",
         expectValue<int>(0),
         sendWith<SendSellGoods>()},
    };
}

std::vector<testsupport::RequestPacketRow> itemRequests()
{
    // The last two strings are the header and the body. The header's length is 8 plus the body
    // size, followed by module 04 and the command, so a changed body needs a new length as well.
    return {
        {"empty body: whole stock", [] { SendListPackageGoods().send([](const BackpackVO&) {}); },
         "00 00 00 08 04 01", ""},
        {"int8 and int64: take equipment 300 out of the shop backpack",
         [] {
             // The kind takes one byte and the id 300 takes two, AC 02, so the length is 8 + 3 =
             // 0B.
             SendTakeGoodsFromShopBackpack request;
             request.goodsType = 1;
             request.goodsId = 300;
             request.send();
         },
         "00 00 00 0B 04 03", "01  AC 02"},
        {"int64 and int32: use 5 of item 123,456,789",
         [] {
             // Four bytes of id and one of count make 8 + 5 = 0D. The id goes out before the
             // count.
             SendUseItem request;
             request.goodsId = 123456789;
             request.count = 5;
             request.send();
         },
         "00 00 00 0D 04 16", "95 9A EF 3A  05"},
        {"two parallel lists: sell 3 of 77 and 1 of 300",
         [] {
             // The lists are matched by position: 3 belongs to 77 and 1 to 300. Each is written
             // whole with its own count, so nothing in the bytes links them, and a caller must
             // keep them the same length. The body is 4 + 3 bytes, giving 0F; two empty lists
             // still send two zero counts and give 0A.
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
             // -1 at 64 bits takes ten bytes: nine FF carry 63 set bits, and 01 carries the last.
             // With the list's count the body has eleven bytes, so the length is 19, or 13 in
             // hexadecimal.
             SendQueryUserEquip request;
             request.goodsIds = {-1};
             request.send();
         },
         "00 00 00 13 04 3D", "01  FF FF FF FF FF FF FF FF FF 01"},
        {"two int64: put piece 9 on the role",
         [] {
             // Only the second number is set. The first goes out as 00, which here means the role
             // itself, so the body is 00 09.
             SendDressEquip request;
             request.goodsId = 9;
             request.send();
         },
         "00 00 00 0A 04 3E", "00  09"},
        {"int64: take off everything of the role",
         [] { SendUndressAllEquip().send([](const BulkOperationEquipVO&) {}); }, "00 00 00 09 04 41", "00"},
        {"two int64: swap the equipment of two pets",
         [] {
             // 128 is the smallest value that needs two bytes, 80 01, while 1 takes one. The
             // previous unit goes first, so swapping the fields would change the body to 01 80 01.
             SendExchangeEquip request;
             request.previousUnitId = 128;
             request.currentUnitId = 1;
             request.send([](const int&) {});
         },
         "00 00 00 0B 04 43", "80 01  01"},
        {"two int32: make recipe 1001 once",
         [] {
             // Command 80 is 50 in hexadecimal. 1001 is E9 07, 105 + 7 * 128, and with the count
             // the body has three bytes.
             SendExchange request;
             request.exchangeId = 1001;
             request.count = 1;
             request.send();
         },
         "00 00 00 0B 04 50", "E9 07  01"},
    };
}

// The object has to stay at namespace scope: its constructor runs during static initialization,
// and no other code in this source mentions it.
const ModuleCaseRegistration kRegistration([] {
    // The tables are returned by value, so each run of this lambda builds them anew and no rows
    // are shared between two cases.
    return ModuleCase{kModule, listenWith<ItemListener>(), &decodedCommands, itemVectors(), itemRequests()};
});

}  // namespace
}  // namespace ItemProtocol
