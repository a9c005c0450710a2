// Module 24, ranks: a recording listener, messages computed by hand field by
// field, and request packets computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/RankProtocol.h"
#include "protocol/ModuleCase.h"

using namespace protocoltest;
using testsupport::fromHex;

// In the protocol's own namespace its names come first, before any that the folder's other sources
// bring in, and the module's case keeps names of its own.
namespace RankProtocol {
namespace {

class RecordingRankListener : public testsupport::RecordingListener<IMsgEvent>
{
public:
    RecordingRankListener() : RecordingListener(msgContainer()) {}

    RECORD_OPERATION(msgSendGetArenaRanks, ArenaAndFCRankVO)
    RECORD_OPERATION(msgSendGetFightCapacityRanks, ArenaAndFCRankVO)
    RECORD_OPERATION(msgSendGetEvilMstHurtRanks, EvilMstRankVO)
    RECORD_OPERATION(msgSendGetEvilMstLevelRanks, EvilMstRankVO)
};

// A present element up to vipLevel: the seven fields both element shapes share.
const char* const kSharedFields =
    "01"           // present
    "91 4E"        // heroId 10001
    "03 41 6E 6E"  // roleName "Ann"
    "AC 02"        // playerId 300
    "04"           // qualityIdentity 4
    "01"           // rank 1
    "03"           // star 3
    "02";          // vipLevel 2

// An element whose shared fields are those of kSharedFields.
template <class Element>
Element withSharedFields()
{
    Element element;
    element.present = 1;
    element.heroId = 10001;
    element.roleName = "Ann";
    element.playerId = 300;
    element.qualityIdentity = 4;
    element.rank = 1;
    element.star = 3;
    element.vipLevel = 2;
    return element;
}

std::vector<DecodeVector> rankVectors()
{
    return {
        {"arena page with an absent middle element",
         fromHex(std::string("01"   // command 1
                             "01"   // present
                             "05"   // myRank 5
                             "09"   // value2 9
                             "03")  // elements: 3
                 + kSharedFields    //   0 present, shared fields
                 + "E8 07"          //     fightCapacity 1000
                   "1E"             //     level 30
                   "00"             //   1 absent
                   "01"             //   2 present
                   "00 00 00 00"    //     heroId 0, roleName "", playerId 0, qualityIdentity 0
                   "03"             //     rank 3
                   "00 00"          //     star 0, vipLevel 0
                   "05"             //     fightCapacity 5
                   "06"),           //     level 6
         "msgSendGetArenaRanks",
         expectRecord<ArenaAndFCRankVO>([](ArenaAndFCRankVO& page) {
             page.present = 1;
             page.myRank = 5;
             page.value2 = 9;
             page.elements.resize(3);
             page.elements[0] = withSharedFields<ArenaAndFCRankElementVO>();
             page.elements[0].fightCapacity = 1000;
             page.elements[0].level = 30;
             page.elements[1].present = 0;
             page.elements[2].present = 1;
             page.elements[2].rank = 3;
             page.elements[2].fightCapacity = 5;
             page.elements[2].level = 6;
             page.elements[0].present = 1;
         }),
         sendWith<SendGetArenaRanks>()},
        {"fight-capacity page without elements",
         fromHex("02"     // command 2
                 "01"     // present
                 "E9 07"  // myRank 1001
                 "00"     // value2 0
                 "00"),   // elements: 0
         "msgSendGetFightCapacityRanks",
         expectRecord<ArenaAndFCRankVO>([](ArenaAndFCRankVO& page) {
             page.present = 1;
             page.myRank = 1001;
         }),
         sendWith<SendGetFightCapacityRanks>()},
        {"evil-monster damage page: int64 and int32 after vipLevel",
         fromHex(std::string("03"       // command 3
                             "01"       // present
                             "00"       // myRank 0: not on the list
                             "01"       // value2 1
                             "01")      // elements: 1
                 + kSharedFields        //   present, shared fields
                 + "80 D0 95 FF BC 31"  //     finishTime 1700000000000
                   "E8 07"),            //     value 1000
         "msgSendGetEvilMstHurtRanks",
         expectRecord<EvilMstRankVO>([](EvilMstRankVO& page) {
             page.present = 1;
             page.myRank = 0;
             page.value2 = 1;
             page.elements = {withSharedFields<EvilMstRankElementVO>()};
             page.elements[0].finishTime = 1700000000000LL;
             page.elements[0].value = 1000;
             page.elements[0].present = 1;
         }),
         sendWith<SendGetEvilMstHurtRanks>()},
        {"evil-monster level page absent",
         fromHex("04"    // command 4
                 "00"),  // absent
         "msgSendGetEvilMstLevelRanks",
         expectRecord<EvilMstRankVO>([](EvilMstRankVO& page) {
             page.present = 0;
             page.myRank = 0;
         }),
         sendWith<SendGetEvilMstLevelRanks>()},
    };
}

template <class Request>
std::function<void()> sendFirstHundred()
{
    return [] {
        Request request;
        request.beginRank = 1;
        request.endRank = 100;
        request.send([](const typename Request::ReplyType&) {});
    };
}

std::vector<testsupport::RequestPacketRow> rankRequests()
{
    return {
        {"arena ranks 1 to 100", sendFirstHundred<SendGetArenaRanks>(), "00 00 00 0A 18 01", "01 64"},
        {"fight-capacity ranks 1 to 100", sendFirstHundred<SendGetFightCapacityRanks>(), "00 00 00 0A 18 02",
         "01 64"},
        {"evil-monster damage ranks 1 to 100", sendFirstHundred<SendGetEvilMstHurtRanks>(),
         "00 00 00 0A 18 03", "01 64"},
        {"evil-monster level ranks 1 to 100", sendFirstHundred<SendGetEvilMstLevelRanks>(),
         "00 00 00 0A 18 04", "01 64"},
        {"places 128 to 300",
         [] {
             SendGetArenaRanks request;
             request.beginRank = 128;
             request.endRank = 300;
             request.send([](const ArenaAndFCRankVO&) {});
         },
         "00 00 00 0C 18 01", "80 01  AC 02"},
    };
}

const ModuleCaseRegistration kRegistration([] {
    return ModuleCase{kModule, listenWith<RecordingRankListener>(), &decodedCommands, rankVectors(), rankRequests()};
});

}  // namespace
}  // namespace RankProtocol
