/*
 * Checks how formation rows are read and how the highest formation level is drawn from the upgrade
 * table. A fixture loads the hero world before each test, so the lookups and the formation manager
 * work on that world's tables.
 */
#include <gtest/gtest.h>

#include "Common/Singleton.h"
#include "GameData/TableNames.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/FormationModel.h"
#include "SharedModule/RecordLookup.h"
#include "HeroWorld.h"
#include "support/ScopedTableRow.h"
#include "testing/Harness.h"

namespace {

class FormationTablesTest : public ::testing::Test
{
protected:
    FormationTablesTest() { loadHeroWorld(m_harness); }

    cocos2d::testing::Harness m_harness;
};

TEST_F(FormationTablesTest, GuardIsOnlyTheLiteralTrue)
{
    FormationBaseVo* pLine = findGameRecord<FormationBaseVo>(FormationConfig, 1);
    FormationBaseVo* pWall = findGameRecord<FormationBaseVo>(FormationConfig, 2);
    ASSERT_TRUE(pLine && pWall);
    // Row 1 holds 1 and row 2 a literal true, so only the second counts as guarded.
    EXPECT_FALSE(pLine->getGuard()) << "1 is no flag";
    EXPECT_TRUE(pWall->getGuard());
    EXPECT_EQ(pWall->getPosition(), "21|22|23");
}

// The upgrade table ships empty here: no highest level is kept, so a later ask reads the table again.
TEST_F(FormationTablesTest, EmptyUpgradeTableGivesLevelZeroAndIsReadAgain)
{
    FormationManager* pFormations = Singleton<FormationManager>::instance();
    pFormations->getMaxFormationLevelFromConfig();
    EXPECT_EQ(pFormations->getMaxLevel(), 0);

    ScopedTableRow level(FormationUpgradeConfig, 3, R"({"level": 3})");
    ASSERT_NE(level.record<FormationUpgradeVo>(), nullptr) << "the empty table is loaded";
    // The first ask left 0; this one must find the added row, and a remembered 0 would fail the
    // next expectation.
    pFormations->getMaxFormationLevelFromConfig();
    EXPECT_EQ(pFormations->getMaxLevel(), 3);
}

}  // namespace
