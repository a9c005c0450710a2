// Module 1, the account and the player: a recording listener, messages computed by hand field by
// field, and request packets computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/UserProtocol.h"
#include "protocol/ModuleCase.h"
#include "support/RecordingUserListener.h"

using namespace protocoltest;
using testsupport::fromHex;

// In the protocol's own namespace its names come first, before any that the folder's other sources
// bring in, and the module's case keeps names of its own.
namespace UserProtocol {
namespace {

// Each entry pairs a message in wire form, starting with its command byte, with the operation it
// must reach, a check on the decoded value, and a request or nullptr. Numbers travel seven bits
// per byte, low group first, with the top bit set while more bytes follow: AC 02 is 0x2C plus 2
// times 128, so 300. Strings and lists start with their count, records with a presence byte.
const std::vector<DecodeVector>& userDecodeVectors()
{
    // Built on the first call, so the table exists when the registration at the end of the source
    // asks for it, whatever the order of static initialization. Trailing fields of an entry may be
    // left out; just the visitor login gives a last string, equal to its loginKey.
    static const std::vector<DecodeVector> vectors = {
        {"AccountVO with a present and an absent role",
         fromHex("01"                      // command 1
                 "01"                      // present
                 "03 61 62 63"             // userName "abc"
                 "02"                      // roles: 2
                 "01"                      //   role 0 present
                 "05"                      //     value1 5
                 "AC 02"                   //     playerId 300
                 "06"                      //     value2 6
                 "03 41 6E 6E"             //     roleName "Ann"
                 "07"                      //     value3 7
                 "08"                      //     value4 8
                 "00"                      //   role 1 absent
                 "00"                      // result 0
                 "06 53 45 43 52 45 54"),  // loginKey "SECRET"
         "msgSendVisitorLogin",
         expectRecord<AccountVO>([](AccountVO& vo) {
             vo.present = 1;
             vo.userName = "abc";
             // The count on the wire includes absent elements, so the list is sized 2 although
             // only role 0 carries fields. Sizing has to come before the indexed writes below,
             // which need the elements to exist.
             vo.roles.resize(2);
             vo.roles[0].present = 1;
             // The numbers of this role all differ (5, 300, 6, 7, 8), so a decoder that swapped
             // two of them would produce a different record.
             vo.roles[0].value1 = 5;
             vo.roles[0].playerId = 300;
             vo.roles[0].value2 = 6;
             vo.roles[0].roleName = "Ann";
             vo.roles[0].value3 = 7;
             vo.roles[0].value4 = 8;
             // Role 1 is the single byte 00 with no fields behind it; the next 00 already belongs
             // to result. Reading fields for an absent role would eat into result and loginKey.
             vo.roles[1].present = 0;
             vo.roles[1].playerId = 0;
             vo.result = 0;
             vo.loginKey = "SECRET";
         }),
         sendWith<SendVisitorLogin>(), "SECRET"},
        {"absent AccountVO of a channel login",
         fromHex("1B"    // command 27
                 "00"),  // absent
         "msgSendLoginForTongBu",
         expectRecord<AccountVO>([](AccountVO& vo) {
             // An absent record ends with its presence byte, so this two-byte message is complete
             // and the fields are expected at their empty values.
             vo.present = 0;
             vo.userName = "";
             vo.result = 0;
         }),
         nullptr},
        {"CreatePlayerVO refused",
         fromHex("02"                // command 2
                 "01"                // present
                 "01"                // roles: 1
                 "01"                //   present
                 "00"                //     value1 0
                 "80 01"             //     playerId 128
                 "00 00 00 00"       //     value2, roleName "", value3, value4
                 "FF FF FF FF 0F"),  // result -1
         "msgSendCreate",
         expectRecord<CreatePlayerVO>([](CreatePlayerVO& vo) {
             vo.present = 1;
             vo.roles.resize(1);
             // 128 is the smallest value that needs two bytes: 80 holds seven zero bits plus the
             // continuation bit, and 01 adds 1 times 128.
             vo.roles[0].playerId = 128;
             // The empty name is one of the four zero bytes, a length of 0 with no characters. The
             // value fields, all zero on the wire, are not written here and stay as resize created
             // them.
             vo.roles[0].roleName = "";
             // A negative int32 takes five bytes: four FF bytes give 28 one bits and 0F gives the
             // last four, 32 in all.
             vo.result = -1;
             vo.roles[0].present = 1;
         }),
         sendWith<SendCreate>()},
        {"BindPlayerVO of a selection",
         fromHex("03"                 // command 3
                 "01"                 // present
                 "E7 D7 95 FF BC 31"  // serverTime 1,700,000,000,999
                 "00"                 // result 0
                 "08"),               // timeZoneDiff 8
         "msgSendSelect",
         expectRecord<BindPlayerVO>([](BindPlayerVO& vo) {
             vo.present = 1;
             // The value does not fit in 32 bits, so it shows that the field is decoded at full
             // width; a decoder that cut it to an int would lose the upper groups. Six bytes carry
             // it, the last one, 0x31, counting 49 times 2^35.
             vo.serverTime = 1700000000999LL;
             vo.result = 0;
             vo.timeZoneDiff = 8;
         }),
         sendWith<SendSelect>()},
        {"BindPlayerVO of a refused reconnection",
         fromHex("0F"                // command 15
                 "01"                // present
                 "01"                // serverTime 1
                 "03"                // result 3
                 "FF FF FF FF 0F"),  // timeZoneDiff -1
         "msgSendReconnect",
         expectRecord<BindPlayerVO>([](BindPlayerVO& vo) {
             vo.present = 1;
             // The length follows the value and not the field's type: this int64 takes one byte
             // here and six in the selection above.
             vo.serverTime = 1;
             vo.result = 3;
             vo.timeZoneDiff = -1;
         }),
         sendWith<SendReconnect>()},
        {"AttributesVO push with every list and an absent string element",
         fromHex("65"                              // command 101
                 "01"                              // present
                 "01  01 D6 0F 0C"                 // intAttributes: {present, 2006, 12}
                 "01  01 E8 0F E7 D7 95 FF BC 31"  // longAttributes: {present, 2024, 1,700,000,000,999}
                 "02  01 EA 07 03 41 6E 6E"        // stringAttributes: {present, 1002, "Ann"},
                 "    00"                          //                   absent
                 "01 AC 02 00"),                   // target: present, targetId 300, targetType 0
         "msgSendPushPlayerAttribute",
         expectRecord<AttributesVO>([](AttributesVO& vo) {
             vo.present = 1;
             // Each list element has its own presence byte after the list's count. 01 01 D6 0F 0C
             // is therefore one element, present, with key 0x56 plus 15 times 128, which is 2006,
             // and value 12.
             vo.intAttributes.resize(1);
             vo.intAttributes[0].key = 2006;
             vo.intAttributes[0].value = 12;
             vo.longAttributes.resize(1);
             vo.longAttributes[0].key = 2024;
             vo.longAttributes[0].value = 1700000000999LL;
             vo.stringAttributes.resize(2);
             vo.stringAttributes[0].key = 1002;
             vo.stringAttributes[0].value = "Ann";
             // This element is a lone 00 that still counts towards the list's 2; the byte after it
             // is the target's presence byte.
             vo.stringAttributes[1].present = 0;
             vo.target.present = 1;
             vo.target.targetId = 300;
             vo.target.targetType = 0;
             // Presence flags can be set after the other fields, since the order of assignments
             // does not change the finished record; only the resize calls must come before them.
             vo.intAttributes[0].present = 1;
             vo.longAttributes[0].present = 1;
             vo.stringAttributes[0].present = 1;
         }),
         nullptr},
        {"AttributesVO reply with empty lists and an absent target",
         fromHex("04"        // command 4
                 "01"        // present
                 "00 00 00"  // three empty lists
                 "00"),      // target absent
         "msgSendAttributes",
         expectRecord<AttributesVO>([](AttributesVO& vo) {
             vo.present = 1;
             // The lists are not touched because they arrive as three zero counts. The target is a
             // lone zero presence byte, which is why its targetId is expected to be 0.
             vo.target.present = 0;
             vo.target.targetId = 0;
         }),
         sendWith<SendAttributes>()},
        {"heartbeat reply int64 -1",
         fromHex("00"                               // command 0
                 "FF FF FF FF FF FF FF FF FF 01"),  // -1
         "msgSendHeartBeat",
         expectValue<long long>(-1),
         sendWith<SendHeartBeat>()},
        {"star item counts list<int32>",
         fromHex("16"             // command 22
                 "03 00 02 05"),  // 3: 0, 2, 5
         "msgSendGetBuyStarItemCount",
         expectValue<std::vector<int>>((std::vector<int>{0, 2, 5})),
         sendWith<SendGetBuyStarItemCount>()},
        {"buy result int32",
         fromHex("08"       // command 8
                 "AC 02"),  // 300
         "msgSendBuyAttribute",
         expectValue<int>(300),
         sendWith<SendBuyAttribute>()},
        {"kick-off push",
         fromHex("64"    // command 100
                 "02"),  // code 2
         "msgSendPushPlayerKickoff",
         expectValue<int>(2),
         nullptr},
        {"visitor push string",
         fromHex("67"             // command 103
                 "03 61 62 63"),  // "abc"
         "msgSendPushVisitor",
         expectValue<std::string>("abc"),
         nullptr},
    };
    return vectors;
}

// A row holds a name, a function that sends the request, the first six header bytes and the body.
// The header gives the total length in four big-endian bytes, then module 1 and the command. The
// length is 8 plus the body: attributes 300 has seven body bytes, hence 0F.
std::vector<testsupport::RequestPacketRow> userRequests()
{
    // The lambdas build their request when the row is run, not when the table is made. The
    // callbacks do nothing, but their parameter type has to fit the reply type of the request.
    return {
        {"empty body: heartbeat", [] { SendHeartBeat().send(); }, "00 00 00 08 01 00", ""},
        {"empty body: sign-in", [] { SendSignIn().send([](const int&) {}); }, "00 00 00 08 01 10", ""},
        {"empty body: star item counts",
         [] { SendGetBuyStarItemCount().send([](const std::vector<int>&) {}); }, "00 00 00 08 01 16", ""},
        {"int8: push switch off",
         [] {
             SendSetReceivePushMsgState request;
             request.pushState = 1;
             request.send();
         },
         "00 00 00 09 01 15", "01"},
        {"int64 and list<int32>: attributes 300 of 2006 and 2016",
         [] {
             SendAttributes request;
             request.playerId = 300;
             request.keys = {2006, 2016};
             request.send([](const AttributesVO&) {});
         },
         "00 00 00 0F 01 04", "AC 02  02  D6 0F  E0 0F"},
        {"empty list",
         [] {
             SendAttributes request;
             // The keys are left unset, and the list still takes a byte in the body: its count,
             // 00.
             request.playerId = 1;
             request.send([](const AttributesVO&) {});
         },
         "00 00 00 0A 01 04", "01  00"},
        {"negative int32: buy count -1 of type 2",
         [] {
             SendBuyAttribute request;
             // Five bytes for -1 and one for the type make a body of six, so the length is 8 plus
             // 6, or 0E.
             request.buyCount = -1;
             request.buyType = 2;
             request.send([](const int&) {});
         },
         "00 00 00 0E 01 08", "FF FF FF FF 0F  02"},
        {"int32: buy count of type 1",
         [] {
             SendGetNowBuyCount request;
             request.buyType = 1;
             request.send([](const int&) {});
         },
         "00 00 00 09 01 07", "01"},
        {"strings: visitor login",
         [] {
             SendVisitorLogin request;
             request.userName = "abc";
             request.password = "pw";
             request.send([](const AccountVO&) {});
         },
         "00 00 00 0F 01 01", "03 61 62 63  02 70 77"},
        {"strings and int32: create",
         [] {
             SendCreate request;
             request.userName = "u";
             request.loginKey = "k";
             request.roleHeadId = 7;
             request.roleName = "Ann";
             request.send([](const CreatePlayerVO&) {});
         },
         "00 00 00 11 01 02", "01 75  01 6B  07  03 41 6E 6E"},
        {"strings and int64 2^40: select",
         [] {
             SendSelect request;
             request.userName = "u";
             request.loginKey = "k";
             // The LL suffix is needed because shifting a 32-bit int by 40 is undefined. Five 80
             // bytes stand for 35 zero bits, and 0x20 sets bit 5 of the sixth group, so bit 40.
             request.playerId = 1LL << 40;
             request.send([](const BindPlayerVO&) {});
         },
         "00 00 00 12 01 03", "01 75  01 6B  80 80 80 80 80 20"},
        {"empty password and negative int64: reconnect",
         [] {
             SendReconnect request;
             // The password is not set, so its length 00 stands between the name and the player
             // id.
             request.userName = "ab";
             request.playerId = 300;
             // An int64 of -1 takes ten bytes, nine groups of seven bits and one last bit. The
             // body is 3 + 1 + 2 + 10 = 16 bytes, which gives the length 0x18.
             request.reconnectKey = -1;
             request.send([](const BindPlayerVO&) {});
         },
         "00 00 00 18 01 0F", "02 61 62  00  AC 02  FF FF FF FF FF FF FF FF FF 01"},
        {"string: guide state",
         [] {
             SendSetGuideState request;
             request.guideState = "1_2_";
             request.send([](const int&) {});
         },
         "00 00 00 0D 01 12", "04 31 5F 32 5F"},
        {"two int32: star item",
         [] {
             SendBuyStarItem request;
             // Two different values pin the order on the wire, costType before buyCount.
             request.costType = 3;
             request.buyCount = 1;
             request.send([](const int&) {});
         },
         "00 00 00 0A 01 17", "03 01"},
        {"string: PP login",
         [] {
             SendLoginForPP request;
             request.loginString = "x";
             request.send([](const AccountVO&) {});
         },
         "00 00 00 0A 01 1A", "01 78"},
    };
}

// Nothing else here refers to this object; it exists for what its constructor does with the lambda
// during static initialization.
const ModuleCaseRegistration kRegistration([] {
    return ModuleCase{kModule, listenWith<testsupport::RecordingUserListener>(), &decodedCommands, userDecodeVectors(), userRequests()};
});

}  // namespace
}  // namespace UserProtocol
