/*
 * Supplies messages for commands 1 to 10 of Module_Map and checks what the listeners receive from
 * them. The bodies come in three shapes: a bare number, a record behind a presence byte, and a
 * list that starts directly with its count. Several rows place a nonzero field after an absent
 * record or an empty list, since a field is found only by consuming exactly the bytes before it.
 */
#include <gtest/gtest.h>

#include "CombatVectors.h"
#include "CoreNetwork/Protocol/MapProtocol.h"

using namespace MapProtocol;
using testsupport::CallRecorder;
using testsupport::fromHex;

namespace {

// Uses EXPECT rather than ASSERT, so one wrong field does not hide the others. The presence check
// matters because a real reward can hold zeros that equal the defaults, as goodsId and starLevel
// do in the second sweep.
void expectReward(const RewardVO& reward, int goodsId, int count, int rewardType, int starLevel)
{
    EXPECT_EQ(1, reward.present);
    EXPECT_EQ(goodsId, reward.goodsId);
    EXPECT_EQ(count, reward.count);
    EXPECT_EQ(rewardType, reward.rewardType);
    EXPECT_EQ(starLevel, reward.starLevel);
}

}  // namespace

// Commands 2 and 7 have two rows each, one with data and one without, because both outcomes reach
// the same operation and differ in content alone.
std::vector<CombatVector> mapVectors()
{
    return {
        {"last stage passed", Module_Map,
         fromHex("01"          // command 1
                 "85 8E 06"),  // stage 100101
         [](const CallRecorder& calls) {
             // 85 8E 06 is 5 + 14 * 128 + 6 * 16384 = 100101. The stage is fetched as long long,
             // while the bare result codes in this list are fetched as int.
             EXPECT_EQ(100101, onlyCall<long long>(calls, "msgSendPlayerEnter"));
         },
         sendWith<SendPlayerEnter>()},
        {"position info", Module_Map,
         fromHex("02"        // command 2
                 "01"        // SinglePositionInfoVO present
                 "01"        //   positionInfo present
                 "02"        //     challengeCount 2
                 "85 8E 06"  //     positionId 100101
                 "01"        //     resetCount 1
                 "03"        //     star 3
                 "00"),      //   result 0
         [](const CallRecorder& calls) {
             const SinglePositionInfoVO& vo = onlyCall<SinglePositionInfoVO>(calls, "msgSendGetPositionInfo");
             EXPECT_EQ(1, vo.positionInfo.present);
             // The four stage values differ from one another, so a changed field order fails.
             EXPECT_EQ(2, vo.positionInfo.challengeCount);
             EXPECT_EQ(100101, vo.positionInfo.positionId);
             EXPECT_EQ(1, vo.positionInfo.resetCount);
             EXPECT_EQ(3, vo.positionInfo.star);
             EXPECT_EQ(0, vo.result);
         },
         sendWith<SendGetPositionInfo>()},
        {"position info refused: result after an absent stage", Module_Map,
         fromHex("02"                // command 2
                 "01"                // present
                 "00"                //   positionInfo absent
                 "FE FF FF FF 0F"),  //   result -2
         [](const CallRecorder& calls) {
             const SinglePositionInfoVO& vo = onlyCall<SinglePositionInfoVO>(calls, "msgSendGetPositionInfo");
             EXPECT_EQ(0, vo.positionInfo.present);
             // The absent stage takes one byte and leaves its fields at 0, so the five bytes after
             // it belong to result: FE FF FF FF 0F is 0xFFFFFFFE, which is -2 as a signed 32-bit
             // value.
             EXPECT_EQ(0, vo.positionInfo.positionId);
             EXPECT_EQ(-2, vo.result);
         },
         sendWith<SendGetPositionInfo>()},
        {"all passed positions", Module_Map,
         fromHex("03"                      // command 3
                 "01"                      // AllPassedPositionInfoVO present
                 "02"                      //   positions: 2
                 "  01 00 85 8E 06 00 02"  // {challengeCount 0, positionId 100101, resetCount 0, star 2}
                 "  00"                    //     absent
                 "01"),                    //   result 1
         [](const CallRecorder& calls) {
             const AllPassedPositionInfoVO& vo =
                 onlyCall<AllPassedPositionInfoVO>(calls, "msgSendGetAllPassedPositionInfo");
             ASSERT_EQ(2u, vo.positions.size());
             EXPECT_EQ(100101, vo.positions[0].positionId);
             EXPECT_EQ(2, vo.positions[0].star);
             // The count of 2 includes this absent entry, which is a single zero byte, and result
             // 1 follows it directly.
             EXPECT_EQ(0, vo.positions[1].present);
             EXPECT_EQ(1, vo.result);
         },
         nullptr},
        {"reset", Module_Map, fromHex("04 00"),  // command 4, result 0
         [](const CallRecorder& calls) { EXPECT_EQ(0, onlyCall<int>(calls, "msgSendResetChallengeTime")); },
         sendWith<SendResetChallengeTime>()},
        {"two sweeps", Module_Map,
         fromHex("05"                     // command 5
                 "01"                     // WipeoutResultVO present
                 "00"                     //   result 0
                 "02"                     //   sweepRewards: 2
                 "  01 02"                //     RewardArrayVO present, rewards: 2
                 "    01 E9 07 02 01 03"  //     {goodsId 1001, count 2, 1 equipment, starLevel 3}
                 "    00"                 //       absent
                 "  01 01"                //     RewardArrayVO present, rewards: 1
                 "    01 00 0A 03 00"),   //      {goodsId 0, count 10, kind 3, starLevel 0}
         [](const CallRecorder& calls) {
             const WipeoutResultVO& vo = onlyCall<WipeoutResultVO>(calls, "msgSendPlayerWipeout");
             EXPECT_EQ(0, vo.result);
             ASSERT_EQ(2u, vo.sweepRewards.size());
             // Each sweep has its own reward count. The first counts 2, one of them absent, and
             // the 01 01 after that zero byte opens the second sweep with a count of 1.
             ASSERT_EQ(2u, vo.sweepRewards[0].rewards.size());
             expectReward(vo.sweepRewards[0].rewards[0], 1001, 2, 1, 3);
             EXPECT_EQ(0, vo.sweepRewards[0].rewards[1].present);
             ASSERT_EQ(1u, vo.sweepRewards[1].rewards.size());
             expectReward(vo.sweepRewards[1].rewards[0], 0, 10, 3, 0);
         },
         sendWith<SendPlayerWipeout>()},
        {"challenge", Module_Map, fromHex("06 00"),  // command 6, result 0
         [](const CallRecorder& calls) { EXPECT_EQ(0, onlyCall<int>(calls, "msgSendChallenge")); },
         sendWith<SendChallenge>()},
        {"strategy tips", Module_Map,
         fromHex("07"             // command 7
                 "02"             // list: 2
                 "  01"           //   MapTipsVO present
                 "  C0 B8 02"     //     fightCapacity 40000
                 "  1E"           //     level 30
                 "  03 41 6E 6E"  //   roleName "Ann"
                 "  C1 AF 05"     //     fightId 88001
                 "  09"           //     extra 9
                 "  00"),         //   absent
         [](const CallRecorder& calls) {
             // The body is the list itself, with no presence byte around it, so the 02 after the
             // command is the count. Each entry then starts with a presence byte of its own.
             const auto& tips = onlyCall<std::vector<MapTipsVO>>(calls, "msgSendViewTips");
             ASSERT_EQ(2u, tips.size());
             EXPECT_EQ(40000, tips[0].fightCapacity);
             EXPECT_EQ(30, tips[0].level);
             EXPECT_EQ("Ann", tips[0].roleName);
             // The name takes its length byte 03 and three letters, so fightId starts right after
             // them: C1 AF 05 is 65 + 47 * 128 + 5 * 16384 = 88001.
             EXPECT_EQ(88001, tips[0].fightId);
             EXPECT_EQ(9, tips[0].extra);
             EXPECT_EQ(0, tips[1].present);
         },
         sendWith<SendViewTips>()},
        {"no strategy tips", Module_Map, fromHex("07 00"),  // command 7, list: none
         [](const CallRecorder& calls) {
             // A missing call would also give an empty default list, so it is the count of one
             // call inside onlyCall that shows the empty list was delivered.
             EXPECT_TRUE(onlyCall<std::vector<MapTipsVO>>(calls, "msgSendViewTips").empty());
         },
         sendWith<SendViewTips>()},
        {"stars of two stages", Module_Map,
         fromHex("08"                        // command 8
                 "02"                        // list: 2
                 "  01 85 8E 06 03"          //   {positionId 100101, star 3}
                 "  01 85 80 80 80 10 01"),  // {positionId 2^32 + 5, star 1}
         [](const CallRecorder& calls) {
             const auto& stars = onlyCall<std::vector<StarInfoVO>>(calls, "msgSendGetStarInfo");
             ASSERT_EQ(2u, stars.size());
             EXPECT_EQ(100101, stars[0].positionId);
             EXPECT_EQ(3, stars[0].star);
             // This id needs more than 32 bits: 85 80 80 80 10 is 5 + 16 * 2^28 = 2^32 + 5. Cut to
             // 32 bits, it would be 5.
             EXPECT_EQ((1LL << 32) + 5, stars[1].positionId);
             EXPECT_EQ(1, stars[1].star);
         },
         sendWith<SendGetStarInfo>()},
        {"star chests: areaStar right after an empty chest list", Module_Map,
         fromHex("09"                   // command 9
                 "02"                   // list: 2
                 "  01 0B 02 65 66 09"  // {areaId 11, receivedRewardIds 101 and 102, areaStar 9}
                 "  01 0C 00 04"),      //   {areaId 12, receivedRewardIds: none, areaStar 4}
         [](const CallRecorder& calls) {
             const auto& areas = onlyCall<std::vector<MapStarRewardsVO>>(calls, "msgSendGetStarRewardsVo");
             ASSERT_EQ(2u, areas.size());
             EXPECT_EQ(11, areas[0].areaId);
             EXPECT_EQ((std::vector<int>{101, 102}), areas[0].receivedRewardIds);
             EXPECT_EQ(9, areas[0].areaStar);
             EXPECT_EQ(12, areas[1].areaId);
             EXPECT_TRUE(areas[1].receivedRewardIds.empty());
             // After areaId 12 the zero count ends the id list at once, so 04 is areaStar. Taking
             // it for a list element would leave areaStar without a byte.
             EXPECT_EQ(4, areas[1].areaStar);
         },
         sendWith<SendGetStarRewardsVo>()},
        {"chest opened", Module_Map, fromHex("0A 00"),  // command 10, result 0
         [](const CallRecorder& calls) { EXPECT_EQ(0, onlyCall<int>(calls, "msgSendReceiveStarRewards")); },
         sendWith<SendReceiveStarRewards>()},
    };
}
