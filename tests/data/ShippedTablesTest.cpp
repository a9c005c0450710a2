#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "CSJsonReader.h"
#include "GameData/CommonModel.h"
#include "GameData/DataCatalogue.h"
#include "GameData/DataRowRecord.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameLuaExport/FormulaModel.h"
#include "GameRoot/GameDataSetup.h"
#include "testing/Harness.h"
#include "TestPaths.h"

using namespace cocos2d;

namespace {
// The record class of a record; one a table made in its arena is that class wrapped in ArenaRecord<>.
std::string recordClassName(CCObject* pObject)
{
    int nStatus = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(*pObject).name(), nullptr, nullptr, &nStatus), std::free);
    std::string strName = nStatus == 0 ? demangled.get() : typeid(*pObject).name();
    const std::string strArena = "ArenaRecord<";
    if (strName.compare(0, strArena.size(), strArena) == 0 && strName.back() == '>')
        strName = strName.substr(strArena.size(), strName.size() - strArena.size() - 1);
    return strName;
}

CSJson::Value readShippedTable(const std::string& strName)
{
    std::string contents;
    CSJson::Value document;
    if (CCFileUtils::sharedFileUtils()->getFileContents("data/" + strName + ".json", contents))
        CSJson::Reader().parse(contents, document, false);
    return document;
}

class ShippedTablesTest : public ::testing::Test
{
protected:
    ShippedTablesTest()
    {
        m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
        registerAndLoadTables(m_data);
    }

    cocos2d::testing::Harness m_harness;
    GameModuleData m_data;
};

// Walks every catalogue table: it loads without a data error, every row of the file becomes a record,
// and where the record class is registered every record is of that class.
TEST_F(ShippedTablesTest, EveryCatalogueTableLoadsWithItsRecordClass)
{
    EXPECT_EQ(m_data.getLoadedTableCount(), 93u);
    for (const char* pszError : {"read json file", "GetParseError", "not a JSON array", "already contain",
                                 "is not an integer", "is not an object", "has no record class"}) {
        EXPECT_FALSE(m_harness.captureLog().contains(pszError)) << m_harness.captureLog().joined();
    }
    for (std::size_t i = 0; i < DataCatalogue::count(); ++i) {
        const DataTableInfo& info = DataCatalogue::at(i);
        SCOPED_TRACE(info.m_pszName);
        const CSJson::Value rows = readShippedTable(info.m_pszName);
        CCDictionary* pRecords = m_data.getTableDictionaryByName(info.m_pszName);
        ASSERT_NE(pRecords, nullptr);
        EXPECT_GT(rows.size(), 0u);
        EXPECT_EQ(pRecords->count(), rows.size());

        const bool bRegistered = DataRecordFactory::isRecordClassRegistered(info.m_pszRecordClass);
        for (CSJson::Value::ArrayIndex r = 0; r < rows.size(); ++r) {
            CCObject* pRecord =
                m_data.getRecordFromTableById(info.m_pszName, rows[r][info.m_pszKeyColumn].asInt());
            ASSERT_NE(pRecord, nullptr);
            if (bRegistered && !*info.m_pszTableClass) {
                EXPECT_EQ(recordClassName(pRecord), info.m_pszRecordClass);
            }
            if (!bRegistered && !*info.m_pszTableClass) {
                EXPECT_NE(dynamic_cast<DataRowRecord*>(pRecord), nullptr);
            }
        }
    }
}

TEST_F(ShippedTablesTest, OwnClassTablesAreFoundOnlyWhenTheirClassIsRegistered)
{
    for (std::size_t i = 0; i < DataCatalogue::count(); ++i) {
        const DataTableInfo& info = DataCatalogue::at(i);
        SCOPED_TRACE(info.m_pszName);
        const bool bExpected =
            *info.m_pszTableClass && DataRecordFactory::getTableCreator(info.m_pszTableClass);
        EXPECT_EQ(m_data.getTableByName(info.m_pszName) != nullptr, bExpected);
    }
}

TEST_F(ShippedTablesTest, LookupsReturnTheRightRecord)
{
    FormulaVo* pFormula = dynamic_cast<FormulaVo*>(m_data.getRecordFromTableById(FormulaConfig, 10014));
    ASSERT_NE(pFormula, nullptr);
    EXPECT_EQ(pFormula->getid(), 10014);
    EXPECT_NE(pFormula->getExpression().find("n10"), std::string::npos);

    AttributeDescription* pCritical =
        dynamic_cast<AttributeDescription*>(m_data.getRecordFromTableById(AttrDescription, 3006));
    ASSERT_NE(pCritical, nullptr);
    EXPECT_EQ(pCritical->getDescription(), "Critical");

    EXPECT_EQ(m_data.getRecordFromTableById(FormulaConfig, 99999), nullptr);
    EXPECT_TRUE(
        m_harness.captureLog().contains("the server sent a value the tables lack: table FormulaConfig, id 99999"));
    EXPECT_EQ(m_data.getRecordFromTableById(EvilMstHurtRankRewardConfig, 1), nullptr);
    EXPECT_TRUE(m_harness.captureLog().contains("Table is not exist:EvilMstHurtRankRewardConfig"));
}

// The loading screen shows a random tip of ids 4000 to 4999: a reply to a request there (a module's
// result code) told the player "Not enough crystals." while a scene loaded. A hint's code is its own id,
// which no reply carries: one coded "0_0" popped up over the chat as the answer to every line sent, a
// reply's success falling back to the common module's code.
TEST_F(ShippedTablesTest, LoadingScreenTipsAreHintsAndNoRequestsReplies)
{
    const CSJson::Value rows = readShippedTable(TipConfig);
    int nLoadingTips = 0;
    for (CSJson::Value::ArrayIndex r = 0; r < rows.size(); ++r) {
        const int nId = rows[r]["id"].asInt();
        if (nId < 4000 || nId >= 5000) continue;
        ++nLoadingTips;
        const std::string strCode = rows[r]["code"].asString();
        EXPECT_EQ(strCode, "0_" + std::to_string(nId)) << strCode << " \"" << rows[r]["tips"].asString() << "\"";
    }
    EXPECT_GT(nLoadingTips, 0);
}

}  // namespace
