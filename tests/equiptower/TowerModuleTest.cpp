// The tower module against the recording request seam: requests byte for byte, replies written by hand
// (command byte, then the body) or given as records, on the shipped sample tables.

#include "TowerWorld.h"

#include "Common/Singleton.h"
#include "GameData/TableNames.h"
#include "GameModule/GameEquipTower/EquipTowerModel.h"
#include "GameModule/GameEquipTower/FriendTowerData.h"
#include "GameModule/GameEquipTower/View/EquipTowerPanel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "support/BoardLooks.h"
#include "support/ScopedTableRow.h"

namespace {

// An id past 35 bits: its low 32 bits alone would name hero 9.
const long long kHugeId = (1LL << 35) + 9;

// Spells a text as hex in the same form that body() gives, so an expected body can be joined
// together from pieces of hex and text.
std::string textHex(const std::string& strText)
{
    return testsupport::toHex(testsupport::Bytes(strText.begin(), strText.end()));
}

// Both numbers start at 0 before getPetHpDetail fills them by reference, so 0 comes back for a
// unit that has no record as well as for a dead one. bMine chooses between the player's kept map
// and the enemy's.
int keptHp(long long llId, UnitType type, bool bMine = true)
{
    int nMax = 0;
    int nCur = 0;
    Singleton<EquipTowerManager>::instance()->getPetHpDetail(llId, type, nMax, nCur, bMine);
    return nCur;
}

class TowerModuleTest : public TowerWorld
{
};

// One reply has to feed four stores: two formations and two hit-point maps. The text before the
// colon holds the combination ids (3 and 5); after it, each piece between # signs reads
// site_id_type, so 11_41_2 is hero 41 on site 11, and type 0 is the role.
TEST_F(TowerModuleTest, AFloorReplyFillsBothFormationsAndBothKeptMaps)
{
    addPet(41, 10001);
    addPet(42, 10002);
    addPet(kHugeId, 10003);
    const std::string strFormation = "3_5:22_777_0#11_41_2#33_" + std::to_string(kHugeId) + "_2";
    // Hero 42 is listed with 0 of 800 and also among the dead, while 50 is only among the dead;
    // the two cases are told apart below by their maximum.
    tower()->respEquipTowerPositionInfo(floorInfo(strFormation, {{41, 1000, 600}, {42, 800, 0}, {kHugeId, 700, 700}},
                                                  {42, 50}, 1500,
                                                  {{10101, 90001, 22, 0, 2000, 2000}, {10002, 90002, 11, 2, 900, 0}}));
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"floor"}));
    EXPECT_EQ(testsupport::takeShownTip(), tipOf(19, 0));

    FormationElementVo* pMine = tower()->getMyFormatElementTower();
    EXPECT_EQ(pMine->getOnFormationCount(), 3);
    EXPECT_EQ(pMine->getCombinationIdList(), (std::vector<int>{3, 5}));
    // The id is read back as a long long, because an int could not hold 34359738377.
    EXPECT_EQ(pMine->getFormationDetail()->valueForKeyRF("33").longlongValue(0), kHugeId);
    FormationElementVo* pEnemy = tower()->getEnemyFormatTower();
    EXPECT_EQ(pEnemy->getOnFormationCount(), 2);
    EXPECT_EQ(pEnemy->getTargetBaseIdBySite("11"), 10002);
    EXPECT_EQ(pEnemy->getTargetTypeBySite("22"), "0");

    // The role's hit points travel in their own field of the reply, not in the hero list, yet are
    // asked for in the same way, by id and unit type.
    EXPECT_EQ(keptHp(kOwnId, kUnitRole), 1500);
    EXPECT_EQ(keptHp(41, kUnitPet), 600);
    EXPECT_EQ(keptHp(kHugeId, kUnitPet), 700) << "kept under the whole id";
    // 9 is what remains of kHugeId after a cut to 32 bits; a map keyed by int would answer 700
    // here.
    EXPECT_EQ(keptHp(9, kUnitPet), 0);
    int nMax = 0;
    int nCur = 0;
    tower()->getPetHpDetail(42, kUnitPet, nMax, nCur, true);
    EXPECT_EQ(nMax, 800) << "listed with hit points and among the dead: the hit-point record stays";
    tower()->getPetHpDetail(50, kUnitPet, nMax, nCur, true);
    EXPECT_EQ(nMax, 0) << "dead alone: none left of none";
    // The enemy's dead unit keeps its maximum of 900, unlike hero 50, because its record came with
    // hit points.
    tower()->getPetHpDetail(90002, kUnitPet, nMax, nCur, false);
    EXPECT_EQ(nMax, 900);
    EXPECT_EQ(nCur, 0);
    EXPECT_EQ(keptHp(90001, kUnitRole, false), 2000);

    // A refused floor changes nothing and tells nobody.
    tower()->respEquipTowerPositionInfo(floorInfo(":", {}, {}, 0));
    // Differs from the accepted empty reply just before it by its result alone. The events are
    // cleared in between, so that the accepted reply's own event cannot hide what the refused one
    // does.
    auto refused = floorInfo(":", {}, {}, 0);
    refused.result = 7;
    m_events.m_events.clear();
    tower()->respEquipTowerPositionInfo(refused);
    EXPECT_TRUE(m_events.m_events.empty());
}

