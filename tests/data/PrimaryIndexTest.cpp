/*
 * Checks that a DataTable keeps one record per key text: the record first held under a key stays,
 * and a later one is refused and logged. The first test feeds whole runs of keys through
 * storeByKeyText and compares the log, the number accepted and the dictionary's count. The second
 * writes to the dictionary directly, then goes through buildPrimaryIndex with number keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCDictionary.h"
#include "GameData/DataTable.h"
#include "testing/Harness.h"

using namespace cocos2d;

namespace {

struct IndexedKeyRun
{
    const char* m_pszName;
    std::vector<std::string> m_keys;
    // Keys logged as already held, in order.
    std::vector<std::string> m_repeated;
};

// Ids usually come in ascending order and skip the lookup; every other order and spelling must still
// catch a key that is already held.
TEST(PrimaryIndexTest, EveryKeyAlreadyHeldIsRefusedWhateverTheOrder)
{
    const IndexedKeyRun runs[] = {
        {"ascending, then an earlier id", {"1", "2", "3", "2"}, {"2"}},
        {"ascending, then the last id again", {"1", "2", "2"}, {"2"}},
        {"descending", {"3", "2", "1", "3", "1"}, {"3", "1"}},
        {"spellings of one number are different keys",
         {"7", "07", "+7", "07", "-0", "0", "-0"},
         {"07", "-0"}},
        {"negative ids", {"-5", "-1", "-5"}, {"-5"}},
        {"texts and numbers", {"a", "1", "a", "b", "1"}, {"a", "1"}},
        {"beyond int", {"2147483647", "2147483648", "2147483648"}, {"2147483648"}},
    };
    for (const IndexedKeyRun& run : runs) {
        SCOPED_TRACE(run.m_pszName);
        cocos2d::testing::Harness harness;
        DataTable* pTable = DataTable::create("PetConfig", "id");
        std::size_t stored = 0;
        for (const std::string& key : run.m_keys) {
            // The record starts with one reference, the test's own; once that is released below, a
            // stored record lives on by the table's hold alone.
            CCObject* pRecord = new CCObject();
            stored += pTable->storeByKeyText(pRecord, key.c_str()) ? 1 : 0;
            pRecord->release();
        }
        std::vector<std::string> repeated;
        for (const std::string& line : harness.captureLog().lines()) {
            const std::string prefix = "PetConfig already contain value for key - ";
            if (line.compare(0, prefix.size(), prefix) == 0) repeated.push_back(line.substr(prefix.size()));
        }
        EXPECT_EQ(repeated, run.m_repeated);
        // In the first run four keys with one repeat leave 3 stored, and the dictionary must
        // agree, so a refusal neither adds nor drops an entry.
        EXPECT_EQ(stored, run.m_keys.size() - run.m_repeated.size());
        EXPECT_EQ(pTable->getDictionary()->count(), stored);
    }
}

TEST(PrimaryIndexTest, AKeyStoredBehindTheTablesBackIsStillFound)
{
    cocos2d::testing::Harness harness;
    DataTable* pTable = DataTable::create("PetConfig", "id");
    CCObject* pFirst = new CCObject();
    EXPECT_TRUE(pTable->buildPrimaryIndex(pFirst, 1));
    CCObject* pOutside = new CCObject();
    // 9 is above the last id, 1, so ascending order alone would pass it as new; a look in the
    // dictionary is needed to see that it is taken.
    pTable->getDictionary()->setObject(pOutside, "9");
    CCObject* pLater = new CCObject();
    EXPECT_FALSE(pTable->buildPrimaryIndex(pLater, 9));
    EXPECT_EQ(pTable->_indexRecordForKey("9"), pOutside);
    EXPECT_TRUE(harness.captureLog().contains("PetConfig already contain value for key - 9"));
    pFirst->release();
    pOutside->release();
    pLater->release();
}

}  // namespace
