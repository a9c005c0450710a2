// Module 16, the arena: a recording listener, messages computed by hand field by
// field, and request packets computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/ArenaProtocol.h"
#include "protocol/ModuleCase.h"

using namespace protocoltest;
using testsupport::fromHex;

// In the protocol's own namespace its names come first, before any that the folder's other sources
// bring in, and the module's case keeps names of its own.
namespace ArenaProtocol {
namespace {

// Supplies the arena's part of a test scheme shared by the modules: a listener that records calls,
// messages with the call and value they must lead to, and request packets. A vector's bytes are
// decoded, the listener stores the resulting call, and the vector's check compares the stored
// value with a record filled in by hand. Vectors that name a request class can also be played as
// the reply to that request. The registration object at the end ties these parts together, and
// nothing else refers to them.
class ArenaListener : public testsupport::RecordingListener<IMsgEvent>
{
public:
    // Passes the module's own listener container to the base class, the one through which decoded
    // messages reach this listener.
    ArenaListener() : RecordingListener(msgContainer()) {}

    // The operation names must match the strings in the vectors, and the types must match those
    // given to expectValue and expectRecord.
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

std::vector<DecodeVector> arenaVectors()
{
    // Each entry holds a title, the message, the expected operation, the check of its value, and
    // the request it answers or nullptr. The first message byte is the command, in hex: 0F is 15.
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
         "msgSendArenaPage",
         expectRecord<ArenaPageVO>([](ArenaPageVO& vo) {
             vo.present = 1;
             // 128 does not fit in seven bits, so it arrives as 80 01: an empty low group with the
             // continuation bit, then 1 * 128. This and 255 would come out wrong if a 16-bit field
             // were read as a fixed byte.
             vo.fightNum = 128;
             vo.buyFightTime = 255;
             vo.nextFightTime = 1700000000999LL;
             vo.rank = 10;
             vo.removeCdCost = 10000;
             // The literal is split because a hex escape takes in every hex digit that follows,
             // and a and b are hex digits. The length byte 05 counts UTF-8 bytes, three for the
             // first character and two for the letters.
             vo.slogan = "\xE4\xB8\xAD"
                 "ab";
         }),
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
         "msgSendChangeFightPlayers",
         expectRecord<ArenaChangePlayersVO>([](ArenaChangePlayersVO& vo) {
             vo.present = 1;
             vo.players.resize(2);
             // The reference is taken after resize, since growing the vector afterwards could
             // leave it dangling. value1 is not assigned below, so the value in a new record must
             // agree with the 0 in the message.
             ArenaPlayerVO& player = vo.players[0];
             player.fightCapacity = 10000;
             player.heroId = 1001;
             player.level = 30;
             player.roleName = "Ann";
             // Beyond the 32-bit range, so a decoder that narrowed the id would fail here.
             player.playerId = 5000000000LL;
             player.prestige = 200;
             player.rank = 5;
             player.slogan = "";
             player.star = 3;
             player.value2 = 7;
             // An absent element is the single byte 00 with no fields after it, yet it counts
             // towards the list's 2. The next 00 is therefore the result, not part of a player.
             vo.players[1].present = 0;
             vo.result = 0;
             player.present = 1;
         }),
         sendWith<SendChangeFightPlayers>()},
        {"empty fight log",
         fromHex("0F 00"),  // command 15, count 0
         "msgSendGetFightLog",
         expectValue(std::vector<ArenaFightLogVO>{}),
         sendWith<SendGetFightLog>()},
        {"fight log entry",
         fromHex("0F 01"             // command 15, 1 entry
                 "  01 01 7B 01 02"  //   present, rankTrend 1, fightId 123, win 1, challengeFlag 2
                 "  03 42 6F 62"     //   roleName "Bob"
                 "  AC 02 28"),      //   playerId 300, rank 40
         "msgSendGetFightLog",
         expectRecord<std::vector<ArenaFightLogVO>>([](std::vector<ArenaFightLogVO>& log) {
             // The fields are assigned in message order, apart from present, which comes first in
             // the bytes. fightId 7B is 123 and playerId AC 02 is 44 + 2 * 128 = 300.
             log.resize(1);
             log[0].rankTrend = 1;
             log[0].fightId = 123;
             log[0].win = 1;
             log[0].challengeFlag = 2;
             log[0].roleName = "Bob";
             log[0].playerId = 300;
             log[0].rank = 40;
             log[0].present = 1;
         }),
         nullptr},
        {"daily tasks: three, the second absent",
         fromHex("08 03"             // command 8, 3 tasks
                 "  01 05 01 E9 07"  //  present, finishNum 5, received 1, taskId 1001
                 "  00"              //   absent
                 "  01 00 00 03"),   //   present, finishNum 0, received 0, taskId 3
         "msgSendDailyTask",
         expectRecord<std::vector<ArenaDailyTaskVO>>([](std::vector<ArenaDailyTaskVO>& tasks) {
             tasks.resize(3);
             tasks[0].finishNum = 5;
             tasks[0].received = 1;
             tasks[0].taskId = 1001;
             tasks[1].present = 0;
             // The third task shows that reading resumes right after the absent one's single byte;
             // a shift would change this 3. Its finishNum and received are 0 in the message and
             // are left as a new record has them.
             tasks[2].taskId = 3;
             tasks[0].present = 1;
             tasks[2].present = 1;
         }),
         nullptr},
        {"target rewards",
         fromHex("02 01"              // command 2, present
                 "01 01 01 02 03 04"  // firstRewards: {present, 1, 2, 3, 4}
                 "00"),               // secondRewards: none
         "msgSendViewTargetRewards",
         expectRecord<ArenaFightRewardVO>([](ArenaFightRewardVO& vo) {
             vo.present = 1;
             // The first 01 after the record's presence byte is the list count and the next is the
             // element's own presence byte. The values 1 to 4 all differ, so two swapped fields
             // would show. secondRewards stays empty.
             vo.firstRewards.resize(1);
             vo.firstRewards[0].id = 1;
             vo.firstRewards[0].count = 2;
             vo.firstRewards[0].rewardType = 3;
             vo.firstRewards[0].star = 4;
             vo.firstRewards[0].present = 1;
         }),
         nullptr},
        {"challenge answered with the opponent's new rank",
         fromHex("06 23"),  // command 6, rank 35
         "msgSendFightWithPlayer",
         expectValue<int>(35),
         sendWith<SendFightWithPlayer>()},
        {"opponent may be challenged",
         fromHex("0E 00"),  // command 14, result 0
         "msgSendCheckFightableWithPlayer",
         expectValue<int>(0),
         sendWith<SendCheckFightableWithPlayer>()},
    };
}

std::vector<testsupport::RequestPacketRow> arenaRequests()
{
    // The fifth header byte, 10 hex, is module 16, and the sixth is the method, so 0A is method
    // 10.
    return {
        {"empty body: arena page", [] { SendArenaPage().send(); }, "00 00 00 08 10 01", ""},
        {"empty body: new opponents", [] { SendChangeFightPlayers().send(); }, "00 00 00 08 10 03", ""},
        {"empty body: buy a fight", [] { SendAddFightNum().send(); }, "00 00 00 08 10 04", ""},
        {"empty body: remove the cool-down", [] { SendRemoveFightCd().send(); }, "00 00 00 08 10 0A", ""},
        {"empty body: fight log", [] { SendGetFightLog().send([](const std::vector<ArenaFightLogVO>&) {}); },
         "00 00 00 08 10 0F", ""},
        {"int64 and int32: challenge player 123 at rank 40",
         [] {
             // Both values are below 128 and take one byte each, which makes the length 8 + 2 =
             // 10, or 0A.
             SendFightWithPlayer request;
             request.playerId = 123;
             request.rank = 40;
             request.send();
         },
         "00 00 00 0A 10 06", "7B 28"},
        {"empty string: slogan cleared", [] { SendSetSlogan().send(); }, "00 00 00 09 10 0B", "00"},
        {"UTF-8 string: slogan",
         [] {
             SendSetSlogan request;
             // The body is a length byte and five text bytes, 6 in all, for a total of 14, or 0E.
             // The cleared slogan above still sends its length byte 00, hence 9.
             request.slogan =
                 "\xE4\xB8\xAD"
                 "ab";
             request.send();
         },
         "00 00 00 0E 10 0B", "05 E4 B8 AD 61 62"},
        {"int64: may player 300 be challenged",
         [] {
             // 300 needs two varint bytes, so this lone field gives the same total, 10, as the two
             // small ones of the challenge.
             SendCheckFightableWithPlayer request;
             request.playerId = 300;
             request.send([](const int&) {});
         },
         "00 00 00 0A 10 0E", "AC 02"},
    };
}

// Its constructor does the registering, during static initialization. Since no other code names
// it, a linker taking this object from a static library could leave it out, and the module's cases
// with it.
const ModuleCaseRegistration kRegistration([] {
    // kModule and decodedCommands are looked up in ArenaProtocol first, which is what binds this
    // case to module 16.
    return ModuleCase{kModule, listenWith<ArenaListener>(), &decodedCommands, arenaVectors(), arenaRequests()};
});

}  // namespace
}  // namespace ArenaProtocol