// Both texts place the same two units, the hero on 11 and the role on 22. Without a colon the
// whole text must be read as sites, not as combination ids.
TEST_F(TowerModuleTest, TheFormationTextMayLackCombinationsOrItsColon)
{
    addPet(41, 10001);
    for (const char* pszText : {":11_41_2#22_777_0", "11_41_2#22_777_0"}) {
        SCOPED_TRACE(pszText);
        loadOwnFloor(pszText, {{41, 10, 10}});
        EXPECT_EQ(tower()->getMyFormatElementTower()->getOnFormationCount(), 2);
        EXPECT_TRUE(tower()->getMyFormatElementTower()->getCombinationIdList().empty());
    }
}

// Runs the same challenge twice, first with a placed hero that has no hit-point record, then with
// one that has a single hit point left, and follows the second through its request and its
// replies.
TEST_F(TowerModuleTest, AChallengeNeedsHitPointsOnEveryPlacedUnitAndSendsAllNineSites)
{
    addPet(41, 10001);
    addPet(kHugeId, 10002);
    const std::string strFormation = ":22_777_0#11_41_2#33_" + std::to_string(kHugeId) + "_2";
    // The hero on 11 has no kept record: it counts as having none left.
    loadOwnFloor(strFormation, {{kHugeId, 100, 100}});
    const std::string strState = tower()->getMyFormatElementTower()->assembleFormat();
    // The refusal happens before anything is sent: no request is recorded, and tip 19_102 tells
    // the player why.
    tower()->reqEquipTowerChallenge(3, strState);
    EXPECT_TRUE(m_sink.requests().empty());
    EXPECT_EQ(testsupport::takeShownTip(), tipOf(19, 102));
    // tipOf gives "" for a row the table lacks, so the comparison above means something only if
    // this text exists.
    ASSERT_FALSE(tipOf(19, 102).empty());

    // One hit point of 100 is enough for hero 41 to fight.
    loadOwnFloor(strFormation, {{kHugeId, 100, 100}, {41, 100, 1}});
    const std::string strSent = tower()->getMyFormatElementTower()->assembleFormat();
    // assembleFormat writes the sites in rising order whatever their order in the reply, and an
    // empty site as id 0 with type -1. The text has 81 characters, and its length goes ahead of it
    // in the body as one byte, 51 in hex.
    const std::string strExpected = "11_41_2#12_0_-1#13_0_-1#21_0_-1#22_777_0#23_0_-1#31_0_-1#32_0_-1#33_" +
                                    std::to_string(kHugeId) + "_2";
    ASSERT_EQ(strSent, strExpected);
    tower()->reqEquipTowerChallenge(tower()->getTowerNextLayerIndex(), strSent);
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"19.3"}));
    // floor 1 (nothing won yet), then the state text
    EXPECT_EQ(body(0), "01 " + testsupport::toHex(testsupport::Bytes{static_cast<unsigned char>(strExpected.size())}) +
                           " " + textHex(strExpected));
    // Command 3 answered with result 5: the listener hears nothing. Result 0, further down, is
    // passed on.
    replyTo(0, "03 05");
    EXPECT_TRUE(m_events.m_events.empty());
    tower()->reqEquipTowerChallenge(1, strSent);
    replyTo(1, "03 00");
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"challenge:0"}));
}

