/*
 * Loads small fixture tables through GameData and checks which rows become records, what lookups
 * answer and which lines reach the captured log. The fixture registers a test creator for two
 * record classes and points the harness at the fixture folder, and gtest builds it anew for each
 * test, so no loaded table carries over. A test may register further creators for its own scope,
 * and must do so before it loads the table that uses them. The log grows throughout a test, so
 * checks about a single step clear it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCDictionary.h"
#include "GameData/DataRowRecord.h"
#include "GameData/DataTable.h"
#include "GameData/GameData.h"
#include "GameData/RecordField.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameChat/MaskWordModel.h"
#include "ScopedRecordClass.h"
#include "testing/Harness.h"
#include "TestPaths.h"

using namespace cocos2d;

namespace {
// A record class that keeps its name field, so tests see which row built it.
class NamedRecord : public CCObject
{
public:
    explicit NamedRecord(const RecordRow& row) : m_strName(RecordField::readString(row, "name")) {}
    std::string m_strName;
};

// The record comes back holding the one reference that new gave it; the arena is left unused, so
// this record lives on the ordinary heap.
CCObject* newNamedRecord(const RecordRow& row, RecordArena*)
{
    return new NamedRecord(row);
}

std::string nameOf(CCObject* pRecord)
{
    // The cast gives null for a null pointer as well as for another class, so a failed lookup
    // shows up as a text mismatch instead of a crash.
    NamedRecord* pNamed = dynamic_cast<NamedRecord*>(pRecord);
    return pNamed ? pNamed->m_strName : "<not a NamedRecord>";
}

class TableLoadingTest : public ::testing::Test
{
protected:
    TableLoadingTest()
        : m_monsterClass("MonsterVo", &newNamedRecord), m_skillClass("SkillBaseVo", &newNamedRecord)
    {
        // Table paths such as data/PetConfig.json are resolved under this folder, so it has to be
        // set before a test loads anything.
        m_harness.setResourceRoot(std::string(GAME_TEST_DIR) + "/fixtures/tables/");
    }

    // Searches the log of the fixture's own harness for a part of a line, so a match may come from
    // any step since the last clear.
    bool logged(const std::string& strText) { return m_harness.captureLog().contains(strText); }

    // Members are built in this order and destroyed in reverse: m_data goes first, while the
    // record class registrations and the harness still stand. Keep m_data last.
    cocos2d::testing::Harness m_harness;
    ScopedRecordClass m_monsterClass;
    ScopedRecordClass m_skillClass;
    GameData m_data;
};

// The name of a NamedRecord, or of a plain row record.
std::string rowNameOf(CCObject* pRecord)
{
    // Tries the plain row first and leaves the rest to nameOf, which also covers null, so the same
    // expectations serve both kinds of record.
    DataRowRecord* pRow = dynamic_cast<DataRowRecord*>(pRecord);
    return pRow ? pRow->getStringField("name") : nameOf(pRecord);
}

// Rows become records of the registered class, or stay plain rows (read when asked for) without one:
// broken rows are said alike either way.
TEST_F(TableLoadingTest, BrokenRowsAreLoggedWithTableAndIdAndTheRestLoads)
{
    for (const bool bRecordClass : {true, false}) {
        SCOPED_TRACE(bRecordClass ? "record class" : "plain rows");
        // Each pass has a harness and a GameData of its own, so the lines logged by the first pass
        // cannot satisfy or spoil the checks of the second.
        cocos2d::testing::Harness harness;
        harness.setResourceRoot(std::string(GAME_TEST_DIR) + "/fixtures/tables/");
        // Takes the place of the fixture's MonsterVo creator for this pass; a null creator counts
        // as no registration, which the last check of the loop relies on.
        ScopedRecordClass noClass("MonsterVo", bRecordClass ? &newNamedRecord : nullptr);
        GameData data;
        ASSERT_TRUE(data.loadTable(MonsterConfig, "id"));

        EXPECT_EQ(rowNameOf(data.getRecordFromTableById(MonsterConfig, "7")), "Bramble Imp");
        EXPECT_EQ(rowNameOf(data.getRecordFromTableById(MonsterConfig, "-1")), "Placeholder");
        EXPECT_EQ(rowNameOf(data.getRecordFromTableById(MonsterConfig, 9)), "Cave Bat");
        // A record read once is the record every later lookup gives.
        EXPECT_EQ(data.getRecordFromTableById(MonsterConfig, 9), data.getRecordFromTableById(MonsterConfig, "9"));
        CCDictionary* pRecords = data.getTableDictionaryByName(MonsterConfig);
        ASSERT_NE(pRecords, nullptr);
        // The repeated id 7 adds no fourth record; it only leaves the "already contain" line
        // checked below.
        EXPECT_EQ(pRecords->count(), 3u);
        EXPECT_EQ(rowNameOf(pRecords->objectForKey("-1")), "Placeholder");

        const cocos2d::testing::LogCapture& log = harness.captureLog();
        EXPECT_TRUE(log.contains("MonsterConfig already contain value for key - 7")) << log.joined();
        EXPECT_TRUE(log.contains("Table MonsterConfig row 2 has no id"));
        // The second row without an id is counted in the first one's line.
        EXPECT_TRUE(log.contains("2 rows in all have no key and are skipped, rows 2, 3"));
        // A number wider than 32 bits is named as the file writes it, not as the real the reader keeps.
        EXPECT_TRUE(log.contains("Table MonsterConfig row 4: id = 4294967297 is not an integer"));
        // 4294967297 is 2^32 + 1, so cutting it to 32 bits would quietly turn the row into id 1.
        // The row has to be refused, and the message must not show the number with a decimal part.
        EXPECT_FALSE(log.contains("4294967297.0"));
        EXPECT_TRUE(log.contains("3 rows in all have a key that is no integer and are skipped, rows 4, 5, 6"));
        EXPECT_TRUE(log.contains("Table MonsterConfig row 8 is not an object"));
        EXPECT_EQ(log.contains("Table MonsterConfig: record class MonsterVo not registered"), !bRecordClass);
    }
}

TEST_F(TableLoadingTest, RecordsWalkInFileOrder)
{
    ASSERT_TRUE(m_data.loadTable(MonsterConfig, "id"));
    std::vector<std::string> keys;
    CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(m_data.getTableDictionaryByName(MonsterConfig), pElement)
    keys.push_back(pElement->getStrKey());
    // Sorting would put "-1" first, whether by number or by text, so this sequence can only come
    // from the order in which the rows were added.
    EXPECT_EQ(keys, (std::vector<std::string>{"7", "-1", "9"}));
}

TEST_F(TableLoadingTest, BadFilesAreLoggedAndLeaveTheirTableOut)
{
    // One table for each way a file can fail: it cannot be read, it does not parse, or it parses
    // to something other than an array.
    struct Case
    {
        const char* m_pszTable;
        const char* m_pszLogLine;
    };
    const Case cases[] = {
        {PetConfig, "read json file[data/PetConfig.json] error!"},
        {ItemConfig, "GetParseError data/ItemConfig.json"},
        {EquipConfig, "Table file data/EquipConfig.json is not a JSON array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_pszTable);
        EXPECT_FALSE(m_data.loadTable(c.m_pszTable, "id"));
        EXPECT_TRUE(logged(c.m_pszLogLine)) << m_harness.captureLog().joined();
        EXPECT_EQ(m_data.getRecordFromTableById(c.m_pszTable, "1"), nullptr);
        // The log is not cleared between cases, but each expected line names its own table, so one
        // case cannot pass on another's output.
        EXPECT_TRUE(logged(std::string("Table is not exist:") + c.m_pszTable));
    }
    EXPECT_EQ(m_data.getLoadedTableCount(), 0u);
}

TEST_F(TableLoadingTest, MissingIdsGiveNullWithTheDesignerMessage)
{
    // MapConfig loads successfully with no rows. An empty table counts as loaded, so a lookup in
    // it complains about the id and not about a missing table.
    ASSERT_TRUE(m_data.loadTable(MapConfig, "id"));
    ASSERT_TRUE(m_data.loadTable(MonsterConfig, "id"));
    struct Case
    {
        const char* m_pszTable;
        const char* m_pszId;
    };
    const Case cases[] = {{MapConfig, "1"}, {MonsterConfig, "8"}, {MonsterConfig, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.m_pszTable) + " / " + c.m_pszId);
        // Needed for the empty id: its expected text ends right after "id ", which the line for
        // MonsterConfig id 8 from the case before would also match.
        m_harness.captureLog().clear();
        EXPECT_EQ(m_data.getRecordFromTableById(c.m_pszTable, c.m_pszId), nullptr);
        EXPECT_TRUE(logged(std::string("the server sent a value the tables lack: table ") + c.m_pszTable +
                           ", id " + c.m_pszId));
    }
    ASSERT_NE(m_data.getTableDictionaryByName(MapConfig), nullptr);
    EXPECT_EQ(m_data.getTableDictionaryByName(MapConfig)->count(), 0u);
}

TEST_F(TableLoadingTest, KeyColumnOtherThanIdSkipsRowsWithoutIt)
{
    ASSERT_TRUE(m_data.loadTable(SkillConfig, "skillId"));
    EXPECT_EQ(m_data.getTableDictionaryByName(SkillConfig)->count(), 2u);
    EXPECT_EQ(nameOf(m_data.getRecordFromTableById(SkillConfig, "50003")), "Royal Roar");
    EXPECT_EQ(m_data.getRecordFromTableById(SkillConfig, "50002"), nullptr);
}

TEST_F(TableLoadingTest, ATableIsRegisteredOnce)
{
    ASSERT_TRUE(m_data.loadTable(MonsterConfig, "id"));
    CCDictionary* pFirst = m_data.getTableDictionaryByName(MonsterConfig);
    // The result is left unchecked; what matters is that the first dictionary stays in place, so
    // pointers already taken from it remain good.
    m_data.loadTable(MonsterConfig, "id");
    EXPECT_EQ(m_data.getTableDictionaryByName(MonsterConfig), pFirst);
    EXPECT_TRUE(logged("Table MonsterConfig is already loaded"));
}

// A table class of its own that also files every record by level * 100 + star.
class LevelStarTable : public DataTable
{
public:
    // The table is returned autoreleased, so a caller that wants to keep it beyond the pool's next
    // drain has to retain it.
    static DataTable* create(const char* pszTableName, const char* pszKeyColumn)
    {
        LevelStarTable* pTable = new LevelStarTable(pszTableName, pszKeyColumn);
        pTable->autorelease();
        return pTable;
    }
    LevelStarTable(const char* pszTableName, const char* pszKeyColumn) : DataTable(pszTableName, pszKeyColumn)
    {
    }

    void makeRecord(const RecordRow& row, int nId) override
    {
        m_rows.push_back(row.toValue());
        CCObject* pRecord = new NamedRecord(row);
        buildPrimaryIndex(pRecord, nId);
        // Gives up the reference from new. The index holds its own, so the record lives on with
        // the table.
        pRecord->release();
        // Level 2 with star 1 gives 2 * 100 + 1 = 201. Keys stay distinct only while star is below
        // 100, as level 1 with star 101 would give 201 too.
        m_byLevelStar[RecordField::readInt(row, "level") * 100 + RecordField::readInt(row, "star")] = nId;
    }

    std::vector<CSJson::Value> m_rows;
    std::map<int, int> m_byLevelStar;
};

TEST_F(TableLoadingTest, OwnTableClassIsCreatedWithItsColumnButLoadsByTheRegisteredOne)
{
    // The same guard registers a table class here, taking a table creator where the other tests
    // pass a record creator.
    ScopedRecordClass tableClass("EquipUpgradeTable", &LevelStarTable::create);
    m_data.registerTable(StarRuleConfig, "id");
    m_data.registerTable(MonsterConfig, "id");
    m_data.loadTablesData();

    LevelStarTable* pTable = dynamic_cast<LevelStarTable*>(m_data.getTableByName(StarRuleConfig));
    ASSERT_NE(pTable, nullptr);
    EXPECT_EQ(pTable->getKeyColumn(), "level");
    EXPECT_EQ(pTable->getDictionary()->count(), 3u);
    // Key 201 is level 2, star 1, and the number filed under it is the row's id, 3. Had the rows
    // been keyed by the table's own column, level, it would be 2.
    EXPECT_EQ(pTable->m_byLevelStar.at(201), 3);
    // MonsterConfig has no table class of its own, so this lookup gives null even though the table
    // is loaded.
    EXPECT_EQ(m_data.getTableByName(MonsterConfig), nullptr);
    EXPECT_TRUE(logged("StartLoadTable"));
    EXPECT_TRUE(logged("EndLoadTable"));
}

// A table put in place of a loaded one is what every lookup finds, a table class of its own included,
// until the first is put back; a name that is not loaded takes no table.
TEST_F(TableLoadingTest, AReplacedTableIsWhatLookupsFindUntilTheFirstIsPutBack)
{
    ScopedRecordClass tableClass("EquipUpgradeTable", &LevelStarTable::create);
    m_data.registerTable(StarRuleConfig, "id");
    m_data.registerTable(MonsterConfig, "id");
    m_data.loadTablesData();
    struct Case
    {
        const char* m_pszTable;
        bool m_bOwnClass;
    };
    for (const Case& c : {Case{StarRuleConfig, true}, Case{MonsterConfig, false}}) {
        SCOPED_TRACE(c.m_pszTable);
        CCDictionary* pFirstRows = m_data.getTableDictionaryByName(c.m_pszTable);
        DataTable* pFirstOwn = m_data.getTableByName(c.m_pszTable);
        ASSERT_NE(pFirstRows, nullptr);
        ASSERT_EQ(pFirstOwn != nullptr, c.m_bOwnClass);

        DataTable* pStandIn = c.m_bOwnClass ? LevelStarTable::create(c.m_pszTable, "level")
                                            : DataTable::create(c.m_pszTable, "id");
        CCObject* pRecord = new CCObject();
        ASSERT_TRUE(pStandIn->buildPrimaryIndex(pRecord, 4242));
        pRecord->release();
        // The table that was in place is handed back with a reference the caller must release. It
        // is a DataTable even for MonsterConfig, where getTableByName gives null.
        CCObject* pHeld = m_data.replaceTable(c.m_pszTable, pStandIn);
        DataTable* pHeldTable = dynamic_cast<DataTable*>(pHeld);
        ASSERT_NE(pHeldTable, nullptr);
        EXPECT_EQ(pHeldTable->getDictionary(), pFirstRows) << "the first table comes back";
        EXPECT_EQ(m_data.getTableDictionaryByName(c.m_pszTable), pStandIn->getDictionary());
        EXPECT_EQ(m_data.getRecordFromTableById(c.m_pszTable, 4242), pRecord);
        EXPECT_EQ(m_data.getTableByName(c.m_pszTable), c.m_bOwnClass ? pStandIn : nullptr);

        CCObject* pStandInBack = m_data.replaceTable(c.m_pszTable, pHeld);
        // Released only after the table is back in place; letting go earlier could destroy the
        // rows that pFirstRows points to.
        pHeld->release();
        EXPECT_EQ(pStandInBack, pStandIn);
        if (pStandInBack) pStandInBack->release();
        EXPECT_EQ(m_data.getTableDictionaryByName(c.m_pszTable), pFirstRows);
        EXPECT_EQ(m_data.getTableByName(c.m_pszTable), pFirstOwn);
    }

    DataTable* pStray = DataTable::create(PetConfig, "id");
    EXPECT_EQ(m_data.replaceTable(PetConfig, pStray), nullptr);
    EXPECT_EQ(m_data.getTableDictionaryByName(PetConfig), nullptr);
    // The single reference is the one from new, which the autorelease pool drops later; a count of
    // 2 would mean the refused table was retained.
    EXPECT_EQ(pStray->retainCount(), 1u) << "a table that went nowhere is not held";
    EXPECT_EQ(m_data.getLoadedTableCount(), 2u);
}

// Reads one column of each kind, so a test sees what a cell of another kind turns into.
class RaceRecord : public CCObject
{
public:
    explicit RaceRecord(const RecordRow& row)
        : m_strRace(RecordField::readString(row, "race")),
          m_nOrder(RecordField::readInt(row, "raceOrder")),
          m_bHidden(RecordField::readFlag(row, "hidden"))
    {
    }
    std::string m_strRace;
    int m_nOrder;
    bool m_bHidden;
};

CCObject* newRaceRecord(const RecordRow& row, RecordArena*)
{
    return new RaceRecord(row);
}

TEST_F(TableLoadingTest, CellsOfAnotherKindAreLoggedOncePerColumnAndReadAsTheirFallback)
{
    ScopedRecordClass raceClass("PetRaceVo", &newRaceRecord);
    ASSERT_TRUE(m_data.loadTable(PetRaceConfig, "id"));

    EXPECT_TRUE(logged("Table PetRaceConfig id 2: column race holds integer where text is read; read as \"\""))
        << m_harness.captureLog().joined();
    EXPECT_TRUE(logged("Table PetRaceConfig id 2: column raceOrder holds text where integer is read; read as 0"));
    EXPECT_TRUE(logged("Table PetRaceConfig id 3: column hidden holds integer where true or false is read; "
                       "read as false"));
    // Row 3 repeats the race and order mistakes, row 4 has an order beyond 32 bits: said once per column.
    EXPECT_EQ(m_harness.captureLog().count("column race "), 1);
    // The space that ends the searched text matters: without it, a search for "column race" would
    // count the raceOrder lines as well.
    EXPECT_EQ(m_harness.captureLog().count("column raceOrder "), 1);
    // A null cell is an empty cell, not a mistake of kind.
    EXPECT_FALSE(logged("holds null"));

    // Row 3's race and raceOrder mistakes got no line of their own, yet the cells must still read
    // as "" and 0: limiting the log must not change what is read.
    RaceRecord* pThird = dynamic_cast<RaceRecord*>(m_data.getRecordFromTableById(PetRaceConfig, 3));
    ASSERT_NE(pThird, nullptr);
    EXPECT_EQ(pThird->m_strRace, "");
    EXPECT_EQ(pThird->m_nOrder, 0);
    EXPECT_FALSE(pThird->m_bHidden);
    RaceRecord* pFirst = dynamic_cast<RaceRecord*>(m_data.getRecordFromTableById(PetRaceConfig, 1));
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->m_strRace, "Beast");
    EXPECT_EQ(pFirst->m_nOrder, 1);
}

TEST_F(TableLoadingTest, ABrokenFileOfARecordClassMakesNoRecordsAndLogsOnlyTheFault)
{
    // RaceRecord reads the race column as soon as it is built, so a record made from a row before
    // the fault could leave a line about that column.
    ScopedRecordClass raceClass("ConditionVo", &newRaceRecord);
    EXPECT_FALSE(m_data.loadTable(ConditionConfig, "id"));
    EXPECT_TRUE(logged("GetParseError data/ConditionConfig.json")) << m_harness.captureLog().joined();
    // The rows before the fault were read but never made records: no line on their cells.
    EXPECT_FALSE(logged("column race"));
    EXPECT_EQ(m_data.getLoadedTableCount(), 0u);
}

TEST_F(TableLoadingTest, KindMistakesOutsideATableLoadAreNotLogged)
{
    ScopedRecordClass raceClass("PetRaceVo", &newRaceRecord);
    // A real load runs first so that anything it noted about the current table would still be
    // around if it were not reset afterwards. Its own lines about bad cells are then cleared,
    // leaving only what the hand-made row causes.
    ASSERT_TRUE(m_data.loadTable(PetRaceConfig, "id"));
    m_harness.captureLog().clear();
    CSJson::Value row(CSJson::objectValue);
    row["race"] = 5;
    // The JSON value converts to a RecordRow on the way in. The cell of the wrong kind still falls
    // back to "", only without a line, as no table is being loaded.
    const RaceRecord built(row);
    EXPECT_EQ(built.m_strRace, "");
    EXPECT_TRUE(m_harness.captureLog().lines().empty()) << m_harness.captureLog().joined();
}

TEST_F(TableLoadingTest, AFileStartingWithAByteOrderMarkLoads)
{
    // Registered here: in a shuffled run no earlier test need have registered the game's record classes.
    ScopedRecordClass wordClass("MaskWordVo", +[](const RecordRow& row, RecordArena*) -> cocos2d::CCObject* {
        // The plus before the lambda turns it into a plain function pointer, the same form as
        // &newNamedRecord; that works only while the lambda captures nothing.
        return new MaskWordVo(row);
    });
    ASSERT_TRUE(m_data.loadTable(MaskWordConfig, "id"));
    // Finding row 1 with its word intact shows that the mark was skipped and the array after it
    // was read from its start.
    MaskWordVo* pWord = dynamic_cast<MaskWordVo*>(m_data.getRecordFromTableById(MaskWordConfig, 1));
    ASSERT_NE(pWord, nullptr);
    EXPECT_EQ(pWord->getWord(), "badword");
}

}  // namespace
