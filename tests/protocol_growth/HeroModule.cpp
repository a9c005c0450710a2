// Module 21 for the shared suites: a recording listener and messages computed
// by hand, field by field.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/HeroProtocol.h"
#include "GrowthModule.h"

using namespace HeroProtocol;
using testsupport::CallRecorder;
using testsupport::fromHex;

namespace {

// Recording target for the checks below. The decode tests make a fresh one for each message, so
// its count of calls starts at zero and a single delivery must bring it to one.
class HeroListener : public testsupport::RecordingListener<IMsgEvent>
{
public:
    HeroListener() : RecordingListener(msgContainer()) {}

    // The type named here must be the one a check reads back through calls.value: a record for
    // commands 5, 7 and 8, a plain int for command 6.
    RECORD_OPERATION(msgSendEvolution, HeroEvolutionVO)
    RECORD_OPERATION(msgSendRiseStar, int)
    RECORD_OPERATION(msgSendRiseTalent, RiseTalentVO)
    RECORD_OPERATION(msgSendRiseTalentToMax, RiseTalentVO)
};

std::vector<DecodeVector> heroVectors()
{
    // Numbers travel in groups of seven bits, lowest group first, with the high bit set while more
    // bytes follow: E9 07 is 0x69 + 7 * 128 = 1001.
    return {
        {"quality rise absent: nothing more is read",
         fromHex("05 00"),  // command 5, absent
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendEvolution");
             const HeroEvolutionVO& vo = calls.value<HeroEvolutionVO>(0);
             // The 00 after the command ends the record, so heroId is never read and keeps its
             // zero default.
             EXPECT_EQ(0, vo.present);
             EXPECT_EQ(0, vo.heroId);
         },
         sendWith<SendEvolution>()},
        {"quality rise done",
         fromHex("05 01 E9 07 0C 00"),  // command 5, present, heroId 1001, qualityIdentity 12, result 0
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendEvolution");
             const HeroEvolutionVO& vo = calls.value<HeroEvolutionVO>(0);
             EXPECT_EQ(1, vo.present);
             EXPECT_EQ(1001, vo.heroId);
             EXPECT_EQ(12, vo.qualityIdentity);
             EXPECT_EQ(0, vo.result);
         },
         nullptr},
        {"star rise result 0",
         fromHex("06 00"),  // command 6, result 0
         [](const CallRecorder& calls) {
             // Command 6 has no presence byte: its 00 is the result itself, whereas the same byte
             // after command 5 means an absent record.
             expectSingleCall(calls, "msgSendRiseStar");
             EXPECT_EQ(0, calls.value<int>(0));
         },
         sendWith<SendRiseStar>()},
        {"talent rise",
         fromHex("07 01 00 05 06 07"),  // command 7, present, result 0, values 5, 6, 7
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendRiseTalent");
             const RiseTalentVO& vo = calls.value<RiseTalentVO>(0);
             // Three different values in a row, so that a swapped reading order shows up.
             EXPECT_EQ(5, vo.value1);
             EXPECT_EQ(6, vo.value2);
             EXPECT_EQ(7, vo.value3);
         },
         sendWith<SendRiseTalent>()},
        {"talent rise to the limit refused",
         fromHex("08 01 03 00 00 00"),  // command 8, present, result 3
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendRiseTalentToMax");
             // A refusal still carries the whole record: three zero values follow the result and
             // have to be read.
             EXPECT_EQ(3, calls.value<RiseTalentVO>(0).result);
         },
         sendWith<SendRiseTalentToMax>()},
    };
}

}  // namespace

const GrowthModule& heroModule()
{
    // Built on the first call and kept until the program ends, so the pointers handed out by
    // growthModules() stay valid. In the ignored list 4 and 9 border the table 5 to 8; a command
    // added to the table must leave that list.
    static const GrowthModule module{
        "HeroProtocol", Module_Hero,  [] { return std::make_shared<HeroListener>(); },
        heroVectors(),  {5, 6, 7, 8}, {0, 1, 4, 9, 100, 101, 255},
    };
    return module;
}