// Each row sets the floor won, ends a fight and reads the floor again. A win on 14 gives 15, the
// last floor; from 15 or from 99 the next floor would lie outside the table, and the result is 0.
// A lost fight leaves the floor as it was.
TEST_F(TowerModuleTest, AWinClimbsOneFloorOfTheTable)
{
    struct Row
    {
        int nFrom;
        bool bWin;
        int nTo;
    };
    const Row rows[] = {{0, true, 1}, {1, true, 2}, {14, true, 15}, {15, true, 0}, {99, true, 0}, {7, false, 7}, {0, false, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nFrom);
        tower()->setMyEquipTowerLayer(row.nFrom);
        tower()->TowerFightResult(row.bWin);
        EXPECT_EQ(tower()->getMyEquipTowerLayer(), row.nTo);
    }
    tower()->setMyEquipTowerLayer(4);
    EXPECT_EQ(tower()->getTowerNextLayerIndex(), 5);
    EXPECT_EQ(tower()->getMyEquipTowerLayer(), 4) << "asking moves nothing";
    // The check holds on the last floor itself, 15, not one past it.
    EXPECT_TRUE(EquipTowerManager::checkMaxLayerIndex(15));
    EXPECT_FALSE(EquipTowerManager::checkMaxLayerIndex(14));
}

TEST_F(TowerModuleTest, TheShippedFloorsLoadWithTheirJadeAndAtMostSixEliteFloors)
{
    ASSERT_EQ(tower()->getTowerPositions().size(), 15u);
    // Counts along with the loop, so the ids must come in rising order from 1 without a gap;
    // together with the size above that makes them 1 to 15.
    int nId = 0;
    for (const auto& entry : tower()->getTowerPositions()) {
        EXPECT_EQ(entry.first, ++nId);
        EXPECT_GT(entry.second->getJadeCount(), 0) << entry.second->getJadeStr();
        EXPECT_FALSE(entry.second->getName().empty());
    }
    std::vector<int> elite;
    tower()->getTowerElitePosList(elite);
    // An empty list would let the loop over the elite floors pass without checking anything.
    EXPECT_FALSE(elite.empty());
    EXPECT_LE(elite.size(), 6u);
    for (int nFloor : elite) EXPECT_EQ(tower()->getTowerPositionBaseVo(nFloor)->getTroopType(), 2);
    EXPECT_EQ(tower()->getTowerPositionBaseVo(16), nullptr);
    // Compares pointers: the static lookup and the one on the instance must hand out the same
    // object, not two equal ones.
    EXPECT_EQ(EquipTowerManager::getTowerPositonVo(3), tower()->getTowerPositionBaseVo(3));
}

// The jade count is the second of exactly two pieces. "10005_30" gives 30; one piece or three give
// 0 and a log line. Empty pieces do not count, so "__10005__7_" still has two and gives 7. A troop
// type that is absent, or written as text, reads as 0.
TEST_F(TowerModuleTest, AJadeTextThatIsNotTwoPiecesCountsNothingAndIsLogged)
{
    struct Row
    {
        const char* pszRow;
        int nCount;
        int nTroop;
    };
    const Row rows[] = {
        {R"({"id": 3, "name": "x", "type": 2, "rewardId": "10005_30"})", 30, 2},
        {R"({"id": 3, "name": "x", "rewardId": "10005"})", 0, 0},
        {R"({"id": 3, "name": "x", "rewardId": "10005_3_4"})", 0, 0},
        {R"({"id": 3, "name": "x", "type": "2", "rewardId": "__10005__7_"})", 7, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszRow);
        // The replaced row lasts for one pass of the loop, so the floor must be looked up and
        // checked inside it.
        ScopedTableRow floor(EquipTowerPositionConfig, 3, row.pszRow);
        // Cleared on each pass, or the line logged for one row would still be found when the next
        // is checked.
        m_harness.captureLog().clear();
        EquipTowerPositionBaseVo* pFloor = EquipTowerManager::getTowerPositonVo(3);
        ASSERT_NE(pFloor, nullptr);
        EXPECT_EQ(pFloor->getJadeCount(), row.nCount);
        EXPECT_EQ(pFloor->getTroopType(), row.nTroop);
        EXPECT_EQ(m_harness.captureLog().contains("EquipTowerConfig id = 3"), row.nCount == 0);
    }
}

