// Module 15, gold monsters: a recording listener, messages computed by hand field by
// field, and request packets computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/GoldMstProtocol.h"
#include "protocol/ModuleCase.h"

using namespace protocoltest;
using testsupport::fromHex;

// In the protocol's own namespace its names come first, before any that the folder's other sources
// bring in, and the module's case keeps names of its own.
namespace GoldMstProtocol {
namespace {

// Checks how gold monster messages decode into records and how a request is laid out in bytes.
// Each decode row feeds one message to the recording listener and compares the recorded argument,
// mostly with a record filled in by a lambda and in two reward rows by looking at chosen fields.
// The rows concentrate on nesting: absent records inside present ones, lists within records, and
// fields that follow a list and are misread if the list is measured wrongly. The registration at
// the end joins the listener with both tables.
class GoldMstListener : public testsupport::RecordingListener<IMsgEvent>
{
public:
    // msgContainer() is passed to the base, which is named here by its injected class name without
    // the template argument.
    GoldMstListener() : RecordingListener(msgContainer()) {}

    // Several operations share a record type; the three with EvilMstDesktopNoticeVO, for example,
    // differ only in the command that leads to them. A row therefore has to name its operation, as
    // the argument type alone would not show where a message ended up.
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

// Numbers travel in groups of seven bits, lowest first, with the high bit set on all but the last
// byte. The fight log count FF FF 03 is 127 + 127 * 128 + 3 * 16384 = 65535, which is -1 in 16
// bits; a negative count must give an empty list and not a huge one.
std::vector<DecodeVector> goldMstVectors()
{
    return {
        {"evil monster info whose monster is absent: value and exp follow the inner flag",
         fromHex("0F 01 00 05 AC 02"),  // command 15, present, monster absent, value 5, exp 300
         "msgSendGetEvilMst",
         expectRecord<EvilMstInfoVO>([](EvilMstInfoVO& vo) {
             // The inner flag 00 stands for the whole monster, and the outer record goes on after
             // it: 05 is value and AC 02 is 44 + 2 * 128 = 300, exp. An absent inner record does
             // not end the outer one.
             vo.present = 1;
             vo.evilMst.present = 0;
             vo.value = 5;
             vo.exp = 300;
         }),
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
         "msgSendListEvilMsts",
         expectRecord<EvilMstsShow>([](EvilMstsShow& vo) {
             // The last byte, 01, belongs to the outer record and is read only after the whole
             // list. Any monster field of the wrong width would shift it.
             vo.present = 1;
             vo.evilMsts.resize(1);
             // Taken after the resize, which could otherwise move the element away from under the
             // reference.
             EvilMstVO& monster = vo.evilMsts[0];
             // 80 B5 18 gives 0 + 53 * 128 + 24 * 16384 = 400,000.
             monster.stayTime = 400000;
             monster.monsterId = 1001;
             monster.endTime = 1000000;
             monster.seen = 0;
             monster.hp = 0;
             monster.maxHp = 1000;
             // The id is above the 32-bit range, so it proves that the field is decoded at 64
             // bits. A 32-bit read would keep 705,032,704.
             monster.evilMstId = 5000000000LL;
             monster.level = 30;
             monster.ownerName = "Ann";
             monster.ownerId = 300;
             monster.rewardReceived = 1;
             vo.flag = 1;
             monster.present = 1;
         }),
         nullptr},
        {"sites: the first absent",
         fromHex("04 02"                     // command 4, 2 sites
                 "  00"                      //   absent
                 "  01 0B AC 02 05 01 06"),  // present, site 11, longValue 300, value1 5, flag 1, value2 6
         "msgSendShowMstSites",
         expectRecord<std::vector<GoldMstSiteVO>>([](std::vector<GoldMstSiteVO>& sites) {
             // The absent site takes one byte and index 0. The present one therefore lands at
             // index 1, with 0B read as its site number.
             sites.resize(2);
             sites[0].present = 0;
             sites[1].site = 11;
             sites[1].longValue = 300;
             sites[1].value1 = 5;
             sites[1].flag = 1;
             sites[1].value2 = 6;
             sites[1].present = 1;
         }),
         nullptr},
        {"fight log of a negative count is empty",
         fromHex("16 FF FF 03"),  // command 22, count -1
         "msgSendFightLogOfEvilMst",
         expectValue(std::vector<EvilMstFightLogVO>{}),
         nullptr},
        {"fight log entry",
         fromHex("16 01"                // command 22, 1 entry
                 "  01 E8 07 03 02 01"  //   present, damage 1000, challengeCount 3, result 2, friendState 1
                 "  03 42 6F 62"        //   roleName "Bob"
                 "  AC 02 00"),         //   playerId 300, flag 0
         "msgSendFightLogOfEvilMst",
         expectRecord<std::vector<EvilMstFightLogVO>>([](std::vector<EvilMstFightLogVO>& log) {
             // The four numbers come before the name, whose 03 is a length in bytes. Damage is E8
             // 07, 104 + 7 * 128 = 1000; the other three fit in one byte each and differ, so
             // swapping any two of them would show.
             log.resize(1);
             log[0].damage = 1000;
             log[0].challengeCount = 3;
             log[0].result = 2;
             log[0].friendState = 1;
             log[0].roleName = "Bob";
             log[0].playerId = 300;
             log[0].present = 1;
         }),
         nullptr},
        {"appearance push absent: only the command and the flag",
         fromHex("6C 00"),  // command 108, absent
         "msgSendPushEvilMstAppear",
         expectRecord<EvilMstDesktopNoticeVO>([](EvilMstDesktopNoticeVO& vo) {
             // The message stops right after the flag, so reading any further field would run past
             // its end.
             vo.present = 0;
         }),
         nullptr},
        {"latest monster: none present",
         fromHex("17 01 C0 84 3D 00"),  // command 23, present, endTime 1,000,000, evilMstId 0
         "msgSendGetLatestEndMst",
         expectRecord<EvilMstDesktopNoticeVO>([](EvilMstDesktopNoticeVO& vo) {
             // The record itself is present here; that there is no monster is told by evilMstId 0.
             // The end time still arrives before the id, and the message ends with the id.
             vo.present = 1;
             vo.endTime = 1000000;
             vo.evilMstId = 0;
         }),
         nullptr},
        {"tower's evil monster",
         fromHex("06 01 E9 07"  // command 6, present, monsterId 1001
                 "C0 84 3D"     // endTime 1,000,000
                 "0A 64"        // hp 10, maxHp 100
                 "C0 84 3D"),   // interactEndTime 1,000,000
         "msgSendGetMstInteractInfo",
         expectRecord<MstInteractInfoVO>([](MstInteractInfoVO& vo) {
             // The request for this command also appears in goldMstRequests, where its packet
             // bytes are checked.
             vo.present = 1;
             vo.monsterId = 1001;
             vo.endTime = 1000000;
             vo.hp = 10;
             vo.maxHp = 100;
             vo.interactEndTime = 1000000;
         }),
         sendWith<SendGetMstInteractInfo>()},
        {"map-fight monster push",
         fromHex("6E 01 01 02 03 04 05"),  // command 110, present, 1, 2, 3, 4, 5
         "msgSendPushMapFightEvilMstVO",
         expectRecord<MapFightEvilMstVO>([](MapFightEvilMstVO& vo) {
             // The fields come in the same order as in the answer to command 6. Each has a
             // different value from 1 to 5, so any two swapped in decoding would show.
             vo.present = 1;
             vo.monsterId = 1;
             vo.endTime = 2;
             vo.hp = 3;
             vo.maxHp = 4;
             vo.interactEndTime = 5;
         }),
         nullptr},
        {"store with pairs and bare ids",
         fromHex("01 01"        // command 1, present
                 "01 01 01 02"  // firstPairs: {present, 1, 2}
                 "02 03 04"     // firstIds 3, 4
                 "00"           // secondIds: none
                 "01 00"),      // secondPairs: one absent
         "msgSendShowMstStore",
         expectRecord<GoldMstStoreVO>([](GoldMstStoreVO& vo) {
             // Elements of the pair lists begin with a present flag, while the id lists hold bare
             // numbers: 02 03 04 is a count of 2 and the ids 3 and 4. The following 00 is the
             // empty secondIds, which the record leaves untouched, and 01 00 is a list of one
             // absent pair.
             vo.present = 1;
             vo.firstPairs.resize(1);
             vo.firstPairs[0].key = 1;
             vo.firstPairs[0].value = 2;
             vo.firstIds = (std::vector<int>{3, 4});
             vo.secondPairs.resize(1);
             vo.secondPairs[0].present = 0;
             vo.firstPairs[0].present = 1;
         }),
         nullptr},
        {"gold cropped",
         fromHex("08 01 00 80 E4 97 D0 12"),  // command 8, present, value 0, gold 5,000,000,000
         "msgSendCropGold",
         expectRecord<GainGoldVO>([](GainGoldVO& vo) {
             // The zero between the flag and the gold is a field of its own. Gold needs the 64-bit
             // literal, as 5,000,000,000 doesn't fit in 32 bits.
             vo.present = 1;
             vo.gold = 5000000000LL;
         }),
         nullptr},
        {"mystical shop push int64",
         fromHex("67 FF FF FF FF FF FF FF FF FF 01"),  // command 103, -1
         "msgSendPushEventMysticalShop",
         expectValue<long long>(-1),
         nullptr},
        {"friend recommendation push",
         fromHex("68 01 00 E9 07 1E"  // command 104, present, value 0, heroId 1001, level 30
                 "03 41 6E 6E"        // roleName "Ann"
                 "AC 02 04 05"),      // playerId 300, quality 4, star 5
         "msgSendPushEventFriendRecommend",
         expectRecord<FriendRecommendVO>([](FriendRecommendVO& vo) {
             // The zero value after the flag is not set here, but it takes a byte; without it
             // heroId would be read from the wrong place.
             vo.present = 1;
             vo.heroId = 1001;
             vo.level = 30;
             vo.roleName = "Ann";
             vo.playerId = 300;
             vo.quality = 4;
             vo.star = 5;
         }),
         nullptr},
        {"random rewards push",
         fromHex("69 02"                  // command 105, 2 rewards
                 "  01 01 0A 00 00"       //   {present, id 1, count 10, item, star 0}
                 "  01 00 E8 07 02 00"),  // {present, id 0, count 1000, gold, star 0}
         "msgSendPushEventRandRewards",
         [](const CallRecorder& calls) {
             // The type asked for must be the one given to RECORD_OPERATION for this operation,
             // and 0 picks the first recorded call.
             const std::vector<RewardVO>& rewards = calls.value<std::vector<RewardVO>>(0);
             // ASSERT_EQ leaves the lambda when the size is wrong, so the indexing below never
             // goes past the end. It needs a function returning void, which this lambda is.
             ASSERT_EQ(2u, rewards.size());
             EXPECT_EQ(10, rewards[0].count);
             EXPECT_EQ(1000, rewards[1].count);
             // The kind comes after the count: E8 07 is 1000, then 02 is the kind. The first
             // reward has kind 0, so the second is the one that shows the field is read.
             EXPECT_EQ(2, rewards[1].rewardType);
         },
         nullptr},
        {"kill rewards received",
         fromHex("12 01 00"             // command 18, present, value 0
                 "01 01 05 06 01 00"),  // rewards: {present, id 5, count 6, equipment, star 0}
         "msgSendReceiveAllEvilMstRewards",
         [](const CallRecorder& calls) {
             // The reward list comes after a zero value in the outer record, so 01 01 is a count
             // of 1 and then the reward's own flag.
             const RewardReceiveVO& vo = calls.value<RewardReceiveVO>(0);
             // Stops before the element is read if the list is empty.
             ASSERT_EQ(1u, vo.rewards.size());
             EXPECT_EQ(5, vo.rewards[0].id);
             EXPECT_EQ(1, vo.rewards[0].rewardType);
         },
         nullptr},
        {"hit points",
         fromHex("10 01 0A 64"),  // command 16, present, hp 10, maxHp 100
         "msgSendGetEvilMstHp",
         expectRecord<EvilMstHpVO>([](EvilMstHpVO& vo) {
             // Current points come first: 0A is 10 and 64 is 100.
             vo.present = 1;
             vo.hp = 10;
             vo.maxHp = 100;
         }),
         nullptr},
        {"new monster push",
         fromHex("65 01 01 02"),  // command 101, present, key 1, value 2
         "msgSendPushNewMstId",
         expectRecord<IkIvVO>([](IkIvVO& vo) {
             // The first 01 is the flag and the second is the key.
             vo.present = 1;
             vo.key = 1;
             vo.value = 2;
         }),
         nullptr},
    };
}

std::vector<testsupport::RequestPacketRow> goldMstRequests()
{
    // Module 15 is 0F, and the command is 06. With no body the length field is 8, its smallest
    // value in these tables.
    return {
        {"empty body: the tower's evil monster", [] { GoldMstProtocol::SendGetMstInteractInfo().send(); },
         "00 00 00 08 0F 06", ""},
    };
}

// Constructed during static initialization, so defining it is enough to register the module. It is
// given a function that builds the case, not a finished one.
const ModuleCaseRegistration kRegistration([] {
    return ModuleCase{kModule, listenWith<GoldMstListener>(), &decodedCommands, goldMstVectors(), goldMstRequests()};
});

}  // namespace
}  // namespace GoldMstProtocol
