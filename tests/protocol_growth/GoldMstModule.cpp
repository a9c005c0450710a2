// Module 15 for the shared suites: a recording listener and messages computed
// by hand, field by field.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/GoldMstProtocol.h"
#include "GrowthModule.h"

using namespace GoldMstProtocol;
using testsupport::CallRecorder;
using testsupport::fromHex;

namespace {

// Stores what GoldMstProtocol delivers, both answers to requests and pushes the server sends by
// itself. Both kinds reach the same listener interface, so the checks treat them alike.
class GoldMstListener : public testsupport::RecordingListener<IMsgEvent>
{
public:
    GoldMstListener() : RecordingListener(msgContainer()) {}

    // Several operations share a payload type: GainGoldVO serves two, RewardReceiveVO two and
    // EvilMstDesktopNoticeVO three. A check therefore has to compare the operation name as well,
    // or a message sent to the wrong operation would pass unnoticed.
    RECORD_OPERATION(msgSendShowMstStore, GoldMstStoreVO)
    RECORD_OPERATION(msgSendRemoveMstNewState, int)
    RECORD_OPERATION(msgSendActivateHideMst, int)
    RECORD_OPERATION(msgSendShowMstSites, std::vector<GoldMstSiteVO>)
    RECORD_OPERATION(msgSendGetMstInteractInfo, MstInteractInfoVO)
    RECORD_OPERATION(msgSendInteractWithMst, int)
    RECORD_OPERATION(msgSendCropGold, GainGoldVO)
    RECORD_OPERATION(msgSendUpdateMstSite, GainGoldVO)
    RECORD_OPERATION(msgSendGetEvilMst, EvilMstInfoVO)
    RECORD_OPERATION(msgSendGetEvilMstHp, EvilMstHpVO)
    RECORD_OPERATION(msgSendListEvilMsts, EvilMstsShow)
    RECORD_OPERATION(msgSendReceiveAllEvilMstRewards, RewardReceiveVO)
    RECORD_OPERATION(msgSendReceiveEvilMstRewards, RewardReceiveVO)
    RECORD_OPERATION(msgSendFightWithEvilMst, int)
    RECORD_OPERATION(msgSendFightLogOfEvilMst, std::vector<EvilMstFightLogVO>)
    RECORD_OPERATION(msgSendGetLatestEndMst, EvilMstDesktopNoticeVO)
    RECORD_OPERATION(msgSendPushNewMstId, IkIvVO)
    RECORD_OPERATION(msgSendPushHideMstFm, IkIvVO)
    RECORD_OPERATION(msgSendPushEventMysticalShop, long long)
    RECORD_OPERATION(msgSendPushEventFriendRecommend, FriendRecommendVO)
    RECORD_OPERATION(msgSendPushEventRandRewards, std::vector<RewardVO>)
    RECORD_OPERATION(msgSendPushEventEvilMst, MstInteractInfoVO)
    RECORD_OPERATION(msgSendPushEvilMstAppear, EvilMstDesktopNoticeVO)
    RECORD_OPERATION(msgSendPushEvilMstDie, EvilMstDesktopNoticeVO)
    RECORD_OPERATION(msgSendPushMapFightEvilMstVO, MapFightEvilMstVO)
};

// Titles, bytes, checks and a sender or nullptr, as in the other modules. The first byte is the
// command in hex, so 0F is 15 and 6C is 108. Pushes use the numbers above 100. Numbers of more
// than seven bits continue in the next byte, lowest group first: C0 84 3D is 64 + 4 * 128 + 61 *
// 16384 = 1,000,000.
std::vector<DecodeVector> goldMstVectors()
{
    return {
        {"evil monster info whose monster is absent: value and exp follow the inner flag",
         fromHex("0F 01 00 05 AC 02"),  // command 15, present, monster absent, value 5, exp 300
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendGetEvilMst");
             const EvilMstInfoVO& vo = calls.value<EvilMstInfoVO>(0);
             EXPECT_EQ(1, vo.present);
             // Two flags stand at the start, 01 for the info and 00 for the monster in it. An
             // absent monster leaves out its own fields but not value and exp, which belong to the
             // info.
             EXPECT_EQ(0, vo.evilMst.present);
             EXPECT_EQ(5, vo.value);
             EXPECT_EQ(300, vo.exp);
         },
         nullptr},
        {"evil monster list with one killed monster",
         fromHex("11 01 01"          // command 17, present, 1 monster
                 "  01"              //   present
                 "  80 B5 18"        //   stayTime 400,000
                 "  E9 07"           //   monsterId 1001
                 "  C0 84 3D"        //   endTime 1,000,000
                 "  00 00 E8 07"     //   seen 0, hp 0, maxHp 1000
                 "  80 E4 97 D0 12"  //   evilMstId 5,000,000,000
                 "  1E 03 41 6E 6E"  //   level 30, ownerName "Ann"
                 "  AC 02 01"        //   ownerId 300, rewardReceived 1
                 "01"),              // flag 1
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendListEvilMsts");
             const EvilMstsShow& vo = calls.value<EvilMstsShow>(0);
             // Guards the reference to element 0 on the next line.
             ASSERT_EQ(1u, vo.evilMsts.size());
             const EvilMstVO& monster = vo.evilMsts[0];
             EXPECT_EQ(400000, monster.stayTime);
             EXPECT_EQ(1001, monster.monsterId);
             EXPECT_EQ(1000000, monster.endTime);
             // Shows how the two times relate in the sample: 1,000,000 - 400,000 = 600,000. The
             // decoder delivers both as sent, and any difference is left to whoever uses them.
             EXPECT_EQ(600000, monster.endTime - monster.stayTime);
             EXPECT_EQ(0, monster.seen);
             // seen and hp are two zero bytes in a row, followed by maxHp E8 07 = 1000. hp comes
             // before maxHp here, and hp 0 is the killed monster of the title.
             EXPECT_EQ(0, monster.hp);
             EXPECT_EQ(1000, monster.maxHp);
             EXPECT_EQ(5000000000LL, monster.evilMstId);
             EXPECT_EQ(30, monster.level);
             EXPECT_EQ("Ann", monster.ownerName);
             EXPECT_EQ(300, monster.ownerId);
             EXPECT_EQ(1, monster.rewardReceived);
             // This flag belongs to the list object and comes after all monsters; the 01 just
             // before it is rewardReceived of the last monster.
             EXPECT_EQ(1, vo.flag);
         },
         nullptr},
        {"sites: the first absent",
         fromHex("04 02"                     // command 4, 2 sites
                 "  00"                      //   absent
                 "  01 0B AC 02 05 01 06"),  // present, site 11, longValue 300, value1 5, flag 1, value2 6
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendShowMstSites");
             const std::vector<GoldMstSiteVO>& sites = calls.value<std::vector<GoldMstSiteVO>>(0);
             ASSERT_EQ(2u, sites.size());
             // The absent site keeps its index, so the present one is found at 1. Code that walks
             // the list must test present before using a site.
             EXPECT_EQ(0, sites[0].present);
             EXPECT_EQ(11, sites[1].site);
             EXPECT_EQ(300, sites[1].longValue);
             EXPECT_EQ(5, sites[1].value1);
             EXPECT_EQ(1, sites[1].flag);
             // The two plain values lie on either side of flag, 05 01 06, which makes them easy to
             // mix up; 5 and 6 keep them apart.
             EXPECT_EQ(6, sites[1].value2);
         },
         nullptr},
        {"fight log of a negative count is empty",
         fromHex("16 FF FF 03"),  // command 22, count -1
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendFightLogOfEvilMst");
             // The count is a signed 16-bit number: FF FF 03 is 127 + 127 * 128 + 3 * 16384 =
             // 65535, which is -1 in 16 bits. A negative count gives an empty list and the
             // listener is still called once, where an unsigned reading would ask for 65535
             // entries.
             EXPECT_TRUE(calls.value<std::vector<EvilMstFightLogVO>>(0).empty());
         },
         nullptr},
        {"fight log entry",
         fromHex("16 01"                // command 22, 1 entry
                 "  01 E8 07 03 02 01"  //   present, damage 1000, challengeCount 3, result 2, friendState 1
                 "  03 42 6F 62"        //   roleName "Bob"
                 "  AC 02 00"),         //   playerId 300, flag 0
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendFightLogOfEvilMst");
             const std::vector<EvilMstFightLogVO>& log = calls.value<std::vector<EvilMstFightLogVO>>(0);
             ASSERT_EQ(1u, log.size());
             // The four numbers 1000, 3, 2 and 1 come before the name and the player id after it,
             // so the id also proves the length of the name.
             EXPECT_EQ(1000, log[0].damage);
             EXPECT_EQ(3, log[0].challengeCount);
             EXPECT_EQ(2, log[0].result);
             EXPECT_EQ(1, log[0].friendState);
             EXPECT_EQ("Bob", log[0].roleName);
             EXPECT_EQ(300, log[0].playerId);
         },
         nullptr},
        {"appearance push absent: only the command and the flag",
         fromHex("6C 00"),  // command 108, absent
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendPushEvilMstAppear");
             // Even an absent object is delivered, so a listener gets a call whose payload has
             // present 0. It has to test that flag before it uses the other fields.
             EXPECT_EQ(0, calls.value<EvilMstDesktopNoticeVO>(0).present);
         },
         nullptr},
        {"latest monster: none present",
         fromHex("17 01 C0 84 3D 00"),  // command 23, present, endTime 1,000,000, evilMstId 0
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendGetLatestEndMst");
             const EvilMstDesktopNoticeVO& vo = calls.value<EvilMstDesktopNoticeVO>(0);
             EXPECT_EQ(1000000, vo.endTime);
             // The notice itself is present, with flag 01 and an endTime. That there is no monster
             // is said by evilMstId 0, so testing present alone is not enough here.
             EXPECT_EQ(0, vo.evilMstId);
         },
         nullptr},
        {"tower's evil monster",
         fromHex("06 01 E9 07"  // command 6, present, monsterId 1001
                 "C0 84 3D"     // endTime 1,000,000
                 "0A 64"        // hp 10, maxHp 100
                 "C0 84 3D"),   // interactEndTime 1,000,000
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendGetMstInteractInfo");
             const MstInteractInfoVO& vo = calls.value<MstInteractInfoVO>(0);
             EXPECT_EQ(1001, vo.monsterId);
             EXPECT_EQ(1000000, vo.endTime);
             // hp and maxHp lie between two times that have the same value in this sample, so
             // these two numbers show that the first time ended after three bytes.
             EXPECT_EQ(10, vo.hp);
             EXPECT_EQ(100, vo.maxHp);
             EXPECT_EQ(1000000, vo.interactEndTime);
         },
         sendWith<SendGetMstInteractInfo>()},
        {"map-fight monster push",
         fromHex("6E 01 01 02 03 04 05"),  // command 110, present, 1, 2, 3, 4, 5
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendPushMapFightEvilMstVO");
             const MapFightEvilMstVO& vo = calls.value<MapFightEvilMstVO>(0);
             // The fields carry 1 to 5 in wire order, so each expected number is also the position
             // of the field: maxHp is the fourth and interactEndTime the fifth.
             EXPECT_EQ(1, vo.monsterId);
             EXPECT_EQ(2, vo.endTime);
             EXPECT_EQ(4, vo.maxHp);
             EXPECT_EQ(5, vo.interactEndTime);
         },
         nullptr},
        {"store with pairs and bare ids",
         fromHex("01 01"        // command 1, present
                 "01 01 01 02"  // firstPairs: {present, 1, 2}
                 "02 03 04"     // firstIds 3, 4
                 "00"           // secondIds: none
                 "01 00"),      // secondPairs: one absent
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendShowMstStore");
             const GoldMstStoreVO& vo = calls.value<GoldMstStoreVO>(0);
             ASSERT_EQ(1u, vo.firstPairs.size());
             EXPECT_EQ(2, vo.firstPairs[0].value);
             // Plain ids have no flag of their own: 02 is the count and 03 04 are the ids. Pairs
             // are objects and do have one. The extra parentheses are needed because braces do not
             // protect a comma from the preprocessor.
             EXPECT_EQ((std::vector<int>{3, 4}), vo.firstIds);
             EXPECT_TRUE(vo.secondIds.empty());
             ASSERT_EQ(1u, vo.secondPairs.size());
             // The order on the wire is pairs, ids, ids, pairs. The last list holds one absent
             // pair, 01 00, while the ids before it are an empty list, a single 00.
             EXPECT_EQ(0, vo.secondPairs[0].present);
         },
         nullptr},
        {"gold cropped",
         fromHex("08 01 00 80 E4 97 D0 12"),  // command 8, present, value 0, gold 5,000,000,000
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendCropGold");
             // The amount is above 4,294,967,295 and needs 64 bits all the way to the listener.
             // The 00 in front of it is the field value.
             EXPECT_EQ(5000000000LL, calls.value<GainGoldVO>(0).gold);
         },
         nullptr},
        {"mystical shop push int64",
         fromHex("67 FF FF FF FF FF FF FF FF FF 01"),  // command 103, -1
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendPushEventMysticalShop");
             // This payload is a bare int64 without a presence flag: the ten bytes after the
             // command are the number itself, nine groups of seven bits and one last bit.
             EXPECT_EQ(-1, calls.value<long long>(0));
         },
         nullptr},
        {"friend recommendation push",
         fromHex("68 01 00 E9 07 1E"  // command 104, present, value 0, heroId 1001, level 30
                 "03 41 6E 6E"        // roleName "Ann"
                 "AC 02 04 05"),      // playerId 300, quality 4, star 5
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendPushEventFriendRecommend");
             const FriendRecommendVO& vo = calls.value<FriendRecommendVO>(0);
             // The number before heroId is value, 0. It has to be consumed for E9 07 to be read as
             // 1001.
             EXPECT_EQ(1001, vo.heroId);
             EXPECT_EQ(30, vo.level);
             EXPECT_EQ("Ann", vo.roleName);
             EXPECT_EQ(300, vo.playerId);
             EXPECT_EQ(4, vo.quality);
             EXPECT_EQ(5, vo.star);
         },
         nullptr},
        {"random rewards push",
         fromHex("69 02"                  // command 105, 2 rewards
                 "  01 01 0A 00 00"       //   {present, id 1, count 10, item, star 0}
                 "  01 00 E8 07 02 00"),  // {present, id 0, count 1000, gold, star 0}
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendPushEventRandRewards");
             const std::vector<RewardVO>& rewards = calls.value<std::vector<RewardVO>>(0);
             ASSERT_EQ(2u, rewards.size());
             EXPECT_EQ(10, rewards[0].count);
             EXPECT_EQ(1000, rewards[1].count);
             // The comments on the bytes use type 0 for an item, 1 for equipment and 2 for gold.
             // The gold reward has id 0, so the type and not the id tells what it is.
             EXPECT_EQ(2, rewards[1].rewardType);
         },
         nullptr},
        {"kill rewards received",
         fromHex("12 01 00"             // command 18, present, value 0
                 "01 01 05 06 01 00"),  // rewards: {present, id 5, count 6, equipment, star 0}
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendReceiveAllEvilMstRewards");
             const RewardReceiveVO& vo = calls.value<RewardReceiveVO>(0);
             // The bytes 01 00 01 01 are the outer flag, value 0, the reward count and the flag of
             // the reward. value stands before the list.
             ASSERT_EQ(1u, vo.rewards.size());
             EXPECT_EQ(5, vo.rewards[0].id);
             EXPECT_EQ(1, vo.rewards[0].rewardType);
         },
         nullptr},
        {"hit points",
         fromHex("10 01 0A 64"),  // command 16, present, hp 10, maxHp 100
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendGetEvilMstHp");
             // Reading 100 here confirms the order hp, then maxHp, for this message too.
             EXPECT_EQ(100, calls.value<EvilMstHpVO>(0).maxHp);
         },
         nullptr},
        {"new monster push",
         fromHex("65 01 01 02"),  // command 101, present, key 1, value 2
         [](const CallRecorder& calls) {
             expectSingleCall(calls, "msgSendPushNewMstId");
             // The third 01 of the bytes 65 01 01 02 is the key and 02 the value; the second 01 is
             // the presence flag.
             EXPECT_EQ(2, calls.value<IkIvVO>(0).value);
         },
         nullptr},
    };
}

}  // namespace

// Gives the shared suites one description of this module, the same object for every caller.
const GrowthModule& goldMstModule()
{
    // The first number list has 25 entries, as many as the recorded operations, in two blocks: 1
    // to 23 with gaps, and 101 to 110 without 107. The second list takes numbers from the gaps and
    // from beside the blocks, such as 5, 21, 24, 100, 107 and 111. When a command is added, put it
    // in the first list, remove it from the second if it is there, and add its RECORD_OPERATION
    // line.
    static const GrowthModule module{
        "GoldMstProtocol",
        Module_GoldMst,
        [] { return std::make_shared<GoldMstListener>(); },
        goldMstVectors(),
        {1, 2, 3, 4, 6, 7, 8, 9, 15, 16, 17, 18, 19, 20, 22, 23, 101, 102, 103, 104, 105, 106, 108, 109, 110},
        {0, 5, 10, 14, 21, 24, 100, 107, 111, 128, 255},
    };
    return module;
}
