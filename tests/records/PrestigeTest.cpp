/*
 * Checks how a prestige value is turned into a level by a ladder of thresholds. Most tests load a
 * single table from a fixture folder into the fixture's own registry and wrap it in a
 * PrestigeTable, so each can use a different ladder: complete, empty, or with a gap. The last test
 * reads the game's registry through the shared table instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameModule/GameArena/PrestigeModel.h"
#include "GameRoot/GameDataSetup.h"
#include "RecordWorld.h"
#include "testing/Harness.h"
#include "TestPaths.h"

namespace {
class PrestigeTest : public ::testing::Test
{
protected:
    // The record classes are registered before any test calls loadLadder.
    PrestigeTest() { registerGameRecordClasses(); }

    // A registry holding only the prestige table of one fixture folder.
    GameData& loadLadder(const char* pszFolder)
    {
        m_harness.setResourceRoot(std::string(GAME_TEST_DIR) + "/fixtures/" + pszFolder + "/");
        // A fatal assertion needs a void function and this one returns the registry, so a failed
        // load is reported and the test goes on.
        EXPECT_TRUE(m_data.loadTable(PrestigeConfig, "id"));
        return m_data;
    }

    cocos2d::testing::Harness m_harness;
    GameData m_data;
};

TEST_F(PrestigeTest, LevelByValueAtTheBoundaries)
{
    // A threshold already belongs to its own level: 99 is still level 1, 100 is level 2. Values
    // above the last threshold stay at 3, and -1 lies below the first, giving 0.
    PrestigeTable table(&loadLadder("world"));
    EXPECT_EQ(table.getMaxPrestige(), 3);
    const struct
    {
        int m_nValue;
        int m_nLevel;
    } cases[] = {{0, 1}, {99, 1}, {100, 2}, {101, 2}, {299, 2}, {300, 3}, {5000, 3}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_nValue);
        EXPECT_EQ(table.getPrestigeLevByValue(c.m_nValue), c.m_nLevel);
    }
}

TEST_F(PrestigeTest, RowsByLevel)
{
    PrestigeTable table(&loadLadder("world"));
    PrestigeVo* pSoldier = table.indexPrestigeVoByLevel(2);
    ASSERT_NE(pSoldier, nullptr);
    EXPECT_EQ(pSoldier->getBaseId(), 2);
    EXPECT_EQ(pSoldier->getPrestige(), 100);
    EXPECT_EQ(pSoldier->getName(), "Soldier");
    EXPECT_EQ(pSoldier->getOffer(), 200);
    EXPECT_EQ(pSoldier->getIcon(), "2");
    EXPECT_EQ(table.indexPrestigeVoByLevel(4), nullptr);
}

TEST_F(PrestigeTest, ValueBelowTheFirstThresholdIsLevelZero)
{
    // The first row here starts at 50, so even values above zero can be without a level.
    PrestigeTable table(&loadLadder("prestige_unreached"));
    EXPECT_EQ(table.getPrestigeLevByValue(49), 0);
    EXPECT_EQ(table.getPrestigeLevByValue(50), 1);
}

TEST_F(PrestigeTest, EmptyOrMissingLadderGivesZero)
{
    PrestigeTable empty(&loadLadder("prestige_empty"));
    EXPECT_EQ(empty.getMaxPrestige(), 0);
    for (int nValue : {0, 100, 100000}) EXPECT_EQ(empty.getPrestigeLevByValue(nValue), 0);

    // Unlike the empty ladder above, this registry holds no table at all; both cases answer 0.
    GameData noTables;
    PrestigeTable missing(&noTables);
    EXPECT_EQ(missing.getMaxPrestige(), 0);
    EXPECT_EQ(missing.getPrestigeLevByValue(100), 0);
}

// Rows 1, 3 and 4 make a ladder of three levels without a level 2: the search passes the gap, logged.
TEST_F(PrestigeTest, GapInTheLadderIsLoggedAndPassed)
{
    PrestigeTable table(&loadLadder("prestige_gap"));
    // This is the number of rows, not the highest level, which is 4.
    EXPECT_EQ(table.getMaxPrestige(), 3);
    EXPECT_EQ(table.getPrestigeLevByValue(350), 3);
    // 299 is too low for level 3 and level 2 has no row, so the answer drops to level 1.
    EXPECT_EQ(table.getPrestigeLevByValue(299), 1);
    EXPECT_TRUE(m_harness.captureLog().contains("PrestigeConfig has no row for level 2"));
    EXPECT_EQ(table.getPrestigeLevByValue(10000), 3);  // level 4 lies beyond the row count
}

TEST_F(PrestigeTest, SharedTableReadsTheGameRegistry)
{
    // The shared table does not use m_data, so the game's registry has to be filled first.
    loadRecordWorld(m_harness);
    ASSERT_NE(PrestigeTable::sharedTable(), nullptr);
    EXPECT_EQ(PrestigeTable::sharedTable()->getMaxPrestige(), 3);
    EXPECT_EQ(PrestigeTable::sharedTable()->getPrestigeLevByValue(150), 2);
}
}  // namespace