// VIP level 1 allows one reset, so none used leaves 1 and one used leaves 0. Three used would make
// -2 and is held at 0.
TEST_F(TowerModuleTest, ResetsLeftComeFromTheVipAllowanceAndNeverGoBelowZero)
{
    setOwnAttribute(RoleKey::kVipLevel, 1);
    for (const auto& row : {std::make_pair(0, 1), std::make_pair(1, 0), std::make_pair(3, 0)}) {
        tower()->setResetCount(row.first);
        EXPECT_EQ(tower()->getCanResetCount(), row.second) << row.first;
    }
    // Set away from 0, so that the drop to floor 0 after the reply can be seen.
    tower()->setMyEquipTowerLayer(9);
    tower()->reqEquipTowerReset();
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"19.5"}));
    EXPECT_EQ(body(0), "");
    replyTo(0, "05 00");
    EXPECT_EQ(tower()->getMyEquipTowerLayer(), 0);
    // The last pass of the loop left 3 resets used, and the accepted reset adds one.
    EXPECT_EQ(tower()->getResetCount(), 4);
    EXPECT_TRUE(tower()->getEquipTowerReset());
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"main"}));
    EquipTowerManager::showResetErrorTips();
    EXPECT_EQ(testsupport::takeShownTip(), tipOf(19, -10002));
}

// Sends two enter requests and answers the first with a failure that still carries a floor and a
// reset count, to show that neither the floor nor the panel follows from a refused reply.
TEST_F(TowerModuleTest, AFailedEnterShowsItsTipAndOpensNothingASuccessfulOneOpensThePanelOnce)
{
    EquipTowerPanel* pPanel = Singleton<EquipTowerPanel>::instanceInit();
    // In the reply, FF FF FF FF 0F is one 32-bit number in groups of seven bits, low group first:
    // four full groups and four more bits, all ones, which is -1.
    tower()->reqEquipTowerEnter();
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"19.1"}));
    // present, no friends, floor 5, 2 resets, refused with -1
    replyTo(0, "01 01 00 05 02 FF FF FF FF 0F");
    EXPECT_FALSE(pushed(pPanel));
    // The refused reply carried floor 5, and it must not be taken over.
    EXPECT_EQ(tower()->getMyEquipTowerLayer(), 0);
    EXPECT_EQ(testsupport::takeShownTip(), tipOf(0, -1));

    // The friend's id B2 EA 01 adds up as 50 + 106 * 128 + 1 * 16384 = 30002.
    tower()->reqEquipTowerEnter();
    // present; two friends: king 1, id 30002, floor 3, quality 1, 2 stars; the same friend again on 9; floor 5, 2 resets, 0
    replyTo(1, "01 01 02 01 01 B2 EA 01 03 01 02 01 01 B2 EA 01 09 01 02 05 02 00");
    EXPECT_TRUE(pushed(pPanel));
    EXPECT_EQ(tower()->getMyEquipTowerLayer(), 5);
    EXPECT_EQ(tower()->getResetCount(), 2);
    ASSERT_EQ(tower()->getFriendsData().size(), 1u);
    EXPECT_EQ(tower()->getFriendDataByTargetId(30002)->getTowerLayer(), 3) << "a repeated friend keeps the first";
    EXPECT_EQ(tower()->getFirstFriendWithLayer(3), 30002);
    // The repeat on floor 9 was dropped, so no friend stands there, and 0 is the answer for
    // nobody.
    EXPECT_EQ(tower()->getFirstFriendWithLayer(9), 0);
}

