// Module 19 for the shared suites: a recording listener and messages computed
// by hand, field by field.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/EquipTowerProtocol.h"
#include "GrowthModule.h"

using namespace EquipTowerProtocol;
using testsupport::CallRecorder;
using testsupport::fromHex;

namespace {

// Receives the decoded messages of this module through its msgContainer() and keeps them for the
// checks, which find them by operation name and position.
class EquipTowerListener : public testsupport::RecordingListener<IMsgEvent>
{
public:
    EquipTowerListener() : RecordingListener(msgContainer()) {}

    // Three operations carry a plain int, so the type alone does not say which one was called; the
    // checks compare the operation name first and read the value after that.
    RECORD_OPERATION(msgSendEnter, EquipTowerVO)
    RECORD_OPERATION(msgSendGetPositionInfo, EquipTowerLayerInfoVO)
    RECORD_OPERATION(msgSendChallenge, int)
    RECORD_OPERATION(msgSendReset, int)
    RECORD_OPERATION(msgSendGetFriendsInfo, std::vector<EquipTowerFriendVO>)
    RECORD_OPERATION(msgSendGetTotalRewards, std::vector<RewardVO>)
    RECORD_OPERATION(msgSendExchange, int)
};

// Rows with a sender name the request type that belongs to the same command; nullptr marks the
// second floor-info row, whose command already has a sender in the row above it. Lists of plain
// numbers carry no flag per element, unlike lists of objects, and several rows mix both kinds in
// one message.
std::vector<DecodeVector> equipTowerVectors()
{
    return {
        {"floor info: bare pet ids, no kept pets, enemy units of which one has no unit",
         fromHex("02 01"                 // command 2, present
                 "02 05 80 E4 97 D0 12"  // deadPetIds 5, 5,000,000,000
                 "03 E9 07 E8 07 00"     // formationLevel 3, formationId 1001, roleHp 1000, value 0
                 "00"                    // petHps: none
                 "00"                    // result 0
                 "0F 37 3A 31 31 5F 30 5F 30 23 32 32 5F 35 5F 32"  // formation "7:11_0_0#22_5_2"
                 "02 07 08"                                         // enemyCombinationIds 7, 8
                 "02"                                               // enemyUnits: 2
                 "  01 00 64 32"       //   present, unit absent, maxHp 100, hp 50
                 "  01"                //   present
                 "    01 E9 07 90 4E"  //     unit: present, baseId 1001, fightCapacity 10,000
                 "    AC 02 0C 0B 16"  //           targetId 300, petModel 12, qualityId 11, site 22
                 "    05 03 02"        //           speedValue 5, starCount 3, targetType 2
                 "  C8 01 00"),        //   maxHp 200, hp 0
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendGetPositionInfo");
             const EquipTowerLayerInfoVO& vo = calls.value<EquipTowerLayerInfoVO>(0);
             // Bare int64 ids: count 02, then 05, then 80 E4 97 D0 12. The second id is above the
             // 32-bit range. The outer parentheses keep the commas of the initializer list inside
             // one macro argument.
             EXPECT_EQ((std::vector<long long>{5, 5000000000LL}), vo.deadPetIds);
             EXPECT_EQ(3, vo.formationLevel);
             EXPECT_EQ(1001, vo.formationId);
             EXPECT_EQ(1000, vo.roleHp);
             EXPECT_TRUE(vo.petHps.empty());
             EXPECT_EQ(0, vo.result);
             // The length byte 0F announces 15 characters. The string is delivered unchanged; its
             // separators mean nothing to this check.
             EXPECT_EQ("7:11_0_0#22_5_2", vo.formation);
             EXPECT_EQ((std::vector<int>{7, 8}), vo.enemyCombinationIds);
             ASSERT_EQ(2u, vo.enemyUnits.size());
             EXPECT_EQ(1, vo.enemyUnits[0].present);
             // Two flags follow each other, one for the enemy entry and one for the unit in it.
             // With the unit absent, maxHp and hp still come next.
             EXPECT_EQ(0, vo.enemyUnits[0].unit.present);
             // maxHp goes before hp in this module: 64 32 is 100 and then 50. Swapping the two
             // reads would still decode without an error, so the different values matter here.
             EXPECT_EQ(100, vo.enemyUnits[0].maxHp);
             EXPECT_EQ(50, vo.enemyUnits[0].hp);
             const FormationUnitVO& unit = vo.enemyUnits[1].unit;
             // All nine fields of the unit have values of their own, from 1001 down to 2, so a
             // field read out of turn shows up as a wrong number.
             EXPECT_EQ(1001, unit.baseId);
             EXPECT_EQ(10000, unit.fightCapacity);
             EXPECT_EQ(300, unit.targetId);
             EXPECT_EQ(12, unit.petModel);
             EXPECT_EQ(11, unit.qualityId);
             EXPECT_EQ(22, unit.site);
             EXPECT_EQ(5, unit.speedValue);
             EXPECT_EQ(3, unit.starCount);
             EXPECT_EQ(2, unit.targetType);
             EXPECT_EQ(200, vo.enemyUnits[1].maxHp);
             // hp 0 next to maxHp 200 is an ordinary decoded state, and the entry is still
             // present.
             EXPECT_EQ(0, vo.enemyUnits[1].hp);
         },
         sendWith<SendGetPositionInfo>()},
        {"floor info with a kept pet and nothing else",
         fromHex("02 01"           // command 2, present
                 "00 00 00 00 00"  // no dead pets, formationLevel, formationId, roleHp, value 0
                 "01 01 64 32 05"  // petHps: {present, maxHp 100, hp 50, petId 5}
                 "00 00 00 00"),   // result 0, formation "", no combinations, no units
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendGetPositionInfo");
             const EquipTowerLayerInfoVO& vo = calls.value<EquipTowerLayerInfoVO>(0);
             // The reverse of the row above: petHps is filled and the other lists are empty. It
             // sits between the fourth leading number and result, so a misread count would spoil
             // everything after it.
             ASSERT_EQ(1u, vo.petHps.size());
             EXPECT_EQ(100, vo.petHps[0].maxHp);
             EXPECT_EQ(50, vo.petHps[0].hp);
             // petId is the last field of the element, behind maxHp and hp.
             EXPECT_EQ(5, vo.petHps[0].petId);
             EXPECT_TRUE(vo.enemyUnits.empty());
         },
         nullptr},
        {"tower state with a friend on floor 127 and an absent friend",
         fromHex("01 01"             // command 1, present
                 "02"                // friends: 2
                 "  01 E9 07 AC 02"  //   present, heroId 1001, playerId 300
                 "  7F 0B 03"        //   layer 127, qualityId 11, star 3
                 "  00"              //   absent
                 "05 02 00"),        // layer 5, resetCount 2, result 0
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendEnter");
             const EquipTowerVO& vo = calls.value<EquipTowerVO>(0);
             ASSERT_EQ(2u, vo.friends.size());
             EXPECT_EQ(1001, vo.friends[0].heroId);
             EXPECT_EQ(300, vo.friends[0].playerId);
             // 127 is the largest number that fits in one byte, 7F. From 128 on the top bit marks
             // a further byte, as in 80 01.
             EXPECT_EQ(127, vo.friends[0].layer);
             EXPECT_EQ(11, vo.friends[0].qualityId);
             EXPECT_EQ(3, vo.friends[0].star);
             EXPECT_EQ(0, vo.friends[1].present);
             // These fields belong to the tower itself and start after the last friend. The absent
             // friend adds one byte before them.
             EXPECT_EQ(5, vo.layer);
             EXPECT_EQ(2, vo.resetCount);
         },
         sendWith<SendEnter>()},
        {"no friends",
         fromHex("06 00"),  // command 6, count 0
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendGetFriendsInfo");
             EXPECT_TRUE(calls.value<std::vector<EquipTowerFriendVO>>(0).empty());
         },
         sendWith<SendGetFriendsInfo>()},
        {"today's rewards",
         fromHex(
             "07 01 01 E9 07 01 01 03"),  // command 7, 1 reward: present, id 1001, count 1, equipment, star 3
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendGetTotalRewards");
             const std::vector<RewardVO>& rewards = calls.value<std::vector<RewardVO>>(0);
             ASSERT_EQ(1u, rewards.size());
             EXPECT_EQ(1001, rewards[0].id);
             // Type 1 stands for equipment in this reward. Since count is also 1, star 3 at the
             // end is what shows that all fields were taken.
             EXPECT_EQ(1, rewards[0].rewardType);
             EXPECT_EQ(3, rewards[0].star);
         },
         sendWith<SendGetTotalRewards>()},
        {"challenge refused with -10010",
         fromHex("03 E6 B1 FF FF 0F"),  // command 3, result -10010
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendChallenge");
             // The negative int32 ends after five bytes, four groups of seven bits and 0F for the
             // top four bits. It is not widened to 64 bits, which would take ten bytes.
             EXPECT_EQ(-10010, calls.value<int>(0));
         },
         sendWith<SendChallenge>()},
        {"reset done",
         fromHex("05 00"),  // command 5, result 0
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendReset");
             EXPECT_EQ(0, calls.value<int>(0));
         },
         sendWith<SendReset>()},
    };
}

}  // namespace

// The static object is created when first asked for, which also runs equipTowerVectors() once;
// later calls return the same reference.
const GrowthModule& equipTowerModule()
{
    // The first number list has a gap at 4, and 4 stands in the second list instead. The two lists
    // must stay disjoint, as a number cannot be both a command of the module and one outside it.
    // The first list holds six numbers while the listener records seven operations, so do not pair
    // them by position.
    static const GrowthModule module{
        "EquipTowerProtocol", Module_EquipTower,  [] { return std::make_shared<EquipTowerListener>(); },
        equipTowerVectors(),  {1, 2, 3, 5, 6, 7}, {0, 4, 8, 50, 100, 128, 255},
    };
    return module;
}
