// Module 16 for the shared suites: a recording listener and messages computed
// by hand, field by field.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/ArenaProtocol.h"
#include "GrowthModule.h"

using namespace ArenaProtocol;
using testsupport::CallRecorder;
using testsupport::fromHex;

namespace {

// Registers with the container that msgContainer() returns; the using directive above makes that
// name and IMsgEvent resolve to those of ArenaProtocol. The checks below then look at what this
// listener recorded, not at the decoder itself.
class ArenaListener : public testsupport::RecordingListener<IMsgEvent>
{
public:
    ArenaListener() : RecordingListener(msgContainer()) {}

    // The type given here is the one a check names in calls.value<...>(0), so the two must change
    // together. A type with a bare comma, such as a map, would be split by the preprocessor into
    // separate macro arguments.
    RECORD_OPERATION(msgSendArenaPage, ArenaPageVO)
    RECORD_OPERATION(msgSendViewTargetRewards, ArenaFightRewardVO)
    RECORD_OPERATION(msgSendChangeFightPlayers, ArenaChangePlayersVO)
    RECORD_OPERATION(msgSendAddFightNum, int)
    RECORD_OPERATION(msgSendFightWithPlayer, int)
    RECORD_OPERATION(msgSendDailyTask, std::vector<ArenaDailyTaskVO>)
    RECORD_OPERATION(msgSendReceiveDailyTaskReward, int)
    RECORD_OPERATION(msgSendRemoveFightCd, int)
    RECORD_OPERATION(msgSendSetSlogan, int)
    RECORD_OPERATION(msgSendCheckFightableWithPlayer, int)
    RECORD_OPERATION(msgSendGetFightLog, std::vector<ArenaFightLogVO>)
};

// A row is a title, the message bytes, a check, and a sender or nullptr where no request type is
// tied to the row. Integers are written in seven-bit groups, lowest first, with the top bit set on
// every byte but the last: AC 02 is 44 + 2 * 128 = 300. A string starts with its byte length, a
// list with its count, and an object with a flag that is 1 when present.
std::vector<DecodeVector> arenaVectors()
{
    return {
        {"arena page without opponents and with 16-bit values of 128 and more",
         fromHex("01"                   // command 1
                 "01"                   // present
                 "00"                   // players: none
                 "80 01"                // fightNum 128
                 "FF 01"                // buyFightTime 255
                 "E7 D7 95 FF BC 31"    // nextFightTime 1,700,000,000,999
                 "0A"                   // rank 10
                 "90 4E"                // removeCdCost 10,000
                 "05 E4 B8 AD 61 62"),  // slogan "\u4e2dab" in UTF-8
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendArenaPage");
             const ArenaPageVO& vo = calls.value<ArenaPageVO>(0);
             EXPECT_EQ(1, vo.present);
             EXPECT_TRUE(vo.players.empty());
             // 128 and 255 are the cases that show a value cut to eight bits: as signed bytes they
             // would become -128 and -1. On the wire they take two bytes each, 80 01 = 0 + 128 and
             // FF 01 = 127 + 128.
             EXPECT_EQ(128, vo.fightNum);
             EXPECT_EQ(255, vo.buyFightTime);
             EXPECT_EQ(1700000000999LL, vo.nextFightTime);
             EXPECT_EQ(10, vo.rank);
             EXPECT_EQ(10000, vo.removeCdCost);
             // The literal is split because a hex escape takes as many hex digits as follow.
             // Written in one piece, \xAD would swallow the letters a and b. The length byte 05
             // counts UTF-8 bytes, three for the first character and two for "ab", not characters.
             EXPECT_EQ(
                 "\xE4\xB8\xAD"
                 "ab",
                 vo.slogan);
         },
         sendWith<SendArenaPage>()},
        {"new opponents: one full, one absent",
         fromHex("03"                // command 3
                 "01"                // present
                 "02"                // players: 2
                 "  01"              //   present
                 "  90 4E"           //   fightCapacity 10,000
                 "  E9 07 1E"        //   heroId 1001, level 30
                 "  03 41 6E 6E"     //   roleName "Ann"
                 "  80 E4 97 D0 12"  //   playerId 5,000,000,000
                 "  C8 01 00 05"     //   prestige 200, value1 0, rank 5
                 "  00"              //   slogan ""
                 "  03 07"           //   star 3, value2 7
                 "  00"              //   absent
                 "00"),              // result 0
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendChangeFightPlayers");
             const ArenaChangePlayersVO& vo = calls.value<ArenaChangePlayersVO>(0);
             // The elements are indexed below, so a wrong size has to end the check here. The
             // absent opponent counts as an element, hence 2.
             ASSERT_EQ(2u, vo.players.size());
             const ArenaPlayerVO& player = vo.players[0];
             EXPECT_EQ(10000, player.fightCapacity);
             EXPECT_EQ(1001, player.heroId);
             EXPECT_EQ(30, player.level);
             EXPECT_EQ("Ann", player.roleName);
             // 5,000,000,000 does not fit in 32 bits, so this fails if the id is narrowed anywhere
             // between the bytes and the listener.
             EXPECT_EQ(5000000000LL, player.playerId);
             EXPECT_EQ(200, player.prestige);
             EXPECT_EQ(5, player.rank);
             EXPECT_EQ("", player.slogan);
             // The empty slogan is one length byte 00 between rank and star. If it were not
             // consumed, star would read 0 and value2 would read 3.
             EXPECT_EQ(3, player.star);
             EXPECT_EQ(7, player.value2);
             EXPECT_EQ(0, vo.players[1].present);
             // The message ends in two zero bytes with different meanings: the flag of the absent
             // second opponent, then the result.
             EXPECT_EQ(0, vo.result);
         },
         sendWith<SendChangeFightPlayers>()},
        {"empty fight log",
         fromHex("0F 00"),  // command 15, count 0
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendGetFightLog");
             // A count of 0 still leads to one call, with an empty vector, so a listener hears
             // about an empty log too.
             EXPECT_TRUE(calls.value<std::vector<ArenaFightLogVO>>(0).empty());
         },
         sendWith<SendGetFightLog>()},
        {"fight log entry",
         fromHex("0F 01"             // command 15, 1 entry
                 "  01 01 7B 01 02"  //   present, rankTrend 1, fightId 123, win 1, challengeFlag 2
                 "  03 42 6F 62"     //   roleName "Bob"
                 "  AC 02 28"),      //   playerId 300, rank 40
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendGetFightLog");
             const std::vector<ArenaFightLogVO>& log = calls.value<std::vector<ArenaFightLogVO>>(0);
             ASSERT_EQ(1u, log.size());
             // The entry starts with two bytes 01, the presence flag and then rankTrend. The later
             // values 123, 1 and 2 fix where each field starts.
             EXPECT_EQ(1, log[0].rankTrend);
             EXPECT_EQ(123, log[0].fightId);
             EXPECT_EQ(1, log[0].win);
             EXPECT_EQ(2, log[0].challengeFlag);
             EXPECT_EQ("Bob", log[0].roleName);
             EXPECT_EQ(300, log[0].playerId);
             EXPECT_EQ(40, log[0].rank);
         },
         nullptr},
        {"daily tasks: three, the second absent",
         fromHex("08 03"             // command 8, 3 tasks
                 "  01 05 01 E9 07"  //  present, finishNum 5, received 1, taskId 1001
                 "  00"              //   absent
                 "  01 00 00 03"),   //   present, finishNum 0, received 0, taskId 3
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendDailyTask");
             const std::vector<ArenaDailyTaskVO>& tasks = calls.value<std::vector<ArenaDailyTaskVO>>(0);
             ASSERT_EQ(3u, tasks.size());
             EXPECT_EQ(5, tasks[0].finishNum);
             EXPECT_EQ(1, tasks[0].received);
             EXPECT_EQ(1001, tasks[0].taskId);
             // The absent task sits between two present ones, so taskId 3 on the next line comes
             // out right only if the absent one took its single flag byte.
             EXPECT_EQ(0, tasks[1].present);
             EXPECT_EQ(3, tasks[2].taskId);
         },
         nullptr},
        {"target rewards",
         fromHex("02 01"              // command 2, present
                 "01 01 01 02 03 04"  // firstRewards: {present, 1, 2, 3, 4}
                 "00"),               // secondRewards: none
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendViewTargetRewards");
             const ArenaFightRewardVO& vo = calls.value<ArenaFightRewardVO>(0);
             ASSERT_EQ(1u, vo.firstRewards.size());
             // The values 1 to 4 follow the order of the fields on the wire, so two swapped fields
             // would show at once. The three leading 01 bytes are the list count, the presence
             // flag and the id.
             EXPECT_EQ(1, vo.firstRewards[0].id);
             EXPECT_EQ(2, vo.firstRewards[0].count);
             EXPECT_EQ(3, vo.firstRewards[0].rewardType);
             EXPECT_EQ(4, vo.firstRewards[0].star);
             EXPECT_TRUE(vo.secondRewards.empty());
         },
         nullptr},
        {"challenge answered with the opponent's new rank",
         fromHex("06 23"),  // command 6, rank 35
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendFightWithPlayer");
             // This int is a rank, 0x23 = 2 * 16 + 3 = 35, and not a result code. The next row
             // also delivers a plain int, but there 0 is the result.
             EXPECT_EQ(35, calls.value<int>(0));
         },
         sendWith<SendFightWithPlayer>()},
        {"opponent may be challenged",
         fromHex("0E 00"),  // command 14, result 0
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendCheckFightableWithPlayer");
             EXPECT_EQ(0, calls.value<int>(0));
         },
         sendWith<SendCheckFightableWithPlayer>()},
    };
}

}  // namespace

const GrowthModule& arenaModule()
{
    // Built once, on the first call, and then shared, so the returned reference stays valid for
    // callers that keep it. The factory lambda makes a new listener each time it is called. The
    // first number list holds the eleven command numbers that go with the eleven recorded
    // operations; the second holds numbers outside that set, including the gaps 5, 7, 12 and 13. A
    // new command must go into the first list and out of the second.
    static const GrowthModule module{
        "ArenaProtocol",
        Module_Arena,
        [] { return std::make_shared<ArenaListener>(); },
        arenaVectors(),
        {1, 2, 3, 4, 6, 8, 9, 10, 11, 14, 15},
        {0, 5, 7, 12, 13, 16, 100, 128, 255},
    };
    return module;
}
