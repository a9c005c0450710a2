// Module 28 for the shared suites: a listener registered through the module's
// msgContainer() and messages computed by hand, field by field.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/BossProtocol.h"
#include "GrowthModule.h"

using namespace BossProtocol;
using testsupport::CallRecorder;
using testsupport::fromHex;

namespace {

// Takes the place of a real receiver: what the module delivers to its IMsgEvent listeners is
// stored for the checks below. The unnamed namespace keeps this class and the vector function
// local to the file.
class BossListener : public testsupport::RecordingListener<IMsgEvent>
{
public:
    BossListener() : RecordingListener(msgContainer()) {}

    // The order follows the command numbers 1 to 7. The payload type must agree with the one the
    // checks pass to calls.value, for example int for msgSendBossCommand4 and BossValueVO for
    // msgSendBossCommand3.
    RECORD_OPERATION(msgSendBossOfSystemList, std::vector<BossOfSystemVO>)
    RECORD_OPERATION(msgSendBossList, std::vector<BossVO>)
    RECORD_OPERATION(msgSendBossCommand3, BossValueVO)
    RECORD_OPERATION(msgSendBossCommand4, int)
    RECORD_OPERATION(msgSendBossFightLog, BossFightLogVO)
    RECORD_OPERATION(msgSendBossDmgRankPage, BossDmgRankPageVO)
    RECORD_OPERATION(msgSendBossRewardPreview, BossRewardPreviewVO)
};

// Every row here ends in nullptr, so none names a request type. Rows stand on their own and need
// not follow the order of the commands; command 4 comes first. In the bytes, a list is a count
// followed by its elements, and an object is a flag followed by its fields when the flag is 1.
std::vector<DecodeVector> bossVectors()
{
    return {
        {"command 4 int32",
         fromHex("04 05"),  // command 4, 5
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendBossCommand4");
             EXPECT_EQ(5, calls.value<int>(0));
         },
         nullptr},
        {"bosses of the system: the first absent, the second with its boss",
         fromHex("01 02"                              // command 1, 2 elements
                 "  00"                               //   absent
                 "  01"                               //   present
                 "    01 07 AC 02 01"                 //     boss: present, value1 7, longValue1 300, flag 1
                 "    02 03"                          //           value2 2, value3 3
                 "    FF FF FF FF FF FF FF FF FF 01"  //           longValue2 -1
                 "    04 04 62 6F 73 73"              //           value4 4, text "boss"
                 "    09 80 01"),                     //     value 9, longValue 128
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendBossOfSystemList");
             const std::vector<BossOfSystemVO>& list = calls.value<std::vector<BossOfSystemVO>>(0);
             ASSERT_EQ(2u, list.size());
             EXPECT_EQ(0, list[0].present);
             // Nothing of the inner boss is on the wire when the outer element is absent, so this
             // 0 is the value the field has without being read. It guards against a boss left over
             // from elsewhere.
             EXPECT_EQ(0, list[0].boss.present);
             const BossVO& boss = list[1].boss;
             EXPECT_EQ(1, boss.present);
             EXPECT_EQ(7, boss.value1);
             EXPECT_EQ(300, boss.longValue1);
             EXPECT_EQ(1, boss.flag);
             EXPECT_EQ(2, boss.value2);
             EXPECT_EQ(3, boss.value3);
             // An int64 of -1 has all 64 bits set and needs ten bytes: nine times FF for 63 bits
             // and a last 01 for the top bit.
             EXPECT_EQ(-1, boss.longValue2);
             EXPECT_EQ(4, boss.value4);
             EXPECT_EQ("boss", boss.text);
             EXPECT_EQ(9, list[1].value);
             // value and longValue belong to the outer element and come after the whole boss. 80
             // 01 is 0 + 1 * 128.
             EXPECT_EQ(128, list[1].longValue);
         },
         nullptr},
        {"boss list with a bare boss",
         fromHex("02 01"                           // command 2, 1 boss
                 "  01 00 00 00 00 00 00 00 00"),  // present, every field 0 or empty
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendBossList");
             const std::vector<BossVO>& list = calls.value<std::vector<BossVO>>(0);
             ASSERT_EQ(1u, list.size());
             // A present boss with nothing in it still takes nine bytes, the flag and eight zeros,
             // the last being the length of the empty text. Present with zero fields and absent
             // are different messages, and the flag tells them apart.
             EXPECT_EQ(1, list[0].present);
             EXPECT_EQ("", list[0].text);
         },
         nullptr},
        {"boss value with an absent boss",
         fromHex("03 01 00 2A"),  // command 3, present, boss absent, value 42
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendBossCommand3");
             const BossValueVO& vo = calls.value<BossValueVO>(0);
             EXPECT_EQ(0, vo.boss.present);
             // The absent boss takes one byte and does not end the message: value, 2A = 42,
             // belongs to the outer object and is still read.
             EXPECT_EQ(42, vo.value);
         },
         nullptr},
        {"fight log without texts still carries its numbers",
         fromHex("05 01 00 AC 02 2A"),  // command 5, present, texts none, longValue 300, value 42
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendBossFightLog");
             const BossFightLogVO& vo = calls.value<BossFightLogVO>(0);
             EXPECT_TRUE(vo.texts.empty());
             // An empty text list must not cut the decoding short, because longValue and value
             // follow it.
             EXPECT_EQ(300, vo.longValue);
             EXPECT_EQ(42, vo.value);
         },
         nullptr},
        {"fight log with bare strings",
         fromHex("05 01"        // command 5, present
                 "02 01 61 00"  // texts "a", ""
                 "01 05"),      // longValue 1, value 5
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendBossFightLog");
             const BossFightLogVO& vo = calls.value<BossFightLogVO>(0);
             // The strings have a length but no presence flag: 02 is the count, 01 61 is "a" and
             // 00 is "". The extra parentheses keep the comma inside the braces from splitting the
             // macro argument.
             EXPECT_EQ((std::vector<std::string>{"a", ""}), vo.texts);
             EXPECT_EQ(1, vo.longValue);
             EXPECT_EQ(5, vo.value);
         },
         nullptr},
        {"damage ranking whose single entry is absent, then the list",
         fromHex("06 01"                         // command 6, present
                 "0A 0B"                         // longValue 10, value 11
                 "00"                            // entry absent
                 "01 01 01 02 03 04 01 78 05"),  // entries: {present, 1, 2, 3, 4, "x", 5}
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendBossDmgRankPage");
             const BossDmgRankPageVO& vo = calls.value<BossDmgRankPageVO>(0);
             EXPECT_EQ(10, vo.longValue);
             EXPECT_EQ(11, vo.value);
             // The lone entry is an object with a flag, while entries is a list with a count, so
             // the bytes 00 01 01 mean entry absent, one element, element present.
             EXPECT_EQ(0, vo.entry.present);
             ASSERT_EQ(1u, vo.entries.size());
             // The entry holds four numbers, a text and a fifth number. Checking the values on
             // both sides of the text shows that its length byte and its one character were both
             // consumed.
             EXPECT_EQ(4, vo.entries[0].value4);
             EXPECT_EQ("x", vo.entries[0].text);
             EXPECT_EQ(5, vo.entries[0].value5);
         },
         nullptr},
        {"reward preview with three lists",
         fromHex("07 01"              // command 7, present
                 "01 01 01 02 03 04"  // firstRewards: {present, 1, 2, 3, 4}
                 "00"                 // secondRewards: none
                 "01 00"),            // thirdRewards: one absent
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendBossRewardPreview");
             const BossRewardPreviewVO& vo = calls.value<BossRewardPreviewVO>(0);
             ASSERT_EQ(1u, vo.firstRewards.size());
             EXPECT_EQ(4, vo.firstRewards[0].star);
             EXPECT_TRUE(vo.secondRewards.empty());
             // Two ways of having no reward must stay apart: 00 is an empty list, while 01 00 is a
             // list of size 1 whose element is absent. Code that walks such a list has to look at
             // present.
             ASSERT_EQ(1u, vo.thirdRewards.size());
             EXPECT_EQ(0, vo.thirdRewards[0].present);
         },
         nullptr},
    };
}

}  // namespace

// Returns the same object on every call. The module id comes from kModule.id of BossProtocol, and
// the factory gives a new BossListener each time it runs.
const GrowthModule& bossModule()
{
    // The first number list is the unbroken range of commands 1 to 7, one for each recorded
    // operation. The second has no number in common with it and starts right outside the range,
    // with 0 and 8. When command 8 is added, it has to move from the second list to the first.
    static const GrowthModule module{
        "BossProtocol",
        kModule.id,
        [] { return std::make_shared<BossListener>(); },
        bossVectors(),
        {1, 2, 3, 4, 5, 6, 7},
        {0, 8, 50, 100, 101, 255},
    };
    return module;
}
