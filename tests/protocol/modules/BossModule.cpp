// Module 28, the world boss: a recording listener, messages computed by hand field by
// field, and request packets computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/BossProtocol.h"
#include "protocol/ModuleCase.h"

using namespace protocoltest;
using testsupport::fromHex;

// In the protocol's own namespace its names come first, before any that the folder's other sources
// bring in, and the module's case keeps names of its own.
namespace BossProtocol {
namespace {

class BossListener : public testsupport::RecordingListener<IMsgEvent>
{
public:
    BossListener() : RecordingListener(msgContainer()) {}

    RECORD_OPERATION(msgSendBossOfSystemList, std::vector<BossOfSystemVO>)
    RECORD_OPERATION(msgSendBossList, std::vector<BossVO>)
    RECORD_OPERATION(msgSendBossCommand3, BossValueVO)
    RECORD_OPERATION(msgSendBossCommand4, int)
    RECORD_OPERATION(msgSendBossFightLog, BossFightLogVO)
    RECORD_OPERATION(msgSendBossDmgRankPage, BossDmgRankPageVO)
    RECORD_OPERATION(msgSendBossRewardPreview, BossRewardPreviewVO)
};

std::vector<DecodeVector> bossVectors()
{
    return {
        {"command 4 int32",
         fromHex("04 05"),  // command 4, 5
         "msgSendBossCommand4",
         expectValue<int>(5),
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
         "msgSendBossOfSystemList",
         expectRecord<std::vector<BossOfSystemVO>>([](std::vector<BossOfSystemVO>& list) {
             list.resize(2);
             list[0].present = 0;
             list[0].boss.present = 0;
             BossVO& boss = list[1].boss;
             boss.present = 1;
             boss.value1 = 7;
             boss.longValue1 = 300;
             boss.flag = 1;
             boss.value2 = 2;
             boss.value3 = 3;
             boss.longValue2 = -1;
             boss.value4 = 4;
             boss.text = "boss";
             list[1].value = 9;
             list[1].longValue = 128;
             list[1].present = 1;
         }),
         nullptr},
        {"boss list with a bare boss",
         fromHex("02 01"                           // command 2, 1 boss
                 "  01 00 00 00 00 00 00 00 00"),  // present, every field 0 or empty
         "msgSendBossList",
         expectRecord<std::vector<BossVO>>([](std::vector<BossVO>& list) {
             list.resize(1);
             list[0].present = 1;
             list[0].text = "";
         }),
         nullptr},
        {"boss value with an absent boss",
         fromHex("03 01 00 2A"),  // command 3, present, boss absent, value 42
         "msgSendBossCommand3",
         expectRecord<BossValueVO>([](BossValueVO& vo) {
             vo.present = 1;
             vo.boss.present = 0;
             vo.value = 42;
         }),
         nullptr},
        {"fight log without texts still carries its numbers",
         fromHex("05 01 00 AC 02 2A"),  // command 5, present, texts none, longValue 300, value 42
         "msgSendBossFightLog",
         expectRecord<BossFightLogVO>([](BossFightLogVO& vo) {
             vo.present = 1;
             vo.longValue = 300;
             vo.value = 42;
         }),
         nullptr},
        {"fight log with bare strings",
         fromHex("05 01"        // command 5, present
                 "02 01 61 00"  // texts "a", ""
                 "01 05"),      // longValue 1, value 5
         "msgSendBossFightLog",
         expectRecord<BossFightLogVO>([](BossFightLogVO& vo) {
             vo.present = 1;
             vo.texts = (std::vector<std::string>{"a", ""});
             vo.longValue = 1;
             vo.value = 5;
         }),
         nullptr},
        {"damage ranking whose single entry is absent, then the list",
         fromHex("06 01"                         // command 6, present
                 "0A 0B"                         // longValue 10, value 11
                 "00"                            // entry absent
                 "01 01 01 02 03 04 01 78 05"),  // entries: {present, 1, 2, 3, 4, "x", 5}
         "msgSendBossDmgRankPage",
         [](const CallRecorder& calls) {
             const BossDmgRankPageVO& vo = calls.value<BossDmgRankPageVO>(0);
             EXPECT_EQ(10, vo.longValue);
             EXPECT_EQ(11, vo.value);
             EXPECT_EQ(0, vo.entry.present);
             ASSERT_EQ(1u, vo.entries.size());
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
         "msgSendBossRewardPreview",
         [](const CallRecorder& calls) {
             const BossRewardPreviewVO& vo = calls.value<BossRewardPreviewVO>(0);
             ASSERT_EQ(1u, vo.firstRewards.size());
             EXPECT_EQ(4, vo.firstRewards[0].star);
             EXPECT_TRUE(vo.secondRewards.empty());
             ASSERT_EQ(1u, vo.thirdRewards.size());
             EXPECT_EQ(0, vo.thirdRewards[0].present);
         },
         nullptr},
    };
}

const ModuleCaseRegistration kRegistration([] {
    return ModuleCase{kModule, listenWith<BossListener>(), &decodedCommands, bossVectors(), {}};
});

}  // namespace
}  // namespace BossProtocol
