/*
 * Supplies the messages of Module_Fight: replies to commands 3 to 7 and the pushes 101 and 102.
 * The start and playback bodies come from fixtures that pair the bytes with an expect function, so
 * a change to one side needs the other; concat puts the command byte in front. The remaining rows
 * are spelled out byte by byte and checked in place. Pushes have no sender, so the reply sweep
 * passes over them.
 */
#include <gtest/gtest.h>

#include "CombatVectors.h"
#include "FightFixtures.h"

using namespace FightProtocol;
using testsupport::CallRecorder;
using testsupport::concat;
using testsupport::fromHex;

// combatVectors puts this function's address in one brace list with the other six. A range-for
// over such a list needs a single element type, so all seven must keep the same signature.
std::vector<CombatVector> fightVectors()
{
    return {
        {"start of a fight with every effect kind", Module_Fight,
         concat({fromHex("03"), startFightFixture()}),
         [](const CallRecorder& calls) {
             expectStartFightFixture(onlyCall<StartFightVO>(calls, "msgSendStartFight"));
         },
         sendWith<SendStartFight>()},
        {"absent start of a fight", Module_Fight,
         fromHex("03"    // command 3
                 "00"),  // StartFightVO absent
         [](const CallRecorder& calls) {
             // A zero presence byte is the whole record here. The listener is still called, with
             // empty lists and a zero result.
             const StartFightVO& vo = onlyCall<StartFightVO>(calls, "msgSendStartFight");
             EXPECT_EQ(0, vo.present);
             EXPECT_TRUE(vo.enemyUnits.empty());
             EXPECT_TRUE(vo.ownUnits.empty());
             EXPECT_EQ(0, vo.result);
         },
         sendWith<SendStartFight>()},
        {"skill choice refused", Module_Fight,
         fromHex("04"                // command 4
                 "FE FF FF FF 0F"),  // result -2
         [](const CallRecorder& calls) { EXPECT_EQ(-2, onlyCall<int>(calls, "msgSendSelectSkill")); },
         sendWith<SendSelectSkill>()},
        {"end of a fight", Module_Fight,
         fromHex("05"                    // command 5
                 "01"                    // FightActiveEndVO present
                 "01 00"                 //   fightMsg present, message ""
                 "01 01 E9 07 01 01 00"  //   rewards: 1 {goodsId 1001, count 1, 1 equipment, extra 0}
                 "03"),                  //   endCode 3
         [](const CallRecorder& calls) {
             // The empty message still costs its length byte 00, and the next 01 is the reward
             // count. Losing a byte there would shift the later fields, so endCode 3 at the end
             // also checks that everything before it was consumed exactly.
             const FightActiveEndVO& vo = onlyCall<FightActiveEndVO>(calls, "msgSendEndFight");
             EXPECT_EQ(1, vo.present);
             EXPECT_EQ(1, vo.fightMsg.present);
             ASSERT_EQ(1u, vo.fightMsg.rewards.size());
             // E9 07 is 105 + 7 * 128 = 1001: each byte gives seven bits, lowest group first, and
             // a set top bit means that another byte follows.
             EXPECT_EQ(1001, vo.fightMsg.rewards[0].goodsId);
             EXPECT_EQ(1, vo.fightMsg.rewards[0].rewardType);
             EXPECT_EQ(3, vo.endCode);
         },
         sendWith<SendEndFight>()},
        {"stored fight with two rounds", Module_Fight, concat({fromHex("06"), playbackFixture()}),
         [](const CallRecorder& calls) {
             expectPlaybackFixture(onlyCall<FightPlaybackVO>(calls, "msgSendPlayback"));
         },
         sendWith<SendPlayback>()},
        {"opening fight without a start record", Module_Fight,
         fromHex("07"    // command 7
                 "01"    // FightPlaybackVO present
                 "00"    //   fightEvents: none
                 "00"),  //   startFight absent
         [](const CallRecorder& calls) {
             // The two presence bytes are independent: the playback exists while its start record
             // does not. Commands 6 and 7 share this record type, so the operation name tells them
             // apart.
             const FightPlaybackVO& vo = onlyCall<FightPlaybackVO>(calls, "msgSendStartGameFight");
             EXPECT_EQ(1, vo.present);
             EXPECT_TRUE(vo.fightEvents.empty());
             EXPECT_EQ(0, vo.startFight.present);
         },
         sendWith<SendStartGameFight>()},
        {"notice push", Module_Fight,
         fromHex("65"                                  // command 101
                 "01 FF FF FF FF FF FF FF FF FF 01"),  // present, noticeValue -1
         [](const CallRecorder& calls) {
             const FightNoticeVO& vo = onlyCall<FightNoticeVO>(calls, "msgSendPushFightNoticeVO");
             EXPECT_EQ(1, vo.present);
             // This value is 64 bits wide: nine FF bytes give 63 one bits and the final 01 sets
             // the last, making -1.
             EXPECT_EQ(-1, vo.noticeValue);
         },
         nullptr},
        {"round push: dots without an acting unit, fight won", Module_Fight,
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
         [](const CallRecorder& calls) {
             const FightEventVO& vo = onlyCall<FightEventVO>(calls, "msgSendPushFightEventVO");
             ASSERT_EQ(1u, vo.unitActions.size());
             const UnitActionEventVO& action = vo.unitActions[0];
             EXPECT_EQ(0, action.unit.present);
             // The absent unit is a single zero byte, so unitId keeps its default 0 and effect3
             // starts at the very next byte.
             EXPECT_EQ(0, action.unit.unitId);
             EXPECT_TRUE(action.effect3.empty());
             ASSERT_EQ(1u, action.effect5.size());
             EXPECT_EQ(1, action.effect5[0].dotType);
             EXPECT_EQ(25, action.effect5[0].damageValue);
             EXPECT_EQ(9001, action.effect5[0].target.unitId);
             // Round 3 stands between actionFlag 0 and coolDown 0, so a read that is one byte off
             // in either direction gives 0 here.
             EXPECT_EQ(3, action.round);
             EXPECT_EQ(0, action.skillId);
             EXPECT_EQ(0, vo.fightMsg.present);
             EXPECT_EQ(1, vo.fightEnd);
         },
         nullptr},
    };
}