// Starts from a full formation, the role and four heroes, and tries moves, additions and swaps on
// it. Later steps build on earlier ones, so their order matters.
TEST_F(TowerModuleTest, EditingKeepsFiveUnitsAndNeedsHitPoints)
{
    // One hero a base id; 47 is owned by nobody.
    for (long long llId = 41; llId <= 46; ++llId) addPet(llId, 10001 + static_cast<int>(llId - 41));
    loadOwnFloor(":22_777_0#11_41_2#12_42_2#13_43_2#21_44_2",
                 {{41, 9, 9}, {42, 9, 9}, {43, 9, 9}, {44, 9, 9}, {45, 9, 9}, {46, 9, 0}});
    struct Row
    {
        int nSite;
        long long llId;
        int nType;
        bool bCan;
    };
    // A unit may move to another site but not onto the one it already holds. Hero 45 would be a
    // sixth unit and is refused on the free site 31 and also on the taken site 11, although
    // updateTowerFormatSite does let it replace 41 there further down.
    const Row rows[] = {{11, 41, 2, false}, {31, 41, 2, true}, {22, 777, 0, false}, {31, 777, 0, true},
                        {31, 45, 2, false}, {11, 45, 2, false}};
    for (const Row& row : rows) {
        // Names the row by site and id together: site 31 with id 777 shows as 31777.
        SCOPED_TRACE(row.nSite * 1000 + row.llId);
        EXPECT_EQ(tower()->checkCanOnload(row.nSite, row.llId, static_cast<UnitType>(row.nType)), row.bCan);
    }

    tower()->updateTowerFormatSite(31, 46, kUnitPet);
    EXPECT_EQ(testsupport::takeShownTip(), tipOf(19, -10005));
    tower()->updateTowerFormatSite(31, 47, kUnitPet);
    EXPECT_EQ(testsupport::takeShownTip(), tipOf(19, -10005)) << "no kept record: no hit points";
    // Site 22 holds the role, which a hero cannot drive off: tip 6_-10100 shows, and the role
    // stays.
    tower()->updateTowerFormatSite(22, 45, kUnitPet);
    EXPECT_EQ(testsupport::takeShownTip(), tipOf(6, -10100));
    EXPECT_EQ(tower()->getMyFormatElementTower()->getFormationDetail()->valueForKeyRF("22").longlongValue(0), kOwnId);

    tower()->updateTowerFormatSite(11, 45, kUnitPet);
    FormationElementVo* pMine = tower()->getMyFormatElementTower();
    EXPECT_TRUE(pMine->isOnFormation("45", "2"));
    EXPECT_FALSE(pMine->isOnFormation("41", "2")) << "the new hero drives the old one off";
    tower()->updateTowerFormatSite(33, kOwnId, kUnitRole);
    EXPECT_EQ(pMine->getSiteByTargetId("777", "0"), "33");
    // The swap on 11 and the role's move to 33 kept five units, so taking 45 off leaves four.
    tower()->removeTowerFormatSite(45, kUnitPet);
    EXPECT_EQ(pMine->getOnFormationCount(), 4);
    EXPECT_TRUE(m_sink.requests().empty()) << "edits stay local";
}

// The list goes in with the dead hero 42 first and the placed hero 41 last, so both have to change
// ends. The kept record of 999 matches no owned hero; it is logged and the rest are still ordered.
TEST_F(TowerModuleTest, TheTowerOrderPutsTheFormationFirstAndTheDeadLast)
{
    addPet(41, 10001);
    addPet(42, 10002);
    addPet(43, 10003);
    addPet(44, 10004);
    loadOwnFloor(":22_777_0#11_41_2", {{41, 9, 9}, {42, 9, 0}, {43, 9, 9}, {44, 9, 9}, {999, 9, 9}});
    std::vector<long long> ids = {42, 43, 44, 41};
    tower()->getPetListForTower(ids);
    EXPECT_EQ(ids.front(), 41);
    EXPECT_EQ(ids.back(), 42);
    EXPECT_TRUE(m_harness.captureLog().contains("hero 999, which the player does not own"));
}

// An empty reward list shows tip 19_104 and raises no event; a list with one reward raises the
// event and passes it on.
TEST_F(TowerModuleTest, TodaysRewardsAreToldWhenThereAreAny)
{
    tower()->reqGetTotalRewards();
    replyTo(0, "07 00");
    EXPECT_EQ(testsupport::takeShownTip(), tipOf(19, 104));
    EXPECT_TRUE(m_events.m_events.empty());
    tower()->reqGetTotalRewards();
    // one reward: present, goods 30001, count 1, kind 1, star 2
    replyTo(1, "07 01 01 B1 EA 01 01 01 02");
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"rewards:1"}));
    tower()->reqFriendsRecords();
    replyTo(2, "06 00");
    // An empty friend list still refreshes the main view.
    EXPECT_EQ(m_events.m_events.back(), "main");
    EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"19.7", "19.7", "19.6"}));
}

// After a stop the formations are emptied but not null, so a caller may go on asking them, while
// the kept hit points and the floor table are gone.
TEST_F(TowerModuleTest, AStopLeavesEmptyFormationsBehind)
{
    addPet(kHugeId, 10001);
    loadOwnFloor(":22_777_0#11_" + std::to_string(kHugeId) + "_2", {{kHugeId, 9, 9}});
    tower()->stopRun();
    ASSERT_NE(tower()->getMyFormatElementTower(), nullptr);
    EXPECT_EQ(tower()->getMyFormatElementTower()->getOnFormationCount(), 0);
    EXPECT_EQ(tower()->getEnemyFormatTower()->getOnFormationCount(), 0);
    EXPECT_EQ(keptHp(kHugeId, kUnitPet), 0);
    EXPECT_TRUE(tower()->getTowerPositions().empty());
    // The fixture's destructor stops the module again, and this lets it meet a running one.
    tower()->startRun();
}

}  // namespace
