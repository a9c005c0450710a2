/*
 * Checks that guide records read their fields strictly from JSON rows and that the loaded game
 * tables hand out records of the right type. Two table-driven tests build a record straight from a
 * row's text and compare its getters with the expected values. The last test goes the whole way
 * instead: it loads the real tables through a harness, then looks rows up by text key.
 */
#include "GameGuider/GuideModel.h"

#include "Common/Singleton.h"
#include "GameData/GameData.h"
#include "GameData/RecordRow.h"
#include "GameData/TableNames.h"
#include "support/TablesOnce.h"
#include "testing/Harness.h"
#include "support/JsonRow.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A row's JSON text with the values its record must return; 0 and the empty text stand for a field
// that is absent or holds another kind of value.
struct ConfigCase
{
    const char* pszRow;
    int nId;
    const char* pszDialogue;
    const char* pszImage;
    const char* pszName;
};

TEST(GuideModelTest, DialogueRowsReadEachFieldOfItsOwnKindOnly)
{
    // Nothing is converted: the text "6" and the fraction 7.5 both read as id 0, not as 6 or 7.
    // Key names must match in case, so "Dialogue" leaves the dialogue empty.
    const ConfigCase cases[] = {
        {R"({"id": 3, "dialogue": "Hello", "npcImage": "npc01_happy", "name": "Elder"})", 3, "Hello", "npc01_happy",
         "Elder"},
        {R"({"id": 4, "dialogue": "No picture", "name": "Elder"})", 4, "No picture", "", "Elder"},
        {R"({"id": 5, "dialogue": "x", "npcImage": 12, "name": "Elder"})", 5, "x", "", "Elder"},
        {R"({"id": "6", "dialogue": "x", "npcImage": "npc02", "name": "Elder"})", 0, "x", "npc02", "Elder"},
        {R"({"id": 7.5, "dialogue": null, "npcImage": "npc03", "name": 1})", 0, "", "npc03", ""},
        {R"({"id": 8, "Dialogue": "y", "NAME": "z", "npcimage": "w", "extra": [1], "areaState": 4})", 8, "", "", ""},
        // Longer than a short string holds, other scripts, escapes, and an empty text.
        {R"({"id": 9, "dialogue": "\u4f60\u597d, traveller: the \"old road\" runs long\nand dark", "npcImage": "",
             "name": "Elder of the \u00e9t\u00e9 valley"})",
         9, "\xE4\xBD\xA0\xE5\xA5\xBD, traveller: the \"old road\" runs long\nand dark", "",
         "Elder of the \xC3\xA9t\xC3\xA9 valley"},
    };
    for (const ConfigCase& row : cases) {
        SCOPED_TRACE(row.pszRow);
        GuideConfigVo record{RecordRow(jsonRow(row.pszRow))};
        EXPECT_EQ(record.getId(), row.nId);
        EXPECT_EQ(record.getDialogue(), row.pszDialogue);
        EXPECT_EQ(record.getImage(), row.pszImage);
        EXPECT_EQ(record.getName(), row.pszName);
        // One case carries "areaState": 4, and the getter must still return 0.
        EXPECT_EQ(record.getAreaState(), 0) << "not filled from rows";
    }
}

struct GroupCase
{
    const char* pszRow;
    int nId;
    int nGroup;
    const char* pszBegin;
    const char* pszEnd;
};

TEST(GuideModelTest, StepRowsReadEachFieldOfItsOwnKindOnly)
{
    // The row with "11" and "2" as texts gives 0 for both numbers, and its "BeginDesc" is not
    // taken for beginDesc.
    const GroupCase cases[] = {
        {R"({"id": 9, "group": 2, "beginDesc": "guide_9", "endDesc": "guide_9_end"})", 9, 2, "guide_9", "guide_9_end"},
        {R"({"id": 10, "group": 2, "beginDesc": 10, "endDesc": "e"})", 10, 2, "", "e"},
        {R"({"id": "11", "group": "2", "BeginDesc": "b", "extra": "x"})", 0, 0, "", ""},
        {R"({"id": 12, "group": 3, "beginDesc": "", "endDesc": "guide_step_twelve_\u00e9_completed"})", 12, 3, "",
         "guide_step_twelve_\xC3\xA9_completed"},
    };
    for (const GroupCase& row : cases) {
        SCOPED_TRACE(row.pszRow);
        GuideGroupVo record{RecordRow(jsonRow(row.pszRow))};
        EXPECT_EQ(record.getId(), row.nId);
        EXPECT_EQ(record.getGroup(), row.nGroup);
        EXPECT_EQ(record.getBeginDesc(), row.pszBegin);
        EXPECT_EQ(record.getEndDesc(), row.pszEnd);
    }
}

TEST(GuideModelTest, TheRegistryMakesTheGuideRecordsAndTable)
{
    cocos2d::testing::Harness harness;
    GameModuleData* pData = loadTablesOnce(harness, GAME_RESOURCE_ROOT);
    // The cast yields null both for a missing row and for a record of another type, so the
    // assertion below covers the two.
    GuideConfigVo* pDialogue = dynamic_cast<GuideConfigVo*>(pData->getRecordFromTableById(GuideConfig, "21"));
    ASSERT_NE(pDialogue, nullptr);
    EXPECT_EQ(pDialogue->getId(), 21);
    EXPECT_FALSE(pDialogue->getDialogue().empty());

    ASSERT_NE(GuideGroupTable::sharedTable(), nullptr);
    GuideGroupVo* pStep = GuideGroupTable::indexRecordForKey("79");
    ASSERT_NE(pStep, nullptr);
    EXPECT_EQ(pStep->getBeginDesc(), "79");
    // An unknown key and a null key are both answered with null, so a caller must test the result
    // before using it.
    EXPECT_EQ(GuideGroupTable::indexRecordForKey("80"), nullptr);
    EXPECT_EQ(GuideGroupTable::indexRecordForKey(nullptr), nullptr);
}

}  // namespace
