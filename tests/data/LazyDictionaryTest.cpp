/*
 * Checks that a DataTable gives the same answers before and after getDictionary() is first called.
 * The tests store records or row texts, look them up by id and by key text, ask for the dictionary
 * and look them up again. Most use records that carry their own key, so a misfiled or replaced
 * record gives itself away. The last test loads whole tables through GameData to see what happens
 * to rows that have no record class.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CCDictionary.h"
#include "CSJsonReader.h"
#include "GameData/DataRowRecord.h"
#include "GameData/DataTable.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "ScopedRecordClass.h"
#include "testing/Harness.h"
#include "TestPaths.h"

using namespace cocos2d;

namespace {

// A record that says which stored key it was made for.
class KeyedRecord : public CCObject
{
public:
    explicit KeyedRecord(const std::string& strKey) : m_strKey(strKey) {}
    std::string m_strKey;
};

std::string keyOf(CCObject* pRecord)
{
    KeyedRecord* pKeyed = dynamic_cast<KeyedRecord*>(pRecord);
    return pKeyed ? pKeyed->m_strKey : "<none>";
}

// Stores a KeyedRecord under each key in turn; a repeated key's record says "again".
void storeAll(DataTable* pTable, const std::vector<std::string>& keys)
{
    for (const std::string& key : keys) {
        CCObject* pRecord = new KeyedRecord(key);
        // A refused record is renamed while this function still holds its own reference. If the
        // table had wrongly let it replace the first one, lookups would return "again".
        if (!pTable->storeByKeyText(pRecord, key.c_str()))
            static_cast<KeyedRecord*>(pRecord)->m_strKey = "again";
        // Gives up the reference from new; an accepted record lives on only through the table's
        // own.
        pRecord->release();
    }
}

std::vector<std::string> dictionaryKeys(CCDictionary* pRecords)
{
    std::vector<std::string> keys;
    CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(pRecords, pElement)
    {
        // The element's key must match the record stored under it, which also catches a repeated
        // record that got in as "again".
        EXPECT_EQ(keyOf(pElement->getObject()), pElement->getStrKey());
        keys.push_back(pElement->getStrKey());
    }
    return keys;
}

struct KeyRun
{
    const char* m_pszName;
    std::vector<std::string> m_keys;
    // The dictionary's keys in order: each key where it first came.
    std::vector<std::string> m_expected;
};

// Keys are compared as text: "07" and "-0" would read as the numbers 7 and 0, yet each is an entry
// of its own beside "7". 2147483648 is one more than a 32-bit int can hold, so it cannot be
// treated as an id either.
const KeyRun kRuns[] = {
    {"ascending ids", {"1", "2", "5", "9"}, {"1", "2", "5", "9"}},
    {"ids out of order and repeated", {"5", "1", "9", "1", "3", "5"}, {"5", "1", "9", "3"}},
    {"negative and zero", {"0", "-3", "4", "-3"}, {"0", "-3", "4"}},
    {"a text key between ids", {"2", "1", "x", "3", "2", "x"}, {"2", "1", "x", "3"}},
    {"spellings that are not ids", {"7", "07", "-0", "2147483648", "07"}, {"7", "07", "-0", "2147483648"}},
};

// Every key of a run is found as its first record both before and after the dictionary is built, and
// the dictionary holds the first record of each key in the order they came.
TEST(LazyDictionaryTest, DictionaryAndLookupsMatchTheRowsInOrderWithTheFirstOfEachKey)
{
    for (const KeyRun& run : kRuns) {
        SCOPED_TRACE(run.m_pszName);
        cocos2d::testing::Harness harness;
        DataTable* pTable = DataTable::create("PetConfig", "id");
        storeAll(pTable, run.m_keys);
        // These lookups have to come before getDictionary(), or the state without a dictionary
        // would go untested. No run contains "8", which makes it the missing key both times.
        for (const std::string& key : run.m_expected)
            EXPECT_EQ(keyOf(pTable->_indexRecordForKey(key.c_str())), key);
        EXPECT_EQ(pTable->_indexRecordForKey("8"), nullptr);

        EXPECT_EQ(dictionaryKeys(pTable->getDictionary()), run.m_expected);
        EXPECT_EQ(pTable->getDictionary()->count(), run.m_expected.size());
        for (const std::string& key : run.m_expected)
            EXPECT_EQ(keyOf(pTable->_indexRecordForKey(key.c_str())), key);
        EXPECT_EQ(pTable->_indexRecordForKey("8"), nullptr);
    }
}

TEST(LazyDictionaryTest, IdLookupsAnswerWithoutTheDictionaryAndAfterIt)
{
    cocos2d::testing::Harness harness;
    DataTable* pTable = DataTable::create("PetConfig", "id");
    storeAll(pTable, {"40", "-2", "17"});
    EXPECT_EQ(keyOf(pTable->recordForId(-2)), "-2");
    EXPECT_EQ(pTable->recordForId(18), nullptr);
    // "40" is stored, but "040" is different text and must not find it. Empty and null keys simply
    // find nothing.
    EXPECT_EQ(pTable->_indexRecordForKey("040"), nullptr);
    EXPECT_EQ(pTable->_indexRecordForKey(""), nullptr);
    EXPECT_EQ(pTable->_indexRecordForKey(nullptr), nullptr);
    // Called only for its effect: from here on the lookups have to work with the dictionary in
    // place.
    pTable->getDictionary();
    EXPECT_EQ(keyOf(pTable->recordForId(17)), "17");
    EXPECT_EQ(keyOf(pTable->recordForId(40)), "40");
    EXPECT_EQ(pTable->recordForId(18), nullptr);
}

// Once handed out, the dictionary is the table: what is removed or added there is what lookups and
// later rows see.
TEST(LazyDictionaryTest, ChangesMadeThroughTheDictionaryAreWhatTheTableHolds)
{
    cocos2d::testing::Harness harness;
    DataTable* pTable = DataTable::create("PetConfig", "id");
    storeAll(pTable, {"1", "2", "3"});
    CCDictionary* pRecords = pTable->getDictionary();
    pRecords->removeObjectForKey("2");
    KeyedRecord* pOutside = new KeyedRecord("9");
    pRecords->setObject(pOutside, "9");
    // The dictionary took its own reference in setObject, so the pointer stays valid for the
    // comparisons below.
    pOutside->release();

    EXPECT_EQ(pTable->recordForId(2), nullptr);
    EXPECT_EQ(pTable->_indexRecordForKey("9"), pOutside);
    EXPECT_EQ(pTable->recordForId(9), pOutside);
    // "2" was removed and is free again, "9" is held by the outside record and is refused, and "4"
    // is new. The returning "2" goes to the end rather than to its old place, which gives the
    // order 1, 3, 9, 2, 4.
    storeAll(pTable, {"2", "9", "4"});
    EXPECT_EQ(keyOf(pTable->recordForId(2)), "2");
    EXPECT_EQ(pTable->recordForId(9), pOutside);
    EXPECT_TRUE(harness.captureLog().contains("PetConfig already contain value for key - 9"));
    EXPECT_EQ(dictionaryKeys(pTable->getDictionary()), (std::vector<std::string>{"1", "3", "9", "2", "4"}));
}

// A row kept as text is read into a plain row record when first asked for, once; a held id is refused
// as any other record's would be, and the dictionary reads every row still waiting.
TEST(LazyDictionaryTest, ARowKeptAsTextIsReadWhenAskedForAndKeepsItsFields)
{
    cocos2d::testing::Harness harness;
    DataTable* pTable = DataTable::create("PetConfig", "id");
    const std::string text = "[{\"id\": 4, \"name\": \"Ember Fox\"}, {\"id\": 4, \"name\": \"late\"}, "
                             "{\"id\": 2, \"name\": \"Moss Toad\"}]";
    CCFileText kept;
    // One extra byte holds the closing zero, which size does not count.
    kept.bytes.reset(new char[text.size() + 1]);
    std::copy(text.c_str(), text.c_str() + text.size() + 1, kept.bytes.get());
    kept.size = text.size();
    // The text has to be handed over before any row is added, because rows are given as positions
    // in it.
    pTable->keepRowTexts(std::move(kept));
    // The arguments are id, start and length. The first row starts at 1, just after the bracket,
    // and is 30 characters long; a comma and a space follow it, so the next starts at 33.
    EXPECT_TRUE(pTable->addRowText(4, 1, 30));
    EXPECT_FALSE(pTable->addRowText(4, 33, 25));
    EXPECT_TRUE(harness.captureLog().contains("PetConfig already contain value for key - 4"));
    EXPECT_TRUE(pTable->addRowText(2, 60, 30));

    DataRowRecord* pRecord = dynamic_cast<DataRowRecord*>(pTable->recordForId(4));
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->getStringField("name"), "Ember Fox");
    // The same pointer as before shows that the row was not read a second time.
    EXPECT_EQ(pTable->_indexRecordForKey("4"), pRecord);
    EXPECT_EQ(pTable->recordForId(3), nullptr);

    CCDictionary* pRecords = pTable->getDictionary();
    EXPECT_EQ(pRecords->objectForKey("4"), pRecord);
    // Id 2 has not been asked for until now, so building the dictionary is what turned its text
    // into a record.
    DataRowRecord* pSecond = dynamic_cast<DataRowRecord*>(pRecords->objectForKey("2"));
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pSecond->getIntField("id"), 2);
    EXPECT_EQ(pSecond->getStringField("name"), "Moss Toad");
}

TEST(LazyDictionaryTest, AFullLoadNamesEveryTableWithoutARecordClassInOneLine)
{
    cocos2d::testing::Harness harness;
    harness.setResourceRoot(std::string(GAME_TEST_DIR) + "/fixtures/tables/");
    // A null creator leaves the table without a record class for as long as this object lives.
    ScopedRecordClass noMonster("MonsterVo", static_cast<DataRecordFactory::RecordCreator>(nullptr));
    ScopedRecordClass noMap("MapVo", static_cast<DataRecordFactory::RecordCreator>(nullptr));
    GameData data;
    data.registerTable(MonsterConfig, "id");
    data.registerTable(MapConfig, "id");
    data.loadTablesData();

    // Both tables share one line, MapConfig first although MonsterConfig was registered first. The
    // check after it makes sure there is no separate line for the table as well.
    EXPECT_TRUE(
        harness.captureLog().contains("Record classes not registered, rows kept as plain rows: MapConfig "
                                      "(MapVo) MonsterConfig (MonsterVo)"))
        << harness.captureLog().joined();
    EXPECT_FALSE(harness.captureLog().contains("Table MonsterConfig: record class"));
    // The row is still loaded and its fields can be read by name, only as a plain row record
    // instead of a MonsterVo.
    DataRowRecord* pRecord = dynamic_cast<DataRowRecord*>(data.getRecordFromTableById(MonsterConfig, 9));
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->getStringField("name"), "Cave Bat");
}

}  // namespace
