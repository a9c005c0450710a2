// Module 10, pets: a recording listener, messages computed by hand field by
// field, and request packets computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/PetProtocol.h"
#include "protocol/ModuleCase.h"

using namespace protocoltest;
using testsupport::fromHex;

// In the protocol's own namespace its names come first, before any that the folder's other sources
// bring in, and the module's case keeps names of its own.
namespace PetProtocol {
namespace {

// Checks the pet protocol in both directions against fixed bytes. For decoding, a row gives a
// message, the listener operation it should reach and a check on the value recorded there, and
// some rows add a request of the matching kind. For sending, a row fills in a request, sends it
// and states the header and body bytes expected. The listener, both tables and the protocol's own
// module number and command table meet in one registration object at namespace scope, which is
// constructed at program start without being called by name.
class PetListener : public testsupport::RecordingListener<IMsgEvent>
{
public:
    PetListener() : RecordingListener(msgContainer()) {}

    // Pairs an operation with the type of value it records. The rows below name the operation as
    // text and their checks ask for that same type, so a rename or a changed type here has to be
    // carried into the rows.
    RECORD_OPERATION(msgSendRecruitPet, PetDataVO)
    RECORD_OPERATION(msgSendListAllPet, std::vector<PetVO>)
    RECORD_OPERATION(msgSendQueryPet, PetVO)
    RECORD_OPERATION(msgSendListCurrentFormationPet, std::vector<PetVO>)
    RECORD_OPERATION(msgSendEvolution, PetDataVO)
    RECORD_OPERATION(msgSendRiseStar, PetDataVO)
    RECORD_OPERATION(msgSendListSameOneAllPet, std::vector<PetVO>)
    RECORD_OPERATION(msgSendGetPetAchievements, PlayerPetAchievementsVO)
    RECORD_OPERATION(msgSendReceivePetAchievement, int)
    RECORD_OPERATION(msgSendReceiveCombinationAchievement, int)
    RECORD_OPERATION(msgSendRiseTalent, RiseTalentVO)
    RECORD_OPERATION(msgSendRiseTalentToMax, RiseTalentVO)
    RECORD_OPERATION(msgSendPushPet, PetVO)
};

std::vector<DecodeVector> petVectors()
{
    // Integers travel in groups of seven bits, lowest group first, with the top bit set on every
    // byte but the last: AC 02 is 0x2C + 2 * 128 = 300. Adjacent string literals join without a
    // space between them, so each one must hold whole two-digit bytes.
    return {
        {"pet push with every field and an absent attribute",
         fromHex("65"                         // command 101
                 "01"                         // present
                 "AC 02"                      // baseId 300
                 "02"                         // attributes: 2
                 "  01 D1 0F 96 01"           //   {present, key 2001, value 150}
                 "  00"                       //   absent
                 "80 E4 97 D0 12"             // petId 5,000,000,000
                 "B3 09"                      // modelId 1203
                 "AC 02"                      // ownerId 300
                 "0B 03"                      // qualityIdentity 11, star 3
                 "07 31 5F 32 7C 33 5F 34"),  // talents "1_2|3_4"
         "msgSendPushPet",
         expectRecord<PetVO>([](PetVO& vo) {
             vo.present = 1;
             vo.baseId = 300;
             // The list must be sized before the lines below index into it.
             vo.attributes.resize(2);
             vo.attributes[0].key = 2001;
             vo.attributes[0].value = 150;
             // An absent element takes a single byte, 00, so the 80 after it already belongs to
             // petId.
             vo.attributes[1].present = 0;
             // This value needs more than 32 bits: cut to 32 it would become 705,032,704. Its five
             // groups end in 0x12, which alone contributes 18 * 2^28 = 4,831,838,208.
             vo.petId = 5000000000LL;
             vo.modelId = 1203;
             vo.ownerId = 300;
             vo.qualityIdentity = 11;
             vo.star = 3;
             // The string is sent as its length, 07, and then seven character bytes.
             vo.talents = "1_2|3_4";
             vo.attributes[0].present = 1;
         }),
         nullptr},
        {"recruit refused as an absent record: neither pet nor result is read",
         fromHex("01 00"),  // command 1, absent
         "msgSendRecruitPet",
         expectRecord<PetDataVO>([](PetDataVO& vo) {
             vo.present = 0;
             // Nothing follows the outer 00 flag, so the nested pet is expected to be absent too,
             // without having a flag byte of its own.
             vo.pet.present = 0;
             vo.result = 0;
         }),
         sendWith<SendRecruitPet>()},
        {"quality rise with the pet and result",
         fromHex("05"              // command 5
                 "01"              // present
                 "01 02 00 07 00"  // pet: present, baseId 2, no attributes, petId 7, model 0
                 "   00 00 04 00"  //      owner 0, quality 0, star 4, talents ""
                 "00"),            // result 0
         "msgSendEvolution",
         expectRecord<PetDataVO>([](PetDataVO& vo) {
             // Two flags come first in the message: one for the outer record, one for the pet
             // inside it.
             vo.present = 1;
             vo.pet.present = 1;
             vo.pet.baseId = 2;
             vo.pet.petId = 7;
             // Zero fields still take a byte each, so three 00 bytes stand between petId and star.
             // The two last 00 bytes are the empty talents string and then result.
             vo.pet.star = 4;
             vo.result = 0;
         }),
         sendWith<SendEvolution>()},
        {"another player's pets: three, the second absent",
         fromHex("07"                              // command 7
                 "03"                              // 3 pets
                 "  01 01 00 01 00 00 00 00 00"    //   baseId 1, petId 1
                 "  00"                            //   absent
                 "  01 02 00 02 00 00 00 00 00"),  //  baseId 2, petId 2
         "msgSendListSameOneAllPet",
         [](const CallRecorder& calls) {
             const std::vector<PetVO>& list = calls.value<std::vector<PetVO>>(0);
             // ASSERT_EQ leaves this lambda on a mismatch, so the indexing below does not run on a
             // shorter list.
             ASSERT_EQ(3u, list.size());
             EXPECT_EQ(1, list[0].petId);
             EXPECT_EQ(0, list[1].present);
             // Shows that reading resumes at the right byte after the absent element: had that
             // element used up more than its flag, baseId and petId here would be wrong.
             EXPECT_EQ(2, list[2].baseId);
             EXPECT_EQ(2, list[2].petId);
         },
         sendWith<SendListSameOneAllPet>()},
        {"achievements with combination ids and one pet's record",
         fromHex("08"                // command 8
                 "01"                // present
                 "02 0A 0B"          // receivedCombinationIds 10, 11
                 "09"                // value 9
                 "F4 03"             // crystalReceived 500
                 "01"                // achievements: 1
                 "  01 05"           //   present, petId 5
                 "  FF FF FF FF 0F"  //   qualityReceived -1
                 "  FF FF FF FF 0F"  //   starReceived -1
                 "  01"),            //   gainReceived 1
         "msgSendGetPetAchievements",
         expectRecord<PlayerPetAchievementsVO>([](PlayerPetAchievementsVO& vo) {
             vo.present = 1;
             vo.receivedCombinationIds = (std::vector<int>{10, 11});
             vo.value = 9;
             vo.crystalReceived = 500;
             vo.achievements.resize(1);
             vo.achievements[0].petId = 5;
             // A negative int32 is sent as its unsigned 32-bit pattern: four FF bytes carry 28
             // bits and 0F the top four, so -1 always takes five bytes.
             vo.achievements[0].qualityReceived = -1;
             vo.achievements[0].starReceived = -1;
             vo.achievements[0].gainReceived = 1;
             vo.achievements[0].present = 1;
         }),
         sendWith<SendGetPetAchievements>()},
        {"achievements with a negative combination count: the next int32 is value",
         fromHex("08"          // command 8
                 "01"          // present
                 "80 80 02"    // receivedCombinationIds: count -32768
                 "2A 00 00"),  // value 42, crystalReceived 0, no achievements
         "msgSendGetPetAchievements",
         expectRecord<PlayerPetAchievementsVO>([](PlayerPetAchievementsVO& vo) {
             vo.present = 1;
             // The count bytes 80 80 02 make 2 * 16384 = 32768, which is -32768 as a signed 16-bit
             // number. No ids are read for it, so 2A is the next field, 42, and
             // receivedCombinationIds stays empty.
             vo.value = 42;
         }),
         nullptr},
        {"talent rise",
         fromHex("0B 01 00 01 02 03"),  // command 11, present, result 0, values 1, 2, 3
         "msgSendRiseTalent",
         expectRecord<RiseTalentVO>([](RiseTalentVO& vo) {
             vo.present = 1;
             vo.result = 0;
             // The three values differ so that fields read in the wrong order would show.
             vo.value1 = 1;
             vo.value2 = 2;
             vo.value3 = 3;
         }),
         sendWith<SendRiseTalent>()},
        {"pet achievement refused",
         fromHex("09 FF FF FF FF 0F"),  // command 9, result -1
         "msgSendReceivePetAchievement",
         expectValue<int>(-1),
         sendWith<SendReceivePetAchievement>()},
        {"queried pet absent",
         fromHex("03 00"),  // command 3, absent
         "msgSendQueryPet",
         expectRecord<PetVO>([](PetVO& vo) {
             vo.present = 0;
         }),
         nullptr},
    };
}

// Each row holds a name, a function that sends one request, the expected header and the expected
// body.
std::vector<testsupport::RequestPacketRow> petRequests()
{
    // The header's first four bytes are a big-endian length, 8 plus the body size, followed by the
    // module, 0A, and the command. An empty body therefore gives 08.
    return {
        {"int32: recruit kind 300",
         [] {
             SendRecruitPet request;
             // The two body bytes make the length 8 + 2 = 0A; the second 0A in the header is the
             // module number.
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
             // The callback can be left out; the body still holds just the player id.
             request.send();
         },
         "00 00 00 09 0A 07", "01"},
        {"int64 and two int32: the reward for obtaining pet 5",
         [] {
             SendReceivePetAchievement request;
             request.petId = 5;
             request.achievementType = 1;
             // The body is 1 + 1 + 5 = 7 bytes because of the negative value, so the length is 15,
             // or 0F.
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
             SendRiseTalent request;
             // 130 is 2 + 1 * 128, the smallest kind of case that needs a second byte: 82 01. With
             // talentType the body has three bytes and the length is 0B.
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
    };
}

const ModuleCaseRegistration kRegistration([] {
    // The initializers are positional: module number, listener factory, command table, decode
    // rows, request rows. Unqualified kModule and decodedCommands are those of the enclosing
    // protocol namespace.
    return ModuleCase{kModule, listenWith<PetListener>(), &decodedCommands, petVectors(), petRequests()};
});

}  // namespace
}  // namespace PetProtocol
