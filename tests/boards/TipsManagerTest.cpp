/*
 * Checks how result codes become messages: finding the tip's row, filling its placeholders,
 * choosing its colour and showing it. The manager looks up a row from module, code and value and
 * passes text and colour to the UI controller's tip node, where the tests read them back as
 * "text|r,g,b". Two paths are compared throughout: the result-code path, which falls back to
 * module 0, and the placeholder path, which does not and has its own colours. The rows come from a
 * small fixture table, so the expected texts are fixed.
 */
#include "BoardTestSupport.h"

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameData/GameData.h"
#include "GameData/TipVo.h"
#include "support/GameWorld.h"
#include "GameUI/FrameTips/TipNode.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "testing/Harness.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

USING_NS_CC;

namespace {

// The expected colours. Tan is the first entry, used for an index out of the table; the two greens
// differ slightly because each path has its own colour table.
const ccColor3B kTan = {237, 205, 164};
const ccColor3B kGreen = {169, 255, 0};
const ccColor3B kRegexGreen = {169, 252, 3};
const ccColor3B kRed = {229, 46, 46};

std::string colourText(const ccColor3B& color)
{
    // The channels are bytes, which std::to_string takes as int, so they print as numbers and not
    // as characters.
    return std::to_string(color.r) + "," + std::to_string(color.g) + "," + std::to_string(color.b);
}

// A fresh table registry holding only the fixture's tips, and a manager made from it.
class TipsManagerTest : public ::testing::Test
{
protected:
    TipsManagerTest()
    {
        // The tables must be loaded before the manager's first instance() call, since it files the
        // tip records once, when it is made.
        testsupport::loadWorldTables(
            m_harness, testsupport::TablesSource{std::string(GAME_TEST_DIR) + "/fixtures/tips/", "", {{"TipConfig", "id"}}});
        m_tips = Singleton<TipsManager>::instance();
        m_node = Singleton<UIController>::instance()->getTipNode();
    }

    void TearDown() override
    {
        m_harness.drainPool();
    }

    // "text|r,g,b" of every label the tip shows, or "" when it is hidden.
    std::string shownTip()
    {
        if (!m_node->isVisible()) return "";
        std::string strShown;
        CCObject* pObject = nullptr;
        CCARRAY_FOREACH(m_node->getTipContent()->getChildren(), pObject)
        {
            CCLabelTTF* pLabel = dynamic_cast<CCLabelTTF*>(pObject);
            // Children that are not labels are skipped, so only texts reach the result.
            if (!pLabel) continue;
            if (!strShown.empty()) strShown += " + ";
            strShown += std::string(pLabel->getString()) + "|" + colourText(pLabel->getColor());
        }
        return strShown;
    }
    std::string showAndTake(int nModule, int nCode, int nValue)
    {
        // Hides any earlier tip first, so an empty result means that this call showed nothing, and
        // not that an old text was overlooked.
        m_node->stopTip();
        m_tips->showNetOptTip(nModule, nCode, nValue);
        return shownTip();
    }
    std::string regexAndTake(int nModule, int nCode, const std::vector<int>& values)
    {
        m_node->stopTip();
        m_tips->showNetOptTipWithRegex(nModule, nCode, values);
        return shownTip();
    }

