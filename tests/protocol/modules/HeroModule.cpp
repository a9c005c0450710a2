// Module 21, heroes: a recording listener, messages computed by hand field by
// field, and request packets computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/HeroProtocol.h"
#include "protocol/ModuleCase.h"

using namespace protocoltest;
using testsupport::fromHex;

// In the protocol's own namespace its names come first, before any that the folder's other sources
// bring in, and the module's case keeps names of its own.
namespace HeroProtocol {
namespace {

class HeroListener : public testsupport::RecordingListener<IMsgEvent>
{
public:
    HeroListener() : RecordingListener(msgContainer()) {}

    RECORD_OPERATION(msgSendEvolution, HeroEvolutionVO)
    RECORD_OPERATION(msgSendRiseStar, int)
    RECORD_OPERATION(msgSendRiseTalent, RiseTalentVO)
    RECORD_OPERATION(msgSendRiseTalentToMax, RiseTalentVO)
};

std::vector<DecodeVector> heroVectors()
{
    return {
        {"quality rise absent: nothing more is read",
         fromHex("05 00"),  // command 5, absent
         "msgSendEvolution",
         expectRecord<HeroEvolutionVO>([](HeroEvolutionVO& vo) {
             vo.present = 0;
             vo.heroId = 0;
         }),
         sendWith<SendEvolution>()},
        {"quality rise done",
         fromHex("05 01 E9 07 0C 00"),  // command 5, present, heroId 1001, qualityIdentity 12, result 0
         "msgSendEvolution",
         expectRecord<HeroEvolutionVO>([](HeroEvolutionVO& vo) {
             vo.present = 1;
             vo.heroId = 1001;
             vo.qualityIdentity = 12;
             vo.result = 0;
         }),
         nullptr},
        {"star rise result 0",
         fromHex("06 00"),  // command 6, result 0
         "msgSendRiseStar",
         expectValue<int>(0),
         sendWith<SendRiseStar>()},
        {"talent rise",
         fromHex("07 01 00 05 06 07"),  // command 7, present, result 0, values 5, 6, 7
         "msgSendRiseTalent",
         expectRecord<RiseTalentVO>([](RiseTalentVO& vo) {
             vo.present = 1;
             vo.value1 = 5;
             vo.value2 = 6;
             vo.value3 = 7;
         }),
         sendWith<SendRiseTalent>()},
        {"talent rise to the limit refused",
         fromHex("08 01 03 00 00 00"),  // command 8, present, result 3
         "msgSendRiseTalentToMax",
         expectRecord<RiseTalentVO>([](RiseTalentVO& vo) {
             vo.present = 1;
             vo.result = 3;
         }),
         sendWith<SendRiseTalentToMax>()},
    };
}

std::vector<testsupport::RequestPacketRow> heroRequests()
{
    return {
        {"empty body: quality rise", [] { SendEvolution().send([](const HeroEvolutionVO&) {}); },
         "00 00 00 08 15 05", ""},
        {"empty body: star rise", [] { SendRiseStar().send([](const int&) {}); }, "00 00 00 08 15 06", ""},
        {"int32: talent 3",
         [] {
             SendRiseTalent request;
             request.talentType = 3;
             request.send([](const RiseTalentVO&) {});
         },
         "00 00 00 09 15 07", "03"},
        {"int32 of two bytes: talent 200 to the limit",
         [] {
             SendRiseTalentToMax request;
             request.talentType = 200;
             request.send([](const RiseTalentVO&) {});
         },
         "00 00 00 0A 15 08", "C8 01"},
    };
}

const ModuleCaseRegistration kRegistration([] {
    return ModuleCase{kModule, listenWith<HeroListener>(), &decodedCommands, heroVectors(), heroRequests()};
});

}  // namespace
}  // namespace HeroProtocol
