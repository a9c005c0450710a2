/*
 * Supplies the rank module's messages to the shared suites. Four commands deliver two page types,
 * each made of a present flag, myRank, value2 and a counted list of elements. The elements begin
 * with the same fields and differ only after vipLevel, so the vectors splice one common run of
 * bytes into both shapes and check it with one template. rankModuleCase hands the vectors over
 * together with the recording listener.
 */
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/RankProtocol.h"
#include "SocialModuleCases.h"

using namespace RankProtocol;
using testsupport::CallRecorder;
using testsupport::fromHex;

namespace {

// Commands 1 and 2 share one page type, and 3 and 4 share the other. The value alone cannot show
// which command was decoded, so the distinct operation names have to.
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

// A template because the two element types are separate classes that merely have these member
// names in common. The expected values mirror kSharedFields, so the two must be edited together.
template <class Element>
void expectSharedFields(const Element& element)
{
    EXPECT_EQ(1, element.present);
    EXPECT_EQ(10001, element.heroId);
    EXPECT_EQ("Ann", element.roleName);
    EXPECT_EQ(300, element.playerId);
    EXPECT_EQ(4, element.qualityIdentity);
    EXPECT_EQ(1, element.rank);
    EXPECT_EQ(3, element.star);
    EXPECT_EQ(2, element.vipLevel);
}

std::vector<DecodeVector> rankVectors()
{
    // Where kSharedFields is spliced in, the first piece is wrapped in std::string, since two
    // character pointers cannot be added. Adjacent literals are joined before the additions take
    // place, so each quoted run after a plus sign forms one operand. Every piece must hold whole
    // bytes.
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
         [](const CallRecorder& calls) {
             const auto& page = calls.value<ArenaAndFCRankVO>(0);
             EXPECT_EQ(1, page.present);
             EXPECT_EQ(5, page.myRank);
             EXPECT_EQ(9, page.value2);
             // Guards the accesses up to index 2. The count includes the absent element, so 03 on
             // the wire means three entries here.
             ASSERT_EQ(3u, page.elements.size());
             expectSharedFields(page.elements[0]);
             // E8 07 is 104 + 7 * 128 = 1000. Reading it as one byte would leave 07 to be taken as
             // the level instead of 30.
             EXPECT_EQ(1000, page.elements[0].fightCapacity);
             EXPECT_EQ(30, page.elements[0].level);
             // Only the present flag was sent for this element, and the remaining fields must keep
             // their defaults instead of repeating those of the element before it.
             EXPECT_EQ(0, page.elements[1].present);
             EXPECT_EQ("", page.elements[1].roleName);
             EXPECT_EQ(0, page.elements[1].rank);
             EXPECT_EQ(1, page.elements[2].present);
             EXPECT_EQ(3, page.elements[2].rank);
             // The values 5 and 6 differ from each other so that swapping the last two fields is
             // noticed.
             EXPECT_EQ(5, page.elements[2].fightCapacity);
             EXPECT_EQ(6, page.elements[2].level);
         },
         sendWith<SendGetArenaRanks>()},
        {"fight-capacity page without elements",
         fromHex("02"     // command 2
                 "01"     // present
                 "E9 07"  // myRank 1001
                 "00"     // value2 0
                 "00"),   // elements: 0
         "msgSendGetFightCapacityRanks",
         [](const CallRecorder& calls) {
             const auto& page = calls.value<ArenaAndFCRankVO>(0);
             EXPECT_EQ(1, page.present);
             // E9 07 is 105 + 7 * 128 = 1001, a rank that needs two bytes.
             EXPECT_EQ(1001, page.myRank);
             EXPECT_TRUE(page.elements.empty());
         },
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
         [](const CallRecorder& calls) {
             const auto& page = calls.value<EvilMstRankVO>(0);
             // A rank of 0 is an ordinary value inside a present page and does not make the page
             // absent.
             EXPECT_EQ(0, page.myRank);
             EXPECT_EQ(1, page.value2);
             ASSERT_EQ(1u, page.elements.size());
             expectSharedFields(page.elements[0]);
             // The time needs 41 bits, so it must be read as int64. The int32 value follows
             // directly, so stopping early in the six time bytes would spoil that field too.
             EXPECT_EQ(1700000000000LL, page.elements[0].finishTime);
             EXPECT_EQ(1000, page.elements[0].value);
         },
         sendWith<SendGetEvilMstHurtRanks>()},
        {"evil-monster level page absent",
         fromHex("04"    // command 4
                 "00"),  // absent
         "msgSendGetEvilMstLevelRanks",
         [](const CallRecorder& calls) {
             const auto& page = calls.value<EvilMstRankVO>(0);
             // An absent page ends after its flag: no rank or element count follows, yet the
             // listener still receives a default page.
             EXPECT_EQ(0, page.present);
             EXPECT_EQ(0, page.myRank);
             EXPECT_TRUE(page.elements.empty());
         },
         sendWith<SendGetEvilMstLevelRanks>()},
    };
}

}  // namespace

ModuleCase rankModuleCase()
{
    // Commands 1 to 4 are handled, which makes 0 and 5 the nearest ones that must notify nobody.
    return {"RankProtocol",
            Module_Rank,
            listenWith<RecordingRankListener>(),
            rankVectors(),
            {0, 5, 99, 100, 255}};
}
