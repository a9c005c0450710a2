// Module 3, fights: a recording listener, messages computed by hand field by
// field, and request packets computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/FightProtocol.h"
#include "protocol/FightFixtures.h"
#include "protocol/ModuleCase.h"

using namespace protocoltest;
using testsupport::concat;
using testsupport::fromHex;

// In the protocol's own namespace its names come first, before any that the folder's other sources
// bring in, and the module's case keeps names of its own.
namespace FightProtocol {
namespace {

// Tests the fight module's decoding and encoding, with two sources of expected data. The large
// records, a fight's start and a stored playback, come from shared fixtures that pair the bytes
// with a matching check, while the smaller messages are spelled out in the rows. Decoded values
// reach the expectations through this listener, which records them under the operation names the
// rows use. Request rows run separately and compare outgoing packets with fixed bytes. The
// registration at the end hands all of this over as one ModuleCase.
class RecordingFightListener : public testsupport::RecordingListener<FightProtocol::IMsgEvent>
{
public:
    RecordingFightListener() : RecordingListener(FightProtocol::msgContainer()) {}
    // Two operations below carry the same FightPlaybackVO, so the operation name in a row is what
    // tells a stored fight from the opening fight.
    RECORD_OPERATION(msgSendStartFight, FightProtocol::StartFightVO)
    RECORD_OPERATION(msgSendSelectSkill, int)
    RECORD_OPERATION(msgSendEndFight, FightProtocol::FightActiveEndVO)
    RECORD_OPERATION(msgSendPlayback, FightProtocol::FightPlaybackVO)
    RECORD_OPERATION(msgSendStartGameFight, FightProtocol::FightPlaybackVO)
    RECORD_OPERATION(msgSendPushFightNoticeVO, FightProtocol::FightNoticeVO)
    RECORD_OPERATION(msgSendPushFightEventVO, FightProtocol::FightEventVO)
};

// Replies to a request name the request in the last member; the two pushes, commands 101 and 102,
// have nullptr there because no request precedes them. Rows use expectRecord or expectValue where
// a full expected value is short to write, and a lambda with single checks where the record is
// deeply nested.
std::vector<DecodeVector> fightVectors()
{
    return {
        {"start of a fight with every effect kind",
         concat({fromHex("03"), startFightFixture()}),
         "msgSendStartFight",
         [](const CallRecorder& calls) {
             // The fixture holds the record without its command byte, which is why the row puts 03
             // in front with concat. Bytes and check belong together, so a change to the fixture
             // must be made to both.
             expectStartFightFixture(calls.value<StartFightVO>(0));
         },
         sendWith<SendStartFight>()},
        {"absent start of a fight",
         fromHex("03"    // command 3
                 "00"),  // StartFightVO absent
         "msgSendStartFight",
         expectRecord<StartFightVO>([](StartFightVO& vo) {
             vo.present = 0;
             // Nothing follows the 00 presence byte, so no result is read from the message and the
             // field is expected to be zero.
             vo.result = 0;
         }),
         sendWith<SendStartFight>()},
        {"skill choice refused",
         fromHex("04"                // command 4
                 "FE FF FF FF 0F"),  // result -2
         "msgSendSelectSkill",
         expectValue<int>(-2),
         sendWith<SendSelectSkill>()},
        {"end of a fight",
         fromHex("05"                    // command 5
                 "01"                    // FightActiveEndVO present
                 "01 00"                 //   fightMsg present, message ""
                 "01 01 E9 07 01 01 00"  //   rewards: 1 {goodsId 1001, count 1, 1 equipment, extra 0}
                 "03"),                  //   endCode 3
         "msgSendEndFight",
         [](const CallRecorder& calls) {
             const FightActiveEndVO& vo = calls.value<FightActiveEndVO>(0);
             EXPECT_EQ(1, vo.present);
             EXPECT_EQ(1, vo.fightMsg.present);
             // The size is asserted before the first reward is read, because ASSERT_EQ returns
             // from the lambda on failure while EXPECT_EQ carries on.
             ASSERT_EQ(1u, vo.fightMsg.rewards.size());
             EXPECT_EQ(1001, vo.fightMsg.rewards[0].goodsId);
             EXPECT_EQ(1, vo.fightMsg.rewards[0].rewardType);
             EXPECT_EQ(3, vo.endCode);
         },
         sendWith<SendEndFight>()},
        {"stored fight with two rounds", concat({fromHex("06"), playbackFixture()}),
         "msgSendPlayback",
         [](const CallRecorder& calls) {
             // Command 6 is put before the fixture's bytes in the same way as for the start of a
             // fight.
             expectPlaybackFixture(calls.value<FightPlaybackVO>(0));
         },
         sendWith<SendPlayback>()},
        {"opening fight without a start record",
         fromHex("07"    // command 7
                 "01"    // FightPlaybackVO present
                 "00"    //   fightEvents: none
                 "00"),  //   startFight absent
         "msgSendStartGameFight",
         expectRecord<FightPlaybackVO>([](FightPlaybackVO& vo) {
             vo.present = 1;
             // Presence is marked separately at both levels: the playback itself is there (01),
             // while the start record nested in it is not (00).
             vo.startFight.present = 0;
         }),
         sendWith<SendStartGameFight>()},
        {"notice push",
         fromHex("65"                                  // command 101
                 "01 FF FF FF FF FF FF FF FF FF 01"),  // present, noticeValue -1
         "msgSendPushFightNoticeVO",
         expectRecord<FightNoticeVO>([](FightNoticeVO& vo) {
             vo.present = 1;
             // -1 fills ten bytes, nine FF and a final 01, because the value is 64 bits wide. The
             // refused skill choice above shows the 32-bit form, where -2 takes five bytes, FE FF
             // FF FF 0F.
             vo.noticeValue = -1;
         }),
         nullptr},
        {"round push: dots without an acting unit, fight won",
         fromHex("66"                  // command 102
                 "01"                  // FightEventVO present
                 "01"                  //   unitActions: 1
                 "  01"                //     present
                 "  00"                //     attributes: none
                 "  00"                //     unit absent
                 "  00 00"             //     effect3, effect4: none
                 "  01"                //     effect5: 1
                 "    01 01 19"        //       {present, dotType 1 damage, damageValue 25,
                 "    01 A9 46 04 00"  //        target {9001, 4}, attributes: none}
                 "  00 00 00"          //     effect6 to effect8: none
                 "  00 03 00 00"       //     actionFlag 0, round 3, coolDown 0, skillId 0
                 "00"                  //   fightMsg absent
                 "00"                  //   eventFlag 0
                 "01"),                //   fightEnd 1 won
         "msgSendPushFightEventVO",
         [](const CallRecorder& calls) {
             const FightEventVO& vo = calls.value<FightEventVO>(0);
             ASSERT_EQ(1u, vo.unitActions.size());
             // Binding to the first action is valid only after the size check above; the same
             // holds for effect5 below.
             const UnitActionEventVO& action = vo.unitActions[0];
             EXPECT_EQ(0, action.unit.present);
             // The absent unit supplies no id, so the field must read as zero and not hold bytes
             // of what follows.
             EXPECT_EQ(0, action.unit.unitId);
             EXPECT_TRUE(action.effect3.empty());
             ASSERT_EQ(1u, action.effect5.size());
             EXPECT_EQ(1, action.effect5[0].dotType);
             EXPECT_EQ(25, action.effect5[0].damageValue);
             // The target is a nested record of its own: 01 marks it present, and A9 46 gives 41 +
             // 70 * 128 = 9001.
             EXPECT_EQ(9001, action.effect5[0].target.unitId);
             EXPECT_EQ(3, action.round);
             EXPECT_EQ(0, action.skillId);
             EXPECT_EQ(0, vo.fightMsg.present);
             EXPECT_EQ(1, vo.fightEnd);
         },
         nullptr},
    };
}

// The fifth header byte is the module, 03, and the sixth the command, so the start row ends in 03
// 03 with two different meanings. The length is 8 for the empty bodies, 0A for the two bytes of
// skill 300 and 0B for the three bytes of fight 88001.
std::vector<testsupport::RequestPacketRow> fightRequests()
{
    return {
        {"start fight", sent<SendStartFight>([](auto&) {}), "00 00 00 08 03 03", ""},
        {"select skill 300", sent<SendSelectSkill>([](auto& r) { r.skillId = 300; }), "00 00 00 0A 03 04",
         "AC 02"},
        {"end fight", sent<SendEndFight>([](auto&) {}), "00 00 00 08 03 05", ""},
        {"playback 88001", sent<SendPlayback>([](auto& r) { r.fightId = 88001; }), "00 00 00 0B 03 06",
         "C1 AF 05"},
        {"opening fight", sent<SendStartGameFight>([](auto&) {}), "00 00 00 08 03 07", ""},
    };
}

// The listener is passed as a type through listenWith, whereas the two tables are built by calling
// their functions when this lambda runs.
const ModuleCaseRegistration kRegistration([] {
    return ModuleCase{kModule, listenWith<RecordingFightListener>(), &decodedCommands, fightVectors(), fightRequests()};
});

}  // namespace
}  // namespace FightProtocol
