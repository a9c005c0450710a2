// A mistake repeated on many rows of a table is one line of the load's log, with the count of rows and
// their first ids: a copy of a table whose rows repeat a key had written a line per row.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameRoot/GameDataSetup.h"
#include "testing/Harness.h"
#include "testing/TempDir.h"

namespace {

struct RepeatedRowsCase
{
    const char* pszTable;
    int nRows;
    // The JSON object of row i, counted from 0.
    std::function<std::string(int)> row;
    // The one line the table's load logs about them.
    std::string strLine;
};

std::string tableText(const RepeatedRowsCase& table)
{
    std::string strText = "[";
    for (int i = 0; i < table.nRows; ++i) strText.append(i ? ",\n" : "\n").append(table.row(i));
    return strText + "\n]\n";
}

TEST(RepeatedRowsLogTest, RowsRepeatingAKeyAreOneLineWithTheirCountAndFirstIds)
{
    const RepeatedRowsCase cases[] = {
        // A second key, owner and step, held by the first row: every later row repeats it.
        {MstKingStarConfig, 100000,
         [](int i) { return "{\"id\": " + std::to_string(i + 1) + ", \"heroId\": 1001, \"star\": 1}"; },
         "Table MstKingStarConfig: row id = 2 has the key 10010001 of row id = 1; the first row keeps it; 99999 "
         "rows in all repeat the owner and step of an earlier row, which keeps the key, ids 2, 3, 4, 5, 6, ..."},
        // Ids 1 to 50,000 written twice, in rows kept as text.
        {MonsterConfig, 100000, [](int i) { return "{\"id\": " + std::to_string(i % 50000 + 1) + "}"; },
         "MonsterConfig already contain value for key - 1; 50000 rows in all repeat the key of an earlier row "
         "and are not stored, ids 1, 2, 3, 4, 5, ..."},
        // Few enough that every id is shown.
        {MstKingStarConfig, 4,
         [](int i) { return "{\"id\": " + std::to_string(i + 7) + ", \"heroId\": 2, \"star\": " +
                            std::to_string(i / 2) + "}"; },
         "Table MstKingStarConfig: row id = 8 has the key 20000 of row id = 7; the first row keeps it; 2 rows in "
         "all repeat the owner and step of an earlier row, which keeps the key, ids 8, 10"},
    };
    registerGameRecordClasses();
    for (const RepeatedRowsCase& table : cases) {
        SCOPED_TRACE(table.strLine);
        cocos2d::testing::Harness harness;
        cocos2d::testing::TempDir dir;
        ASSERT_TRUE(cocos2d::testing::writeFile(dir.file(std::string("data/") + table.pszTable + ".json"),
                                                tableText(table)));
        harness.setResourceRoot(dir.path());
        GameData data;
        data.registerTable(table.pszTable, "id");
        data.loadTablesData();

        const cocos2d::testing::LogCapture& log = harness.captureLog();
        EXPECT_EQ(log.count(table.pszTable), 1) << log.joined();
        EXPECT_TRUE(log.contains(table.strLine)) << log.joined();
    }
}

}  // namespace
