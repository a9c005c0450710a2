// The campaign's table records: strict column kinds, the enemy power of a stage and the stages of an area.

#include <gtest/gtest.h>

#include <vector>

#include "CampaignWorld.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameModule/GameWorldMap/WorldMapModel.h"
#include "testing/Harness.h"

namespace {

// Rows written in the tests become records through jsonRow and need no table for their plain
// columns. The total of a formation and the stages of a sequence are looked up in the loaded
// tables, so the constructor brings in the fixture campaign before any test body runs.
class CampaignRecordTest : public ::testing::Test
{
protected:
    // loadCampaignWorld uses the harness, so m_harness has to stay declared before m_pData:
    // members are built in the order of their declaration, not of this list.
    CampaignRecordTest() : m_pData(loadCampaignWorld(m_harness)) {}

    // Asks the area again on each call, so calling it twice shows whether the second read still
    // looks the stages up.
    std::vector<int> stageIds(WorldPositionVo& area)
    {
        std::vector<int> ids;
        for (PositionVo* pStage : area.getPositionVos()) ids.push_back(pStage->getId());
        return ids;
    }

    cocos2d::testing::Harness m_harness;
    GameModuleData* m_pData;
};

TEST_F(CampaignRecordTest, IntegersOnlyFromIntegersWithin32BitsTextsOnlyFromStringsTheFlagOnlyFromTrue)
{
    // A value of the wrong kind gives 0, false or an empty text and leaves the other columns of
    // the row alone. 3000000000 is above 2147483647 and gives 0, not the wrapped -1294967296,
    // while both ends of the 32-bit range, -2147483648 and 2147483647, are kept. The number 1 and
    // the text "true" do not set the flag.
    const struct
    {
        const char* m_pszRow;
        int m_nEnterCount;
        int m_nX;
        bool m_bStar;
        const char* m_pszNum;
    } cases[] = {
        {R"({"enterCount": -1, "x": 12, "star": true, "num": "1-2"})", -1, 12, true, "1-2"},
        {R"({"enterCount": "5", "x": 12.5, "star": 1, "num": 12})", 0, 0, false, ""},
        {R"({"enterCount": 3000000000, "x": -2147483648, "star": false, "num": null})", 0, -2147483648, false, ""},
        {R"({"enterCount": 2147483647, "x": true, "star": "true", "num": ["1"]})", 2147483647, 0, false, ""},
        {R"({})", 0, 0, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszRow);
        PositionVo stage(jsonRow(c.m_pszRow));
        EXPECT_EQ(stage.getEnterCount(), c.m_nEnterCount);
        EXPECT_EQ(stage.getX(), c.m_nX);
        EXPECT_EQ(stage.getStar(), c.m_bStar);
        EXPECT_EQ(stage.getNum(), c.m_pszNum);
        // The total stays 0 until calcTotalFightCapacity is called; building the record does not
        // compute it.
        EXPECT_EQ(stage.getTotalFightCapacity(), 0);
    }
}

TEST_F(CampaignRecordTest, EveryColumnReadsUnderItsOwnName)
{
    // Similar columns hold different values, such as rewardId 70001 and rewardId2 70002 or x 7 and
    // y 8, so a getter that reads its neighbour's column fails here.
    PositionVo stage(jsonRow(R"({"id": 1010, "mapId": 1, "mapAreaId": 11, "num": "1-1", "name": "N",
        "description": "D", "level": 4, "enterCount": 5, "expendConsValue": 6, "star": true, "resetCost": "20*n1",
        "monster": 1003, "rewardId": "70001", "rewardId2": "70002", "itemFormation": "0_10007",
        "winRewardEventId": "9", "mstType": 2, "x": 7, "y": 8, "monsterFormation": "22_1001", "conPower": 90,
        "type": 1, "prePositions": "1010|1020"})"));
    EXPECT_EQ(stage.getId(), 1010);
    EXPECT_EQ(stage.getMapId(), 1);
    EXPECT_EQ(stage.getMapAreaId(), 11);
    EXPECT_EQ(stage.getName(), "N");
    EXPECT_EQ(stage.getDesc(), "D");
    EXPECT_EQ(stage.getLevel(), 4);
    EXPECT_EQ(stage.getExpendConsValue(), 6);
    EXPECT_EQ(stage.getResetCost(), "20*n1");
    EXPECT_EQ(stage.getMonster(), 1003);
    EXPECT_EQ(stage.getRewardId(), "70001");
    EXPECT_EQ(stage.getReward2(), "70002");
    EXPECT_EQ(stage.getItemFormation(), "0_10007");
    EXPECT_EQ(stage.getWinRewardEventId(), "9");
    EXPECT_EQ(stage.getMstType(), 2);
    EXPECT_EQ(stage.getY(), 8);
    EXPECT_EQ(stage.getConPower(), 90);
    // The number in the type column is read as the stage kind: 1 is elite here, and 2 is hell for
    // the area below.
    EXPECT_EQ(stage.getGamePosType(), kPositionElite);
    EXPECT_EQ(stage.getPrePositionStr(), "1010|1020");

    WorldPositionVo area(jsonRow(R"({"areaId": 11, "lastArea": 10, "worldMapId": 1, "areaName": "A",
        "sequence": "1010", "midX": 3, "midY": 4, "type": 2, "areaIcon": 5})"));
    EXPECT_EQ(area.getAreaId(), 11);
    EXPECT_EQ(area.getLastArea(), 10);
    EXPECT_EQ(area.getWorldMapId(), 1);
    EXPECT_EQ(area.getAreaName(), "A");
    EXPECT_EQ(area.getMidX(), 3);
    EXPECT_EQ(area.getMidY(), 4);
    EXPECT_EQ(area.getGamePosType(), kPositionHell);
    EXPECT_EQ(area.getAreaIcon(), 5);

    MapVo map(jsonRow(R"({"id": 2, "name": "M", "type": 2})"));
    EXPECT_EQ(map.getType(), MapVo::kMapTypeWorld);
    MapEventConfigVo event(jsonRow(R"({"id": 1, "eventRate": "50", "fightRate": "30", "rewardRate": "20",
        "expendConsValue": 2})"));
    // The three rates are texts, so + joins them: "50", "30" and "20" give "503020", not a sum of
    // 100.
    EXPECT_EQ(event.getEventRate() + event.getFightRate() + event.getRewardRate(), "503020");
    EXPECT_EQ(event.getExpendConsValue(), 2);
    MapStarRewardsVo chest(jsonRow(R"({"id": 4, "areaId": 11, "type": 1, "starNum": 6, "rewards": "72001|72002"})"));
    // One sum covers four integer columns: 4 + 11 + 1 + 6 = 22.
    EXPECT_EQ(chest.getId() + chest.getAreaId() + chest.getType() + chest.getStarNum(), 22);
    EXPECT_EQ(chest.getRewards(), "72001|72002");
}

TEST_F(CampaignRecordTest, FightCapacityCountsEntriesOfASiteAndAKnownMonster)
{
    // Entries are parted by "|" and the site from the monster by "_". In the first formation 1001
    // and 1003 count, 100 + 300 = 400; "12" has no monster, "13_1002_9" has a part too many, and
    // the empty entries at the end add nothing. In the last one only 1001 counts, as 4444 is
    // unknown and "x" is no number.
    const struct
    {
        const char* m_pszFormation;
        int m_nTotal;
    } cases[] = {
        {"11_1001|12|13_1002_9|21_1003||", 400},
        {"22_1002", 200},
        {"22_1001|23_4444|31_x", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszFormation);
        CSJson::Value row;
        // The id turns up in the message about the skipped monster, which is checked after the
        // loop.
        row["id"] = 77;
        row["monsterFormation"] = c.m_pszFormation;
        PositionVo stage(row);
        EXPECT_EQ(stage.calcTotalFightCapacity(), c.m_nTotal);
        EXPECT_EQ(stage.getTotalFightCapacity(), c.m_nTotal);
    }
    // The log is not cleared between the cases, so the messages of the last formation can still be
    // found here.
    EXPECT_TRUE(m_harness.captureLog().contains("table MonsterConfig, id 4444"));
    EXPECT_TRUE(
        m_harness.captureLog().contains("PositionConfig id = 77: monster \"x\" of the formation is no monster; skipped"));
}

TEST_F(CampaignRecordTest, ATotalOf0IsComputedAgainOnTheNextCallAndAnyOtherIsKept)
{
    PositionVo empty(jsonRow(R"({"id": 5, "monsterFormation": ""})"));
    EXPECT_EQ(empty.calcTotalFightCapacity(), 0);
    PositionVo unknown(jsonRow(R"({"id": 6, "monsterFormation": "22_4444"})"));
    EXPECT_EQ(unknown.calcTotalFightCapacity(), 0);
    // Without this the message of the first call would satisfy the check below even if the second
    // call looked nothing up.
    m_harness.captureLog().clear();
    EXPECT_EQ(unknown.calcTotalFightCapacity(), 0);
    EXPECT_TRUE(m_harness.captureLog().contains("table MonsterConfig, id 4444")) << "looked up again";

    // One known monster is enough to keep the total: 100 is not 0, so the unknown 4444 is not
    // looked up again either.
    PositionVo known(jsonRow(R"({"id": 7, "monsterFormation": "22_1001|23_4444"})"));
    EXPECT_EQ(known.calcTotalFightCapacity(), 100);
    m_harness.captureLog().clear();
    EXPECT_EQ(known.calcTotalFightCapacity(), 100);
    EXPECT_TRUE(m_harness.captureLog().lines().empty()) << "kept, not looked up again";
}

TEST_F(CampaignRecordTest, TheSequenceGivesItsStagesInOrderReadOnce)
{
    // The stages come in the order of the text, 1020 before 1010, not sorted by id. The doubled
    // "_" makes an empty entry that is passed over, and the elite stage 2030 is taken beside
    // normal ones.
    WorldPositionVo area(jsonRow(R"({"areaId": 50, "sequence": "1020__1010_2030"})"));
    EXPECT_EQ(stageIds(area), (std::vector<int>{1020, 1010, 2030}));
    m_harness.captureLog().clear();
    EXPECT_EQ(stageIds(area), (std::vector<int>{1020, 1010, 2030}));
    EXPECT_TRUE(m_harness.captureLog().lines().empty()) << "no second lookup";

    // An unknown stage costs only its own entry; 1010 before it stays in the list.
    WorldPositionVo broken(jsonRow(R"({"areaId": 51, "sequence": "1010_4444"})"));
    EXPECT_EQ(stageIds(broken), (std::vector<int>{1010}));
    EXPECT_TRUE(m_harness.captureLog().contains(
        "WorldPositionConfig areaId = 51: stage \"4444\" of the sequence is no stage; skipped"));
}

TEST_F(CampaignRecordTest, AnEmptySequenceIsTriedAgain)
{
    // The only entry names no stage, so the list stays empty. An empty list does not count as
    // read, much as a total of 0 does not count as computed, and the next call searches again.
    WorldPositionVo area(jsonRow(R"({"areaId": 52, "sequence": "4444"})"));
    EXPECT_TRUE(area.getPositionVos().empty());
    m_harness.captureLog().clear();
    EXPECT_TRUE(area.getPositionVos().empty());
    EXPECT_TRUE(m_harness.captureLog().contains("stage \"4444\" of the sequence is no stage")) << "looked up again";
    WorldPositionVo none(jsonRow(R"({"areaId": 53, "sequence": ""})"));
    EXPECT_TRUE(none.getPositionVos().empty());
}

TEST_F(CampaignRecordTest, TheTablesLoadAsTheirRecordsAndAreasAreFoundByAreaId)
{
    // The key is the areaId column, 12. The cast gives null both for a missing record and for a
    // record of another class, so one check covers the lookup and the class the table builds.
    WorldPositionVo* pArea = dynamic_cast<WorldPositionVo*>(m_pData->getRecordFromTableById(WorldPositionConfig, 12));
    ASSERT_NE(pArea, nullptr);
    EXPECT_EQ(pArea->getSequence(), "1030_1040");
    EXPECT_EQ(stageIds(*pArea), (std::vector<int>{1030, 1040}));
    EXPECT_NE(dynamic_cast<MapVo*>(m_pData->getRecordFromTableById(MapConfig, 2)), nullptr);
    EXPECT_NE(dynamic_cast<MapStarRewardsVo*>(m_pData->getRecordFromTableById(MapStarRewardsConfig, 1)), nullptr);
    EXPECT_NE(dynamic_cast<MapStarRewardsDropVo*>(m_pData->getRecordFromTableById(MapStarRewardsDropConfig, 72001)),
              nullptr);
}

}  // namespace
