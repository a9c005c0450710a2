/*
 * Checks the path from a table name to a record: the catalogue gives the name of the table's
 * record class, and the factory runs the creator registered under that name. Registrations are
 * static state shared by the tests, so a test that depends on one first sets it through
 * ScopedRecordClass. Small local classes serve as records, and dynamic_cast tells which was built.
 * The last test checks the catalogue itself.
 */
#include <gtest/gtest.h>

#include "GameData/DataCatalogue.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/DataRowRecord.h"
#include "GameData/TableNames.h"
#include "ScopedRecordClass.h"
#include "testing/Harness.h"

using namespace cocos2d;

namespace {
class TaskRecord : public CCObject
{
public:
    explicit TaskRecord(const RecordRow&) {}
};

// The arena is left unused: the record comes from plain new, so builds may pass null for it.
CCObject* newTaskRecord(const RecordRow& row, RecordArena*)
{
    return new TaskRecord(row);
}

// Differs from TaskRecord in type alone, which is enough to show a creator registered under the
// wrong name.
class MailRecord : public CCObject
{
public:
    explicit MailRecord(const RecordRow&) {}
};

struct SkillTable
{
    static DataTable* create(const char*, const char*) { return nullptr; }
};

CSJson::Value rowWithId(int nId)
{
    CSJson::Value row(CSJson::objectValue);
    row["id"] = nId;
    return row;
}

// Whether the creator builds a Record from a row.
template <class Record>
bool builds(DataRecordFactory::RecordCreator creator)
{
    if (!creator) return false;
    CCObject* pRecord = creator(rowWithId(1), nullptr);
    // Asked before the release, which may destroy the record.
    const bool bBuilt = dynamic_cast<Record*>(pRecord) != nullptr;
    pRecord->release();
    return bBuilt;
}

TEST(RecordFactoryTest, TablesSharingARecordClassBuildTheSameClass)
{
    cocos2d::testing::Harness harness;
    ScopedRecordClass taskClass("TaskConfig", &newTaskRecord);
    for (const char* pszTable :
         {MissionConfig, DailyTask, LevelGiftConfig, WeekLoginTaskConfig, LoopTaskConfig}) {
        SCOPED_TRACE(pszTable);
        // A null result fails the cast as well, so this covers both no record and a record of
        // another class.
        EXPECT_NE(dynamic_cast<TaskRecord*>(DataRecordFactory::create(pszTable, rowWithId(1))), nullptr);
    }
}

TEST(RecordFactoryTest, ClassListsRegisterEachClassUnderItsOwnName)
{
    cocos2d::testing::Harness harness;
    // The names start with null creators, so what is found below must come from the two lists.
    ScopedRecordClass taskClass("TaskRecord", DataRecordFactory::RecordCreator(nullptr));
    ScopedRecordClass mailClass("MailRecord", DataRecordFactory::RecordCreator(nullptr));
    ScopedRecordClass skillTable("SkillTable", DataRecordFactory::TableCreator(nullptr));
    DATA_RECORD_CLASSES(TaskRecord, MailRecord);
    DATA_TABLE_CLASSES(SkillTable);

    EXPECT_TRUE(builds<TaskRecord>(DataRecordFactory::getRecordCreator("TaskRecord")));
    EXPECT_TRUE(builds<MailRecord>(DataRecordFactory::getRecordCreator("MailRecord")));
    EXPECT_EQ(DataRecordFactory::getTableCreator("SkillTable"), &SkillTable::create);
    EXPECT_EQ(DataRecordFactory::getRecordCreator("TaskRecord, MailRecord"), nullptr);
}

TEST(RecordFactoryTest, ClassListsReplaceEarlierCreatorsAndIgnoreBlanks)
{
    cocos2d::testing::Harness harness;
    ScopedRecordClass taskClass("TaskRecord", &newTaskRecord);
    ScopedRecordClass mailClass("MailRecord", DataRecordFactory::RecordCreator(nullptr));
    DataRecordFactory::registerRecordClasses<MailRecord, TaskRecord>("  TaskRecord ,MailRecord  ");

    // The list's order pairs names and classes: the earlier creator of "TaskRecord" is replaced.
    EXPECT_TRUE(builds<MailRecord>(DataRecordFactory::getRecordCreator("TaskRecord")));
    EXPECT_TRUE(builds<TaskRecord>(DataRecordFactory::getRecordCreator("MailRecord")));
    // The blanks are cut off before a name is stored, so the padded spelling is unknown.
    EXPECT_FALSE(DataRecordFactory::isRecordClassRegistered("  TaskRecord "));
}

TEST(RecordFactoryTest, NamesOutsideTheCatalogueGiveNull)
{
    cocos2d::testing::Harness harness;
    for (const char* pszTable :
         {EvilMstHurtRankRewardConfig, EvilMstLevelRankRewardConfig, "", "monsterconfig"}) {
        SCOPED_TRACE(pszTable);
        EXPECT_EQ(DataRecordFactory::create(pszTable, rowWithId(1)), nullptr);
    }
}

TEST(RecordFactoryTest, UnregisteredRecordClassKeepsTheRow)
{
    cocos2d::testing::Harness harness;
    // DailyTask's record class is TaskConfig; with its creator null, the factory falls back to a
    // DataRowRecord.
    ScopedRecordClass noClass("TaskConfig", DataRecordFactory::RecordCreator(nullptr));
    DataRowRecord* pRecord =
        dynamic_cast<DataRowRecord*>(DataRecordFactory::create(DailyTask, rowWithId(81001)));
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->getIntField("id"), 81001);
    // The id is held as a number, and a string read of it gives empty text, not "81001".
    EXPECT_EQ(pRecord->getStringField("id"), "");
}

TEST(RecordFactoryTest, CatalogueHasEveryTableOnceInLoadOrder)
{
    ASSERT_EQ(DataCatalogue::count(), 93u);
    int nOwnClassTables = 0;
    for (std::size_t i = 0; i < DataCatalogue::count(); ++i) {
        const DataTableInfo& info = DataCatalogue::at(i);
        if (i > 0) {
            // Strictly ascending neighbours rule out a repeated name anywhere. One side is a
            // std::string, so the texts are compared and not the pointers.
            EXPECT_LT(std::string(DataCatalogue::at(i - 1).m_pszName), info.m_pszName);
        }
        EXPECT_EQ(DataCatalogue::find(info.m_pszName), &info);
        if (*info.m_pszTableClass) ++nOwnClassTables;
    }
    EXPECT_EQ(nOwnClassTables, 24);
    EXPECT_STREQ(DataCatalogue::find(SkillConfig)->m_pszKeyColumn, "skillId");
    EXPECT_STREQ(DataCatalogue::find(StarRuleConfig)->m_pszTableClassKeyColumn, "level");
    EXPECT_STREQ(DataCatalogue::find(StarRuleConfig)->m_pszKeyColumn, "id");
    EXPECT_STREQ(ChargeDataConfig, "ChargeConfig");
}

}  // namespace
