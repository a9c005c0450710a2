// Module 9, the world map: a recording listener, messages computed by hand field by
// field, and request packets computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/MapProtocol.h"
#include "protocol/ModuleCase.h"

using namespace protocoltest;
using testsupport::fromHex;

// In the protocol's own namespace its names come first, before any that the folder's other sources
// bring in, and the module's case keeps names of its own.
namespace MapProtocol {
namespace {

// Receives decoded map messages through the operations of IMsgEvent and keeps their arguments, so
// that they can be held against the expectations in mapVectors(). kRegistration at the end of the
// file passes the class on through listenWith.
class RecordingMapListener : public testsupport::RecordingListener<MapProtocol::IMsgEvent>
{
public:
    RecordingMapListener() : RecordingListener(MapProtocol::msgContainer()) {}
    // The operations stand in command order, 1 to 10. The first takes a long long, so its
    // expectation is spelled expectValue<long long>(100101); the bare literal would be deduced as
    // int. Commands 4, 6 and 10 answer with a result only and take an int.
    RECORD_OPERATION(msgSendPlayerEnter, long long)
    RECORD_OPERATION(msgSendGetPositionInfo, MapProtocol::SinglePositionInfoVO)
    RECORD_OPERATION(msgSendGetAllPassedPositionInfo, MapProtocol::AllPassedPositionInfoVO)
    RECORD_OPERATION(msgSendResetChallengeTime, int)
    RECORD_OPERATION(msgSendPlayerWipeout, MapProtocol::WipeoutResultVO)
    RECORD_OPERATION(msgSendChallenge, int)
    RECORD_OPERATION(msgSendViewTips, std::vector<MapProtocol::MapTipsVO>)
    RECORD_OPERATION(msgSendGetStarInfo, std::vector<MapProtocol::StarInfoVO>)
    RECORD_OPERATION(msgSendGetStarRewardsVo, std::vector<MapProtocol::MapStarRewardsVO>)
    RECORD_OPERATION(msgSendReceiveStarRewards, int)
};

// A present reward.
RewardVO reward(int goodsId, int count, int rewardType, int starLevel)
{
    // Unlike the mail module's helper, this one has no parameter for the present flag; an absent
    // reward is written RewardVO{} in the list. The parameters follow the wire order and are all
    // int, so a swap would still compile.
    RewardVO vo;
    vo.present = 1;
    vo.goodsId = goodsId;
    vo.count = count;
    vo.rewardType = rewardType;
    vo.starLevel = starLevel;
    return vo;
}


std::vector<DecodeVector> mapVectors()
{
    // Rows follow the command numbers, with a second row where a command has an edge case, such as
    // an absent record or an empty list. Numbers take seven bits a byte, lowest first: 85 8E 06 is
    // 5 + 14 * 128 + 6 * 16384 = 100101.
    return {
        {"last stage passed",
         fromHex("01"          // command 1
                 "85 8E 06"),  // stage 100101
         "msgSendPlayerEnter",
         expectValue<long long>(100101),
         sendWith<SendPlayerEnter>()},
        {"position info",
         fromHex("02"        // command 2
                 "01"        // SinglePositionInfoVO present
                 "01"        //   positionInfo present
                 "02"        //     challengeCount 2
                 "85 8E 06"  //     positionId 100101
                 "01"        //     resetCount 1
                 "03"        //     star 3
                 "00"),      //   result 0
         "msgSendGetPositionInfo",
         expectRecord<SinglePositionInfoVO>([](SinglePositionInfoVO& vo) {
             // Two present flags open this message, one for the outer record and one for the
             // nested positionInfo. The result belongs to the outer record and comes after all the
             // nested fields.
             vo.present = 1;
             vo.positionInfo.present = 1;
             vo.positionInfo.challengeCount = 2;
             vo.positionInfo.positionId = 100101;
             vo.positionInfo.resetCount = 1;
             vo.positionInfo.star = 3;
             vo.result = 0;
         }),
         sendWith<SendGetPositionInfo>()},
        {"position info refused: result after an absent stage",
         fromHex("02"                // command 2
                 "01"                // present
                 "00"                //   positionInfo absent
                 "FE FF FF FF 0F"),  //   result -2
         "msgSendGetPositionInfo",
         expectRecord<SinglePositionInfoVO>([](SinglePositionInfoVO& vo) {
             // The outer record is present although the nested one is not. An absent positionInfo
             // takes one byte, so the next byte already belongs to the result; a reader that went
             // on to the nested fields would put the -2 in the wrong place.
             vo.present = 1;
             vo.positionInfo.present = 0;
             vo.positionInfo.positionId = 0;
             // A negative int travels as its 32-bit two's complement, FFFFFFFE. In groups of seven
             // bits that takes five bytes, the last holding only the top four bits: FE FF FF FF
             // 0F.
             vo.result = -2;
         }),
         sendWith<SendGetPositionInfo>()},
        {"all passed positions",
         fromHex("03"                      // command 3
                 "01"                      // AllPassedPositionInfoVO present
                 "02"                      //   positions: 2
                 "  01 00 85 8E 06 00 02"  // {challengeCount 0, positionId 100101, resetCount 0, star 2}
                 "  00"                    //     absent
                 "01"),                    //   result 1
         "msgSendGetAllPassedPositionInfo",
         expectRecord<AllPassedPositionInfoVO>([](AllPassedPositionInfoVO& vo) {
             // This row ends in nullptr where the others name a request, and mapRequests() has no
             // row for command 3 either. challengeCount and resetCount are not set below because
             // both are 0 in the bytes.
             vo.present = 1;
             vo.positions.resize(2);
             vo.positions[0].positionId = 100101;
             vo.positions[0].star = 2;
             // The absent entry still counts towards the list's size of 2, and the result follows
             // right after its single 00 byte.
             vo.positions[1].present = 0;
             vo.result = 1;
             vo.positions[0].present = 1;
         }),
         nullptr},
        {"reset", fromHex("04 00"),  // command 4, result 0
         "msgSendResetChallengeTime",
         expectValue<int>(0),
         sendWith<SendResetChallengeTime>()},
        {"two sweeps",
         fromHex("05"                     // command 5
                 "01"                     // WipeoutResultVO present
                 "00"                     //   result 0
                 "02"                     //   sweepRewards: 2
                 "  01 02"                //     RewardArrayVO present, rewards: 2
                 "    01 E9 07 02 01 03"  //     {goodsId 1001, count 2, 1 equipment, starLevel 3}
                 "    00"                 //       absent
                 "  01 01"                //     RewardArrayVO present, rewards: 1
                 "    01 00 0A 03 00"),   //      {goodsId 0, count 10, kind 3, starLevel 0}
         "msgSendPlayerWipeout",
         expectRecord<WipeoutResultVO>([](WipeoutResultVO& vo) {
             vo.present = 1;
             vo.result = 0;
             // Lists are nested here: each sweep is a record with its own present flag and its own
             // reward count. The first holds two rewards, the second of them absent, and the
             // second sweep holds one.
             vo.sweepRewards.resize(2);
             vo.sweepRewards[0].rewards = {reward(1001, 2, 1, 3), RewardVO{}};
             vo.sweepRewards[1].rewards = {reward(0, 10, 3, 0)};
             vo.sweepRewards[0].present = 1;
             vo.sweepRewards[1].present = 1;
         }),
         sendWith<SendPlayerWipeout>()},
        {"challenge", fromHex("06 00"),  // command 6, result 0
         "msgSendChallenge",
         expectValue<int>(0),
         sendWith<SendChallenge>()},
        {"strategy tips",
         fromHex("07"             // command 7
                 "02"             // list: 2
                 "  01"           //   MapTipsVO present
                 "  C0 B8 02"     //     fightCapacity 40000
                 "  1E"           //     level 30
                 "  03 41 6E 6E"  //   roleName "Ann"
                 "  C1 AF 05"     //     fightId 88001
                 "  09"           //     extra 9
                 "  00"),         //   absent
         "msgSendViewTips",
         expectRecord<std::vector<MapTipsVO>>([](std::vector<MapTipsVO>& tips) {
             // The message is a bare list, so the count 02 follows the command directly, with no
             // present flag for the whole. An empty list is therefore just 07 00, as in the next
             // row.
             tips.resize(2);
             // C0 B8 02 is 64 + 56 * 128 + 2 * 16384 = 40000.
             tips[0].fightCapacity = 40000;
             tips[0].level = 30;
             tips[0].roleName = "Ann";
             tips[0].fightId = 88001;
             tips[0].extra = 9;
             tips[1].present = 0;
             tips[0].present = 1;
         }),
         sendWith<SendViewTips>()},
        {"no strategy tips", fromHex("07 00"),  // command 7, list: none
         "msgSendViewTips",
         expectValue(std::vector<MapTipsVO>{}),
         sendWith<SendViewTips>()},
        {"stars of two stages",
         fromHex("08"                        // command 8
                 "02"                        // list: 2
                 "  01 85 8E 06 03"          //   {positionId 100101, star 3}
                 "  01 85 80 80 80 10 01"),  // {positionId 2^32 + 5, star 1}
         "msgSendGetStarInfo",
         expectRecord<std::vector<StarInfoVO>>([](std::vector<StarInfoVO>& stars) {
             stars.resize(2);
             stars[0].positionId = 100101;
             stars[0].star = 3;
             // A stage id wider than 32 bits shows that the field is read as a 64-bit number; cut
             // to an int it would be 5. The bytes 85 80 80 80 10 give 5 + 16 * 2^28. The 1LL keeps
             // the shift from overflowing an int.
             stars[1].positionId = (1LL << 32) + 5;
             stars[1].star = 1;
             stars[0].present = 1;
             stars[1].present = 1;
         }),
         sendWith<SendGetStarInfo>()},
        {"star chests: areaStar right after an empty chest list",
         fromHex("09"                   // command 9
                 "02"                   // list: 2
                 "  01 0B 02 65 66 09"  // {areaId 11, receivedRewardIds 101 and 102, areaStar 9}
                 "  01 0C 00 04"),      //   {areaId 12, receivedRewardIds: none, areaStar 4}
         "msgSendGetStarRewardsVo",
         expectRecord<std::vector<MapStarRewardsVO>>([](std::vector<MapStarRewardsVO>& areas) {
             areas.resize(2);
             areas[0].areaId = 11;
             // The ids are a list inside the record, with their own count: 02 65 66 is two ids,
             // 101 and 102. The byte after them, 09, is areaStar.
             areas[0].receivedRewardIds = (std::vector<int>{101, 102});
             areas[0].areaStar = 9;
             areas[1].areaId = 12;
             // receivedRewardIds stays empty for area 12. Its count of 00 takes one byte, and the
             // 04 behind it must land in areaStar, not be taken for an id.
             areas[1].areaStar = 4;
             areas[0].present = 1;
             areas[1].present = 1;
         }),
         sendWith<SendGetStarRewardsVo>()},
        {"chest opened", fromHex("0A 00"),  // command 10, result 0
         "msgSendReceiveStarRewards",
         expectValue<int>(0),
         sendWith<SendReceiveStarRewards>()},
    };
}

std::vector<testsupport::RequestPacketRow> mapRequests()
{
    // The head holds a four-byte length, module 09 and the command. The length is 8 plus the size
    // of the body, so the three bytes of stage 100101 give 0B. An empty list of areas still sends
    // its count, 00, which makes the length 09 and not 08.
    return {
        {"enter hell stages", sent<SendPlayerEnter>([](auto& r) { r.positionType = 2; }), "00 00 00 09 09 01",
         "02"},
        {"position info", sent<SendGetPositionInfo>([](auto& r) { r.positionId = 100101; }),
         "00 00 00 0B 09 02", "85 8E 06"},
        {"reset", sent<SendResetChallengeTime>([](auto& r) { r.positionId = 100101; }), "00 00 00 0B 09 04",
         "85 8E 06"},
        {"ten sweeps: stage before times", sent<SendPlayerWipeout>([](auto& r) {
             // The order of these assignments has no effect on the packet; the request's own
             // writer fixes it. The body must be 85 8E 06 and then 0A, the stage before the number
             // of sweeps.
             r.positionId = 100101;
             r.times = 10;
         }),
         "00 00 00 0C 09 05", "85 8E 06  0A"},
        {"challenge", sent<SendChallenge>([](auto& r) { r.positionId = 100101; }), "00 00 00 0B 09 06",
         "85 8E 06"},
        {"tips", sent<SendViewTips>([](auto& r) { r.positionId = 100101; }), "00 00 00 0B 09 07", "85 8E 06"},
        {"stars of no area", sent<SendGetStarInfo>([](auto&) {}), "00 00 00 09 09 08", "00"},
        {"chests of areas 11 and 300", sent<SendGetStarRewardsVo>([](auto& r) {
             // The list is sent as its count and then the ids. 11 fits in one byte and 300 needs
             // two, so the body is four bytes, 02 0B AC 02, and the length 0C.
             r.areaIds = {11, 300};
         }),
         "00 00 00 0C 09 09", "02  0B  AC 02"},
        {"open chest 101", sent<SendReceiveStarRewards>([](auto& r) { r.rewardId = 101; }),
         "00 00 00 09 09 0A", "65"},
    };
}

// The unnamed namespace keeps this name local to the file, so the other modules can use
// kRegistration too. Without this object nothing would refer to the listener, the vectors or the
// requests above.
const ModuleCaseRegistration kRegistration([] {
    // The parts are given by position. Both lists are built by calls inside the lambda, so they
    // are made when it runs and not when the object is declared.
    return ModuleCase{kModule, listenWith<RecordingMapListener>(), &decodedCommands, mapVectors(), mapRequests()};
});

}  // namespace
}  // namespace MapProtocol
