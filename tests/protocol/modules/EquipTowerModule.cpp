// Module 19, the equipment tower: a recording listener, messages computed by hand field by
// field, and request packets computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/EquipTowerProtocol.h"
#include "protocol/ModuleCase.h"

using namespace protocoltest;
using testsupport::fromHex;

// In the protocol's own namespace its names come first, before any that the folder's other sources
// bring in, and the module's case keeps names of its own.
namespace EquipTowerProtocol {
namespace {

// Checks the module in both directions: reply bytes must decode into the right records, and
// requests must encode into the right packets. A decode row leads from raw bytes to one named
// operation of this listener, and the row's expectation then inspects the value recorded there. A
// request row runs code that sends a request and holds the header and body bytes that must come
// out. The registration at the end joins listener, decodedCommands and both tables into one
// ModuleCase, so an operation has to be recorded here before a decode row can name it.
class EquipTowerListener : public testsupport::RecordingListener<IMsgEvent>
{
public:
    EquipTowerListener() : RecordingListener(msgContainer()) {}

    // The first argument must match the operation string in the decode rows, and the second is the
    // type that expectations read back, so a changed payload type has to be changed in both
    // places.
    RECORD_OPERATION(msgSendEnter, EquipTowerVO)
    RECORD_OPERATION(msgSendGetPositionInfo, EquipTowerLayerInfoVO)
    RECORD_OPERATION(msgSendChallenge, int)
    RECORD_OPERATION(msgSendReset, int)
    RECORD_OPERATION(msgSendGetFriendsInfo, std::vector<EquipTowerFriendVO>)
    RECORD_OPERATION(msgSendGetTotalRewards, std::vector<RewardVO>)
    RECORD_OPERATION(msgSendExchange, int)
};

// A row holds a name, the message bytes, the expected operation, the expectation and the request
// that goes with the reply, or nullptr for none. The first byte is the command; integers follow in
// groups of seven bits, lowest first, with the high bit set on all but the last byte. E9 07 is
// therefore 0x69 + 7 * 128 = 1001.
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
         "msgSendGetPositionInfo",
         expectRecord<EquipTowerLayerInfoVO>([](EquipTowerLayerInfoVO& vo) {
             vo.present = 1;
             // The second id does not fit in 32 bits, so this fails if ids are narrowed while
             // decoding. Its five bytes 80 E4 97 D0 12 carry the groups 0, 100, 23, 80 and 18.
             vo.deadPetIds = (std::vector<long long>{5, 5000000000LL});
             vo.formationLevel = 3;
             vo.formationId = 1001;
             vo.roleHp = 1000;
             vo.result = 0;
             vo.formation = "7:11_0_0#22_5_2";
             vo.enemyCombinationIds = (std::vector<int>{7, 8});
             vo.enemyUnits.resize(2);
             vo.enemyUnits[0].present = 1;
             // An absent unit is a single 00 byte, and the enclosing entry goes on after it: the
             // next bytes 64 and 32 are already maxHp 100 and hp 50.
             vo.enemyUnits[0].unit.present = 0;
             vo.enemyUnits[0].maxHp = 100;
             vo.enemyUnits[0].hp = 50;
             // The reference is taken after the resize to two entries. Resizing enemyUnits again
             // later could move the elements and leave it dangling.
             FormationUnitVO& unit = vo.enemyUnits[1].unit;
             unit.baseId = 1001;
             unit.fightCapacity = 10000;
             unit.targetId = 300;
             unit.petModel = 12;
             unit.qualityId = 11;
             unit.site = 22;
             unit.speedValue = 5;
             unit.starCount = 3;
             unit.targetType = 2;
             vo.enemyUnits[1].maxHp = 200;
             vo.enemyUnits[1].hp = 0;
             unit.present = 1;
             vo.enemyUnits[1].present = 1;
         }),
         sendWith<SendGetPositionInfo>()},
        {"floor info with a kept pet and nothing else",
         fromHex("02 01"           // command 2, present
                 "00 00 00 00 00"  // no dead pets, formationLevel, formationId, roleHp, value 0
                 "01 01 64 32 05"  // petHps: {present, maxHp 100, hp 50, petId 5}
                 "00 00 00 00"),   // result 0, formation "", no combinations, no units
         "msgSendGetPositionInfo",
         expectRecord<EquipTowerLayerInfoVO>([](EquipTowerLayerInfoVO& vo) {
             vo.present = 1;
             // The counts that are 00 in the bytes need no line here, since their lists stay
             // empty. Only the list with one entry is resized before it is filled.
             vo.petHps.resize(1);
             vo.petHps[0].maxHp = 100;
             vo.petHps[0].hp = 50;
             vo.petHps[0].petId = 5;
             vo.petHps[0].present = 1;
         }),
         nullptr},
        {"tower state with a friend on floor 127 and an absent friend",
         fromHex("01 01"             // command 1, present
                 "02"                // friends: 2
                 "  01 E9 07 AC 02"  //   present, heroId 1001, playerId 300
                 "  7F 0B 03"        //   layer 127, qualityId 11, star 3
                 "  00"              //   absent
                 "05 02 00"),        // layer 5, resetCount 2, result 0
         "msgSendEnter",
         expectRecord<EquipTowerVO>([](EquipTowerVO& vo) {
             vo.present = 1;
             vo.friends.resize(2);
             vo.friends[0].heroId = 1001;
             vo.friends[0].playerId = 300;
             // 127 is the largest value that fits in one byte (7F); 128 would need two, 80 01.
             vo.friends[0].layer = 127;
             vo.friends[0].qualityId = 11;
             vo.friends[0].star = 3;
             // An absent friend still counts towards the list size, so the count byte 02 gives two
             // elements although only one has fields.
             vo.friends[1].present = 0;
             vo.layer = 5;
             vo.resetCount = 2;
             vo.friends[0].present = 1;
         }),
         sendWith<SendEnter>()},
        {"no friends",
         fromHex("06 00"),  // command 6, count 0
         "msgSendGetFriendsInfo",
         expectValue(std::vector<EquipTowerFriendVO>{}),
         sendWith<SendGetFriendsInfo>()},
        {"today's rewards",
         fromHex(
             "07 01 01 E9 07 01 01 03"),  // command 7, 1 reward: present, id 1001, count 1, equipment, star 3
         "msgSendGetTotalRewards",
         [](const CallRecorder& calls) {
             const std::vector<RewardVO>& rewards = calls.value<std::vector<RewardVO>>(0);
             // ASSERT_EQ leaves the lambda on a wrong size, so the element accesses below cannot
             // run on an empty list.
             ASSERT_EQ(1u, rewards.size());
             EXPECT_EQ(1001, rewards[0].id);
             EXPECT_EQ(1, rewards[0].rewardType);
             EXPECT_EQ(3, rewards[0].star);
         },
         sendWith<SendGetTotalRewards>()},
        {"challenge refused with -10010",
         fromHex("03 E6 B1 FF FF 0F"),  // command 3, result -10010
         "msgSendChallenge",
         expectValue<int>(-10010),
         sendWith<SendChallenge>()},
        {"reset done",
         fromHex("05 00"),  // command 5, result 0
         "msgSendReset",
         expectValue<int>(0),
         sendWith<SendReset>()},
    };
}

