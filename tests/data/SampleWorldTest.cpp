/*
 * Runs the table checker over the shipped data, where it must find nothing, and over altered
 * copies, where it must name the broken cell in an exact line of text. The fixture registers the
 * record classes first, because the checker takes column kinds from them. An altered run copies
 * the whole data folder to a temporary place, rewrites one table there and checks the copy, so the
 * shipped files are only read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameData/DataRecordFactory.h"
#include "GameData/GameData.h"
#include "GameRoot/GameDataSetup.h"
#include "SampleWorldCheck.h"
#include "ShippedResources.h"
#include "testing/Harness.h"
#include "testing/TempDir.h"
#include "TestPaths.h"

namespace {

using shippedresources::readText;

// The std::string wrapper is needed because two C strings cannot be joined with +.
const std::string kShippedData = std::string(GAME_RESOURCE_ROOT) + "/data";

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string strJoined;
    for (const std::string& strLine : lines) strJoined += strLine + "\n";
    return strJoined;
}

// Compares whole lines, so a change to the checker's wording, row index or id breaks the
// expectations below. Order and repeats go unnoticed.
bool hasLine(const std::vector<std::string>& lines, const std::string& strLine)
{
    for (const std::string& strEach : lines)
        if (strEach == strLine) return true;
    return false;
}

class SampleWorldTest : public ::testing::Test
{
protected:
    SampleWorldTest()
    {
        m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
        // Must come before any check. GoogleTest builds a new fixture for each test, so this runs
        // once per test and has to bear being repeated.
        registerGameRecordClasses();
    }

    // The shipped tables copied, with one table's file given another text.
    std::vector<std::string> checkWithFile(const std::string& strTable, const std::string& strText)
    {
        // Starts from a clean copy on each call. Without this, a second call in one test would
        // fail in copy, which does not overwrite existing files by default, and an earlier change
        // could linger. On the first call there is nothing to remove, which is no error.
        std::filesystem::remove_all(m_copy.path() + "data");
        std::filesystem::copy(kShippedData, m_copy.path() + "data", std::filesystem::copy_options::recursive);
        EXPECT_TRUE(cocos2d::testing::writeFile(m_copy.path() + "data/" + strTable + ".json", strText));
        return checkSampleWorld(m_copy.path() + "data");
    }

    // The same with one piece of the shipped file's text changed.
    std::vector<std::string> checkWithChange(const std::string& strTable, const std::string& strFrom,
                                             const std::string& strTo)
    {
        std::string strText = readText(kShippedData + "/" + strTable + ".json");
        // Finds the first match only, and strFrom must equal the file's text down to its spaces.
        const std::size_t nAt = strText.find(strFrom);
        EXPECT_NE(nAt, std::string::npos) << strFrom;
        // A piece that is not found has already failed the test; the guard avoids the exception
        // replace would throw for npos.
        if (nAt != std::string::npos) strText.replace(nAt, strFrom.size(), strTo);
        return checkWithFile(strTable, strText);
    }

    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TempDir m_copy;
};

TEST_F(SampleWorldTest, ShippedTablesKeepEveryKindAndReference)
{
    // The kinds of registered classes come from their reads: without registrations half the check is gone.
    ASSERT_TRUE(DataRecordFactory::isRecordClassRegistered("AudioVo"))
        << "register the record classes before checking the tables";
    const std::vector<std::string> problems = checkSampleWorld(kShippedData);
    EXPECT_TRUE(problems.empty()) << joinLines(problems);
}

// The stage rows as first shipped: formations written monster first, a stage number as an integer.
TEST_F(SampleWorldTest, OldStageRowsAreNamedByFileRowAndColumn)
{
    // Only the stage table is swapped, the others stay as shipped. The number of problems is left
    // open here; the three lines need only be among them.
    const std::vector<std::string> problems =
        checkWithFile("PositionConfig", readText(std::string(GAME_TEST_DIR) + "/fixtures/OldPositionConfig.json"));
    // The cell starts with the monster id, so 40001 is read where a site from 11 to 33 belongs.
    EXPECT_TRUE(hasLine(problems, "PositionConfig.json row 0 (id 1001) column monsterFormation: 40001 is no grid site"))
        << joinLines(problems);
    EXPECT_TRUE(hasLine(problems, "PositionConfig.json row 2 (id 1003) column num: holds integer where text is read"));
    EXPECT_TRUE(hasLine(problems, "PositionConfig.json row 1 (id 1002) column star: holds integer where true or "
                                  "false is read"));
}

TEST_F(SampleWorldTest, AMissingRowBehindAListIsNamed)
{
    struct Case
    {
        const char* m_pszTable;
        const char* m_pszFrom;
        const char* m_pszTo;
        const char* m_pszProblem;
    };
    // Each change breaks one rule. In "22_40001|23_40009" site 23 is valid (row 2, column 3), so
    // only monster 40009 is named. In the sign-in case the kind also turns from 0 to 1, which
    // moves the lookup to EquipConfig. In the lottery case the kind itself is wrong, so the
    // problem is put on rewardType, not on detail.
    const Case cases[] = {
        {"NewRewardConfig", "\"detail\": \"21001\"", "\"detail\": \"29999\"",
         "NewRewardConfig.json row 2 (id 70003) column detail: 29999 is no row of ItemConfig"},
        {"DailyTask", "\"71001|71002\"", "\"71001|71009\"",
         "DailyTask.json row 0 (id 81001) column rewardId: 71009 is no row of TaskDropConfig"},
        {"PositionConfig", "\"22_40001\"", "\"22_40001|23_40009\"",
         "PositionConfig.json row 0 (id 1010) column monsterFormation: 40009 is no row of MonsterConfig"},
        {"PetStarConfig", "\"20001_10\"", "\"29999_10\"",
         "PetStarConfig.json row 0 (id 1) column costItems: 29999 is no row of ItemConfig"},
        {"SignInConfig", "\"0_21001_1\"", "\"1_39999_1\"",
         "SignInConfig.json row 0 (id 1) column rewards: 39999 is no row of EquipConfig"},
        {"ArenaRankRewardConfig", "\"3_100|6_20\"", "\"3_100|6_20|7_5\"",
         "ArenaRankRewardConfig.json row 0 (id 1) column reward: entry \"7_5\" is not of the column's form"},
        {"LotteryConfig", "\"rewardType\": 14", "\"rewardType\": 4",
         "LotteryConfig.json row 0 (id 1) column rewardType: reward kind 4 is not 0, 1 or 14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_pszTable);
        const std::vector<std::string> problems = checkWithChange(c.m_pszTable, c.m_pszFrom, c.m_pszTo);
        EXPECT_TRUE(hasLine(problems, c.m_pszProblem)) << joinLines(problems);
        // Exactly one problem shows that the change disturbed nothing else. This count holds only
        // while the shipped tables themselves pass.
        EXPECT_EQ(problems.size(), 1u) << joinLines(problems);
    }
}

// A registered record class states the kinds of the columns it reads; the rule list names the others.
TEST_F(SampleWorldTest, ACellOfAnotherKindIsNamed)
{
    // The closing brace in the searched text keeps it from matching a longer number such as 12.
    // Quotes alone make the difference: 1 is an integer, "1" is text.
    const std::vector<std::string> problems =
        checkWithChange("AudioConfig", "\"audioType\": 1}", "\"audioType\": \"1\"}");
    EXPECT_TRUE(hasLine(problems, "AudioConfig.json row 0 (id 1) column audioType: holds text where integer is read"))
        << joinLines(problems);
}
}  // namespace