    cocos2d::testing::Harness m_harness;
    TipsManager* m_tips = nullptr;
    TipNode* m_node = nullptr;
};

TEST_F(TipsManagerTest, ResultCodeFallsBackFromValueToCodeToTheCommonModule)
{
    struct Case
    {
        int nModule, nCode, nValue;
        std::string strShown;
    };
    // The value -1 stands for no value. Traced for module 2, code 7, value 3: neither 2_7_3 nor
    // 2_7 has a row, so 0_7 answers with "Done.". Module 9 stops earlier, at 9_7_3 for value 3 and
    // at 9_7 for value 4.
    const Case cases[] = {
        {6, -10100, -1, "The formation is still loading.|" + colourText(kTan)},
        {7, -10100, -1, "Please wait a moment.|" + colourText(kRed)},  // no 7_-10100: module 0
        {9, 7, 3, "The third chest is open.|" + colourText(kTan)},     // M_C_V first
        {9, 7, 4, "The chest is open.|" + colourText(kGreen)},         // then M_C
        {9, 7, -1, "The chest is open.|" + colourText(kGreen)},
        {2, 7, 3, "Done.|" + colourText(kTan)},                        // then 0_C
        {8, 0, -1, "Bought.|" + colourText(kGreen)},                   // a success has its text too
        {4, -5, -1, "Something went wrong.|" + colourText(kTan)},
        {4, 99, -1, ""},                                              // nothing: no tip
    };
    for (const Case& c : cases) {
        EXPECT_EQ(showAndTake(c.nModule, c.nCode, c.nValue), c.strShown)
            << c.nModule << "_" << c.nCode << " value " << c.nValue;
    }
}

TEST_F(TipsManagerTest, MissingTipIsLoggedAndShowsNothing)
{
    // Made after the fixture, so it gathers only what the lookup below writes.
    cocos2d::testing::LogCapture log;
    EXPECT_EQ(showAndTake(4, 99, -1), "");
    EXPECT_TRUE(log.contains("Module = 4 resultCode = 99 no prompt")) << log.joined();
}

TEST_F(TipsManagerTest, FirstRowOfACodeWins)
{
    // The placeholder test below uses this same row for module 13, code 2.
    TipVo* pVo = m_tips->getTipVoByModuleCode(13, 2, -1);
    ASSERT_NE(pVo, nullptr);
    EXPECT_EQ(pVo->getId(), 7);
}

TEST_F(TipsManagerTest, PlaceholdersTakeTheValuesInOrderThroughLua)
{
    // Each {a} takes the next value. One value too few puts Lua's "nil" in the open place, a value
    // too many is ignored, and an empty list leaves the text untouched with its {a} marks in it.
    EXPECT_EQ(regexAndTake(13, 2, {5, 7}), "Forged 5 of 7 pieces.|" + colourText(kRegexGreen));
    EXPECT_EQ(regexAndTake(13, 2, {5}), "Forged 5 of nil pieces.|" + colourText(kRegexGreen));
    EXPECT_EQ(regexAndTake(13, 2, {}), "Forged {a} of {a} pieces.|" + colourText(kRegexGreen));
    EXPECT_EQ(regexAndTake(13, 2, {-3, 2000000000, 9}), "Forged -3 of 2000000000 pieces.|" + colourText(kRegexGreen));
    // The same row shows in the other green through the result-code path.
    EXPECT_EQ(showAndTake(13, 2, -1), "Forged {a} of {a} pieces.|" + colourText(kGreen));
}

TEST_F(TipsManagerTest, PlaceholderTipNeverFallsBackToTheCommonModule)
{
    cocos2d::testing::LogCapture log;
    // Module 0 does have a row for code 3, as the last check shows by reaching it through the
    // result-code path, so the empty result comes from the missing fallback and not from a missing
    // row.
    EXPECT_EQ(regexAndTake(5, 3, {1}), "");
    EXPECT_TRUE(log.contains("Module = 5 resultCode = 3 no prompt")) << log.joined();
    EXPECT_EQ(showAndTake(5, 3, -1), "Generic three.|" + colourText(kTan));
}

TEST_F(TipsManagerTest, TextsWithoutPlaceholdersOrWithLuaCharactersStayAsTheyAre)
{
    EXPECT_EQ(TipsManager::fillPlaceholders("No places here.", {1, 2}), "No places here.");
    EXPECT_EQ(TipsManager::fillPlaceholders("{a}", {42}), "42");
    // These characters mean something to Lua: % in patterns, ]] at the end of a long string, and
    // the backslash as an escape. They must come through unchanged. {A} is no placeholder, as the
    // match is case-sensitive, so the two values fill only the {a} marks and give "12{A}".
    EXPECT_EQ(TipsManager::fillPlaceholders("%s ]] \\ {a}{a}{A}", {1, 2}), "%s ]] \\ 12{A}");
    EXPECT_EQ(TipsManager::fillPlaceholders("Upper CASE {a}", {3}), "Upper CASE 3") << "the text keeps its case";
}

TEST_F(TipsManagerTest, ColourIndexOutOfTheTableFallsBackToTheFirstWithALogLine)
{
    cocos2d::testing::LogCapture log;
    // The row's colour index of 7 lies past the end of the table, and -1 below lies before its
    // start; both give the first entry. Index 2 is within the table and gives its own colour.
    EXPECT_EQ(showAndTake(14, 1, -1), "A colour out of the table.|" + colourText(kTan));
    EXPECT_TRUE(log.contains("colour index 7")) << log.joined();
    EXPECT_EQ(colourText(TipsManager::getRegexTipColor(-1)), colourText(kTan));
    EXPECT_EQ(colourText(TipsManager::getResultTipColor(2)), colourText(kRed));
}

TEST_F(TipsManagerTest, LoadingTipsAreIds4000To4999)
{
    std::vector<int> ids;
    for (TipVo* pVo : m_tips->getLoadingTips()) ids.push_back(pVo->getId());
    // Both ends of the range belong to it, and the comparison also fixes the order of the list.
    EXPECT_EQ(ids, (std::vector<int>{4000, 4999}));
}

TEST_F(TipsManagerTest, ClientTextsAndTheCombinedTipGoThroughTheTipNode)
{
    m_tips->showTipsFromClientByContent("Composed here.", kRed);
    EXPECT_EQ(shownTip(), "Composed here.|" + colourText(kRed));
    m_tips->showCombinTipsByContentAndColor("3", kGreen, " s left", kTan);
    // The two spaces after the plus are right: one ends the joining " + ", the other begins the
    // text " s left".
    EXPECT_EQ(shownTip(), "3|" + colourText(kGreen) + " +  s left|" + colourText(kTan));
    m_tips->hideTipNode();
    EXPECT_EQ(shownTip(), "");
}

TEST(TipsManagerEmptyTest, NoLoadingTipsGiveAnEmptyText)
{
    // Builds its own world without tables, because the fixture above would load loading tips. An
    // empty list must give an empty text and a log line instead of a pick from nothing.
    cocos2d::testing::Harness harness;
    testsupport::WorldOptions options;
    options.resourceRoot = std::string(GAME_TEST_DIR) + "/fixtures/";
    options.tables = testsupport::WorldTables::kNone;
    testsupport::startGameWorld(harness, options);
    cocos2d::testing::LogCapture log;
    EXPECT_EQ(Singleton<TipsManager>::instance()->getRandomTipsContentForLoading(), "");
    EXPECT_TRUE(log.contains("no loading tip")) << log.joined();
}

}  // namespace
