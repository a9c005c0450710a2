/*
 * Writes small JSON texts to a table file and loads them through GameData, checking the log line
 * that broken text leaves and the fields that readable text yields. load() puts the text below the
 * resource root, which is the writable folder here, and loads it as PetConfig keyed by "id"; row()
 * then fetches a record by that id.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameData/DataRowRecord.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "ScopedRecordClass.h"
#include "testing/Harness.h"
#include "testing/TempDir.h"

namespace {

// Table files written for one test: how the reader's verdict on the text reaches the log and the table.
class TableTextTest : public ::testing::Test
{
protected:
    // PetConfig rows stay plain rows here, whatever the build registers for them.
    TableTextTest() : m_plainRows("PetBaseAttrVo", static_cast<DataRecordFactory::RecordCreator>(nullptr))
    {
        m_harness.setResourceRoot(m_harness.writablePath());
    }

    bool load(const std::string& strText)
    {
        EXPECT_TRUE(cocos2d::testing::writeFile(m_harness.writablePath() + "data/PetConfig.json", strText));
        return m_data.loadTable(PetConfig, "id");
    }
    // Gives null when the record is of another type than DataRowRecord, so it relies on
    // m_plainRows.
    DataRowRecord* row(int nId)
    {
        return dynamic_cast<DataRowRecord*>(m_data.getRecordFromTableById(PetConfig, nId));
    }

    cocos2d::testing::Harness m_harness;
    ScopedRecordClass m_plainRows;
    GameData m_data;
};

TEST_F(TableTextTest, BrokenTextIsLoggedWithTheFileAndThePlaceAndLoadsNothing)
{
    struct Case
    {
        // Owns its text, because the third case is built from a temporary that is gone once the
        // array is filled.
        std::string m_strText;
        const char* m_pszLogLine;
    };
    const Case cases[] = {
        {"[{\"id\": 1},\n {\"id\": 2",
         "GetParseError data/PetConfig.json * Line 2, Column 10\n"
         "  Missing a comma or '}' after an object member."},
        {"[{\"id\": 1, \"name\": \"a\nb\"}]",
         "GetParseError data/PetConfig.json * Line 1, Column 22\n"
         "  Invalid escape character in string."},
        {(std::string("[{\"id\": 1, \"deep\": ") + std::string(300, '[') + std::string(300, ']') + "}]")
             .c_str(),
         "GetParseError data/PetConfig.json * Line 1, Column 276\n  Nesting deeper than 256"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_pszLogLine);
        // Without this, a line logged by an earlier case could satisfy the check below.
        m_harness.captureLog().clear();
        EXPECT_FALSE(load(c.m_strText));
        EXPECT_TRUE(m_harness.captureLog().contains(c.m_pszLogLine)) << m_harness.captureLog().joined();
        EXPECT_EQ(m_data.getLoadedTableCount(), 0u);
    }
}

TEST_F(TableTextTest, ARepeatedColumnKeepsItsLastValueAndRowsKeepTheirOwnColumns)
{
    ASSERT_TRUE(
        load("[{\"id\": 1, \"name\": \"first\", \"name\": \"second\"},\n"
             " {\"id\": 2, \"level\": 4},\n"
             " {\"level\": 5, \"id\": 3, \"name\": \"a name much longer than thirteen bytes\"}]"));
    ASSERT_NE(row(1), nullptr);
    EXPECT_EQ(row(1)->getStringField("name"), "second");
    // The two columns are "id" and "name": the repeated name takes one place, not two.
    EXPECT_EQ(row(1)->getRow().size(), 2u);
    EXPECT_EQ(row(2)->getIntField("level"), 4);
    // Row 2 has no name column, so it must answer with an empty text and not with a neighbour's
    // name.
    EXPECT_EQ(row(2)->getStringField("name"), "");
    EXPECT_EQ(row(3)->getIntField("level"), 5);
    EXPECT_EQ(row(3)->getStringField("name"), "a name much longer than thirteen bytes");
}

}  // namespace
