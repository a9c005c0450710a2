// Module 10 for the shared suites: a recording listener and messages computed
// by hand, field by field.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/PetProtocol.h"
#include "GrowthModule.h"

using namespace PetProtocol;
using testsupport::CallRecorder;
using testsupport::fromHex;

namespace {

// Keeps the calls that decoded messages lead to, so that the checks in petVectors() can look at
// the operation's name and its argument.
class PetListener : public testsupport::RecordingListener<IMsgEvent>
{
public:
    PetListener() : RecordingListener(msgContainer()) {}

    // The type named here has to be the one a check asks for with calls.value<T>(0), and the name
    // the one it passes to expectSingleCall. Pushes and answers are recorded alike.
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

// Each entry is a name, the message bytes starting with the command, a check of the recorded call,
// and a sender for the matching request. The sender is nullptr where the entry is not paired with
// a request, as for the pushed command 101.
std::vector<DecodeVector> petVectors()
{
    // Integers are read seven bits per byte, lowest group first, until a byte below 80: AC 02 is
    // 44 + 2*128 = 300. A record starts with a presence byte; after 00 none of its fields follow.
    // Lists and strings start with their count, so one field read too many or too few shifts
    // everything after it.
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
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendPushPet");
             const PetVO& vo = calls.value<PetVO>(0);
             EXPECT_EQ(1, vo.present);
             EXPECT_EQ(300, vo.baseId);
             // ASSERT leaves the lambda on a wrong size, so the indexing below cannot run past a
             // shorter list.
             ASSERT_EQ(2u, vo.attributes.size());
             EXPECT_EQ(2001, vo.attributes[0].key);
             EXPECT_EQ(150, vo.attributes[0].value);
             // An absent attribute takes one byte in the message but still a place in the list,
             // which is why the size is 2 and not 1.
             EXPECT_EQ(0, vo.attributes[1].present);
             // This id needs 33 bits, so a decoder that kept only 32 would fail here. It also
             // comes right after the absent attribute and shows that only one byte was read for
             // it.
             EXPECT_EQ(5000000000LL, vo.petId);
             EXPECT_EQ(1203, vo.modelId);
             EXPECT_EQ(300, vo.ownerId);
             EXPECT_EQ(11, vo.qualityIdentity);
             EXPECT_EQ(3, vo.star);
             EXPECT_EQ("1_2|3_4", vo.talents);
         },
         nullptr},
        {"recruit refused as an absent record: neither pet nor result is read",
         fromHex("01 00"),  // command 1, absent
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendRecruitPet");
             const PetDataVO& vo = calls.value<PetDataVO>(0);
             // The outer presence byte is the last one of the message, so the inner pet has no
             // presence byte of its own and must stay at its zero default.
             EXPECT_EQ(0, vo.present);
             EXPECT_EQ(0, vo.pet.present);
             EXPECT_EQ(0, vo.result);
         },
         sendWith<SendRecruitPet>()},
        {"quality rise with the pet and result",
         fromHex("05"              // command 5
                 "01"              // present
                 "01 02 00 07 00"  // pet: present, baseId 2, no attributes, petId 7, model 0
                 "   00 00 04 00"  //      owner 0, quality 0, star 4, talents ""
                 "00"),            // result 0
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendEvolution");
             const PetDataVO& vo = calls.value<PetDataVO>(0);
             // The pet is nested with a presence byte of its own. Its nine bytes end with the
             // empty talents string, and only then comes the result.
             EXPECT_EQ(1, vo.pet.present);
             EXPECT_EQ(2, vo.pet.baseId);
             EXPECT_EQ(7, vo.pet.petId);
             EXPECT_EQ(4, vo.pet.star);
             EXPECT_EQ(0, vo.result);
         },
         sendWith<SendEvolution>()},
        {"another player's pets: three, the second absent",
         fromHex("07"                              // command 7
                 "03"                              // 3 pets
                 "  01 01 00 01 00 00 00 00 00"    //   baseId 1, petId 1
                 "  00"                            //   absent
                 "  01 02 00 02 00 00 00 00 00"),  //  baseId 2, petId 2
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendListSameOneAllPet");
             const std::vector<PetVO>& list = calls.value<std::vector<PetVO>>(0);
             // The absent pet keeps its place, so the third one is still at index 2. Its baseId
             // and petId are right only if the gap took exactly one byte.
             ASSERT_EQ(3u, list.size());
             EXPECT_EQ(1, list[0].petId);
             EXPECT_EQ(0, list[1].present);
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
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendGetPetAchievements");
             const PlayerPetAchievementsVO& vo = calls.value<PlayerPetAchievementsVO>(0);
             // The extra parentheses are needed: the preprocessor would otherwise split the macro
             // argument at the comma inside the braces.
             EXPECT_EQ((std::vector<int>{10, 11}), vo.receivedCombinationIds);
             EXPECT_EQ(9, vo.value);
             EXPECT_EQ(500, vo.crystalReceived);
             ASSERT_EQ(1u, vo.achievements.size());
             EXPECT_EQ(5, vo.achievements[0].petId);
             // FF FF FF FF 0F is -1 in 32 bits. Two such fields in a row, followed by a plain 1,
             // show that each one takes exactly five bytes.
             EXPECT_EQ(-1, vo.achievements[0].qualityReceived);
             EXPECT_EQ(-1, vo.achievements[0].starReceived);
             EXPECT_EQ(1, vo.achievements[0].gainReceived);
         },
         sendWith<SendGetPetAchievements>()},
        {"achievements with a negative combination count: the next int32 is value",
         fromHex("08"          // command 8
                 "01"          // present
                 "80 80 02"    // receivedCombinationIds: count -32768
                 "2A 00 00"),  // value 42, crystalReceived 0, no achievements
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendGetPetAchievements");
             const PlayerPetAchievementsVO& vo = calls.value<PlayerPetAchievementsVO>(0);
             // 80 80 02 is 2*16384 = 32768, which is -32768 in a signed 16-bit count. Such a count
             // reads no elements and skips no bytes, so 2A is taken as the value, 42.
             EXPECT_TRUE(vo.receivedCombinationIds.empty());
             EXPECT_EQ(42, vo.value);
             EXPECT_TRUE(vo.achievements.empty());
         },
         nullptr},
        {"talent rise",
         fromHex("0B 01 00 01 02 03"),  // command 11, present, result 0, values 1, 2, 3
         [](const CallRecorder& calls) {
             // The result comes before the three values in the message, and distinct values 1, 2,
             // 3 make a swap of the first and last visible.
             expectSingleCall(calls, "msgSendRiseTalent");
             const RiseTalentVO& vo = calls.value<RiseTalentVO>(0);
             EXPECT_EQ(0, vo.result);
             EXPECT_EQ(1, vo.value1);
             EXPECT_EQ(3, vo.value3);
         },
         sendWith<SendRiseTalent>()},
        {"pet achievement refused",
         fromHex("09 FF FF FF FF 0F"),  // command 9, result -1
         [](const CallRecorder& calls) {
             // This answer is a bare int with no presence byte: the first FF already belongs to
             // the number.
             expectSingleCall(calls, "msgSendReceivePetAchievement");
             EXPECT_EQ(-1, calls.value<int>(0));
         },
         sendWith<SendReceivePetAchievement>()},
        {"queried pet absent",
         fromHex("03 00"),  // command 3, absent
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendQueryPet");
             EXPECT_EQ(0, calls.value<PetVO>(0).present);
         },
         nullptr},
    };
}

}  // namespace

// The module is built on the first call and lives until the program ends, so callers may keep the
// reference. The vectors are therefore computed once.
const GrowthModule& petModule()
{
    // The first number list has the commands 1 to 12 and 101, one for each operation of
    // PetListener. The second shares none of them: it has their neighbours 0, 13, 100 and 102, the
    // step from one to two bytes at 127 and 128, and the byte limit 255. An operation added for
    // command 13 would mean moving 13 from the second list to the first.
    static const GrowthModule module{
        "PetProtocol",
        Module_Pet,
        [] { return std::make_shared<PetListener>(); },
        petVectors(),
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 101},
        {0, 13, 50, 100, 102, 127, 128, 255},
    };
    return module;
}