// In these rows the leading four bytes are a big-endian length equal to 8 plus the body size,
// followed by module 0x13 (19) and the command. An empty body gives 8, and the one byte 0C gives
// 9. When a body changes, the length has to change with it.
std::vector<testsupport::RequestPacketRow> equipTowerRequests()
{
    return {
        {"empty body: enter", [] { SendEnter().send([](const EquipTowerVO&) {}); }, "00 00 00 08 13 01", ""},
        {"int32: floor 12",
         [] {
             SendGetPositionInfo request;
             // 12 is below 128, so the whole body is the single byte 0C.
             request.layer = 12;
             request.send([](const EquipTowerLayerInfoVO&) {});
         },
         "00 00 00 09 13 02", "0C"},
        {"int32 and string: challenge floor 3",
         [] {
             SendChallenge request;
             request.layer = 3;
             // The string goes out as its length, 06, and then its six characters. With one byte
             // for the layer the body has 8 bytes, which makes the length 16 (0x10).
             request.formation = "11_5_2";
             request.send([](const int&) {});
         },
         "00 00 00 10 13 03", "03  06 31 31 5F 35 5F 32"},
        {"empty body: reset", [] { SendReset().send([](const int&) {}); }, "00 00 00 08 13 05", ""},
        {"empty body: friends",
         [] { SendGetFriendsInfo().send([](const std::vector<EquipTowerFriendVO>&) {}); },
         "00 00 00 08 13 06", ""},
        {"empty body: today's rewards",
         [] { SendGetTotalRewards().send([](const std::vector<RewardVO>&) {}); }, "00 00 00 08 13 07", ""},
    };
}

// Nothing in this file refers to the constant by name; constructing it during static
// initialization is what registers the case. The unnamed namespace lets other modules use the same
// name.
const ModuleCaseRegistration kRegistration([] {
    return ModuleCase{kModule, listenWith<EquipTowerListener>(), &decodedCommands, equipTowerVectors(), equipTowerRequests()};
});

}  // namespace
}  // namespace EquipTowerProtocol
