/*
 * Supplies a table of hand-computed wire messages of the user module, each with a check of what
 * decoding must hand over. A message starts with its command byte, which decides the callback; the
 * rest is that command's value, either a record behind a presence flag or a bare number, string or
 * list. The check takes the recorded calls, expects a single one under the given name and then
 * looks at its value. Entries for replies can also name the request to send first; the others have
 * null there.
 */
#include "UserDecodeVectors.h"

#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/UserProtocol.h"

using namespace UserProtocol;
using testsupport::CallRecorder;
using testsupport::expectSingleCall;
using testsupport::fromHex;
using testsupport::sendWith;

// The table is built on the first call and kept until the program ends, so callers may hold the
// reference and its elements.
const std::vector<UserDecodeVector>& userDecodeVectors()
{
    // Numbers are written seven bits at a time, lowest first, and a set top bit means that another
    // byte follows. AC 02 is therefore 44 + 2 * 128 = 300. Strings and lists start with their
    // count in the same form.
    static const std::vector<UserDecodeVector> vectors = {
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
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendVisitorLogin");
             const AccountVO& vo = calls.value<AccountVO>(0);
             EXPECT_EQ(1, vo.present);
             EXPECT_EQ("abc", vo.userName);
             // Fatal, because the lines below index the roles and a shorter list would be read out
             // of bounds.
             ASSERT_EQ(2u, vo.roles.size());
             EXPECT_EQ(1, vo.roles[0].present);
             // The fields of the role have the values 5, 300, 6, 7 and 8, no two alike, so two
             // fields read in the wrong order can't pass unnoticed.
             EXPECT_EQ(5, vo.roles[0].value1);
             EXPECT_EQ(300, vo.roles[0].playerId);
             EXPECT_EQ(6, vo.roles[0].value2);
             EXPECT_EQ("Ann", vo.roles[0].roleName);
             EXPECT_EQ(7, vo.roles[0].value3);
             EXPECT_EQ(8, vo.roles[0].value4);
             // An absent role still takes its place in the list but only one byte of the message.
             // The next 00 is already the result; a reader that went on to read role fields would
             // shift the result and the login key.
             EXPECT_EQ(0, vo.roles[1].present);
             EXPECT_EQ(0, vo.roles[1].playerId);
             EXPECT_EQ(0, vo.result);
             EXPECT_EQ("SECRET", vo.loginKey);
         },
         sendWith<SendVisitorLogin>(), "SECRET"},
        {"absent AccountVO of a channel login",
         fromHex("1B"    // command 27
                 "00"),  // absent
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendLoginForTongBu");
             const AccountVO& vo = calls.value<AccountVO>(0);
             // Only the flag follows the command, so the fields below must have their defaults. It
             // is the same record type as in the visitor login, reached through another command
             // and callback.
             EXPECT_EQ(0, vo.present);
             EXPECT_EQ("", vo.userName);
             EXPECT_TRUE(vo.roles.empty());
             EXPECT_EQ(0, vo.result);
         },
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
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendCreate");
             const CreatePlayerVO& vo = calls.value<CreatePlayerVO>(0);
             EXPECT_EQ(1, vo.present);
             ASSERT_EQ(1u, vo.roles.size());
             // 80 01 is 0 + 1 * 128, the smallest number that needs two bytes.
             EXPECT_EQ(128, vo.roles[0].playerId);
             EXPECT_EQ("", vo.roles[0].roleName);
             // A negative int32 takes five bytes: four groups of seven one-bits make 28, and the
             // low four bits of 0F complete the 32.
             EXPECT_EQ(-1, vo.result);
         },
         sendWith<SendCreate>()},
        {"BindPlayerVO of a selection",
         fromHex("03"                 // command 3
                 "01"                 // present
                 "E7 D7 95 FF BC 31"  // serverTime 1,700,000,000,999
                 "00"                 // result 0
                 "08"),               // timeZoneDiff 8
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendSelect");
             const BindPlayerVO& vo = calls.value<BindPlayerVO>(0);
             EXPECT_EQ(1, vo.present);
             // Does not fit in 32 bits, so the check fails if the time is cut down to an int
             // anywhere on the way.
             EXPECT_EQ(1700000000999LL, vo.serverTime);
             EXPECT_EQ(0, vo.result);
             EXPECT_EQ(8, vo.timeZoneDiff);
         },
         sendWith<SendSelect>()},
        {"BindPlayerVO of a refused reconnection",
         fromHex("0F"                // command 15
                 "01"                // present
                 "01"                // serverTime 1
                 "03"                // result 3
                 "FF FF FF FF 0F"),  // timeZoneDiff -1
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendReconnect");
             const BindPlayerVO& vo = calls.value<BindPlayerVO>(0);
             // The record type is that of the selection, but the time is a single byte here: a
             // field's width follows its value, not its type, so nothing may assume fixed offsets.
             // The values 1, 3 and -1 also tell the three fields apart.
             EXPECT_EQ(1, vo.serverTime);
             EXPECT_EQ(3, vo.result);
             EXPECT_EQ(-1, vo.timeZoneDiff);
         },
         sendWith<SendReconnect>()},
        {"AttributesVO push with every list and an absent string element",
         fromHex("65"                              // command 101
                 "01"                              // present
                 "01  01 D6 0F 0C"                 // intAttributes: {present, 2006, 12}
                 "01  01 E8 0F E7 D7 95 FF BC 31"  // longAttributes: {present, 2024, 1,700,000,000,999}
                 "02  01 EA 07 03 41 6E 6E"        // stringAttributes: {present, 1002, "Ann"},
                 "    00"                          //                   absent
                 "01 AC 02 00"),                   // target: present, targetId 300, targetType 0
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendPushPlayerAttribute");
             const AttributesVO& vo = calls.value<AttributesVO>(0);
             // Each of the three lists carries its own count, and each element its own flag. The
             // keys check two-byte numbers: D6 0F is 86 + 15 * 128 = 2006, E8 0F is 2024 and EA 07
             // is 1002.
             ASSERT_EQ(1u, vo.intAttributes.size());
             EXPECT_EQ(2006, vo.intAttributes[0].key);
             EXPECT_EQ(12, vo.intAttributes[0].value);
             ASSERT_EQ(1u, vo.longAttributes.size());
             EXPECT_EQ(2024, vo.longAttributes[0].key);
             // Same layout as an int attribute, with a 64-bit value that takes six bytes here.
             EXPECT_EQ(1700000000999LL, vo.longAttributes[0].value);
             // The count of 2 includes the absent element, which has no key or value in the
             // message.
             ASSERT_EQ(2u, vo.stringAttributes.size());
             EXPECT_EQ(1002, vo.stringAttributes[0].key);
             EXPECT_EQ("Ann", vo.stringAttributes[0].value);
             EXPECT_EQ(0, vo.stringAttributes[1].present);
             // The target is a nested record with its own flag, read straight after the absent
             // list element. One byte too many or too few there would show up here.
             EXPECT_EQ(1, vo.target.present);
             EXPECT_EQ(300, vo.target.targetId);
             EXPECT_EQ(0, vo.target.targetType);
         },
         nullptr},
        {"AttributesVO reply with empty lists and an absent target",
         fromHex("04"        // command 4
                 "01"        // present
                 "00 00 00"  // three empty lists
                 "00"),      // target absent
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendAttributes");
             const AttributesVO& vo = calls.value<AttributesVO>(0);
             EXPECT_EQ(1, vo.present);
             // The four zero bytes look alike but differ in meaning: three are list counts, the
             // last is the target's presence flag.
             EXPECT_TRUE(vo.intAttributes.empty());
             EXPECT_EQ(0, vo.target.present);
             EXPECT_EQ(0, vo.target.targetId);
         },
         sendWith<SendAttributes>()},
        {"heartbeat reply int64 -1",
         fromHex("00"                               // command 0
                 "FF FF FF FF FF FF FF FF FF 01"),  // -1
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendHeartBeat");
             // A bare value without a presence flag. An int64 of -1 takes ten bytes: nine groups
             // of seven one-bits make 63, and the final 01 sets the top bit.
             EXPECT_EQ(-1, calls.value<long long>(0));
         },
         sendWith<SendHeartBeat>()},
        {"star item counts list<int32>",
         fromHex("16"             // command 22
                 "03 00 02 05"),  // 3: 0, 2, 5
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendGetBuyStarItemCount");
             // A bare list: the 03 is its count, not a flag, and the 0 behind it is an ordinary
             // element that has to be kept.
             EXPECT_EQ((std::vector<int>{0, 2, 5}), calls.value<std::vector<int>>(0));
         },
         sendWith<SendGetBuyStarItemCount>()},
        {"buy result int32",
         fromHex("08"       // command 8
                 "AC 02"),  // 300
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendBuyAttribute");
             // The two bytes make one number, 300; taken singly, the first would give 44.
             EXPECT_EQ(300, calls.value<int>(0));
         },
         sendWith<SendBuyAttribute>()},
        {"kick-off push",
         fromHex("64"    // command 100
                 "02"),  // code 2
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendPushPlayerKickoff");
             // A push that no request precedes, hence the null at the end of the entry. 64 hex is
             // command 100, and the code follows without a flag.
             EXPECT_EQ(2, calls.value<int>(0));
         },
         nullptr},
        {"visitor push string",
         fromHex("67"             // command 103
                 "03 61 62 63"),  // "abc"
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendPushVisitor");
             // Command 67 hex is 103. The 03 is the length of the text, so three bytes complete
             // the message.
             EXPECT_EQ("abc", calls.value<std::string>(0));
         },
         nullptr},
    };
    return vectors;
}
