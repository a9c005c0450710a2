// Request packets of modules 10 and 21, computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/HeroProtocol.h"
#include "CoreNetwork/Protocol/PetProtocol.h"
#include "support/RequestPacketRows.h"

namespace {

// The using directive stays inside each test because both namespaces have names such as
// SendEvolution and SendRiseStar, which would be ambiguous with both open at file scope. Module 10
// is 0A in the header, and the fourth header byte is 8 plus the body length.
TEST(PetRequests, HeaderAndBodyOfEachRequestShape)
{
    using namespace PetProtocol;
    testsupport::expectRequestPacketRows({
        {"int32: recruit kind 300",
         [] {
             SendRecruitPet request;
             request.baseId = 300;
             request.send([](const PetDataVO&) {});
         },
         "00 00 00 0A 0A 01", "AC 02"},
        {"empty body: all pets", [] { SendListAllPet().send([](const std::vector<PetVO>&) {}); },
         "00 00 00 08 0A 02", ""},
        {"empty body: achievements",
         [] { SendGetPetAchievements().send([](const PlayerPetAchievementsVO&) {}); }, "00 00 00 08 0A 08",
         ""},
        {"int64 above 32 bits: quality rise",
         [] {
             // In groups of seven bits, lowest first, 5000000000 is 0, 100, 23, 80, 18; each byte
             // but the last adds 0x80, which gives 80 E4 97 D0 12.
             SendEvolution request;
             request.petId = 5000000000LL;
             request.send([](const PetDataVO&) {});
         },
         "00 00 00 0D 0A 05", "80 E4 97 D0 12"},
        {"int64: star rise of pet 2",
         [] {
             SendRiseStar request;
             request.petId = 2;
             request.send([](const PetDataVO&) {});
         },
         "00 00 00 09 0A 06", "02"},
        {"int64: another player's pets, without a callback",
         [] {
             SendListSameOneAllPet request;
             request.playerId = 1;
             request.send();
         },
         "00 00 00 09 0A 07", "01"},
        {"int64 and two int32: the reward for obtaining pet 5",
         [] {
             // The body follows the order pet id, type, level. As a 32-bit value -1 takes five
             // bytes, four groups of seven bits and one of four, so it ends in 0F; as an int64 it
             // would take ten. Seven body bytes make the length 0F.
             SendReceivePetAchievement request;
             request.petId = 5;
             request.achievementType = 1;
             request.rewardLevel = -1;
             request.send([](const int&) {});
         },
         "00 00 00 0F 0A 09", "05 01 FF FF FF FF 0F"},
        {"int32: combination reward",
         [] {
             SendReceiveCombinationAchievement request;
             request.combinationId = 7;
             request.send([](const int&) {});
         },
         "00 00 00 09 0A 0A", "07"},
        {"int64 and int32: talent of pet 130",
         [] {
             // 130 is past the one-byte limit of 127: 82 01 is 2 + 1*128. The talent type follows
             // with no separator.
             SendRiseTalent request;
             request.petId = 130;
             request.talentType = 2;
             request.send([](const RiseTalentVO&) {});
         },
         "00 00 00 0B 0A 0B", "82 01 02"},
        {"int64 and int32: talent to the limit",
         [] {
             SendRiseTalentToMax request;
             request.petId = 1;
             request.talentType = 3;
             request.send([](const RiseTalentVO&) {});
         },
         "00 00 00 0A 0A 0C", "01 03"},
    });
}

// Module 21 is 15 in the header. Unlike the pet requests of the same names, these carry no id: the
// two rises have an empty body and the talent requests only talentType.
TEST(HeroRequests, HeaderAndBodyOfEachRequestShape)
{
    using namespace HeroProtocol;
    testsupport::expectRequestPacketRows({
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
             // 200 is 72 + 1*128, hence C8 01 and a length of 8 + 2.
             SendRiseTalentToMax request;
             request.talentType = 200;
             request.send([](const RiseTalentVO&) {});
         },
         "00 00 00 0A 15 08", "C8 01"},
    });
}

}  // namespace
