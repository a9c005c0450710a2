#include "GameUI/RichText/CCSymbolEditor.h"

#include "CCTextMetrics.h"
#include "GameUI/RichText/CCLinkNode.h"
#include "GameUI/RichText/CCLinker.h"
#include "GameUI/RichText/CCSymbol.h"
#include "GameUI/RichText/CCSymbolLinkLabel.h"
#include "GameUI/RichText/CCSymbolPhiz.h"
#include "RichTextProbe.h"
#include "testing/HarnessTest.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

USING_NS_CC;
using richtext_probe::describeSymbols;
using richtext_probe::lineTexts;

namespace {

typedef std::vector<std::string> Lines;

class SymbolEditorTest : public cocos2d::testing::HarnessTest
{
protected:
    SymbolEditorTest() { m_harness.setResourceRoot(GAME_RESOURCE_ROOT); }
    ~SymbolEditorTest() override { m_editor.clear(); }

    CCSymbolText* text(const char* pszText, int nSize)
    {
        CCSymbolText* pSymbol = CCSymbolText::newTextSymbol(pszText);
        pSymbol->setFontSize(nSize);
        m_editor.pushSymbol(pSymbol);
        return pSymbol;
    }

    CCSymbolLinkLabel* link(const char* pszText, int nSize)
    {
        CCSymbolLinkLabel* pSymbol = new CCSymbolLinkLabel();
        pSymbol->addUTF8String(pszText);
        pSymbol->setFontSize(nSize);
        m_editor.pushSymbol(pSymbol);
        return pSymbol;
    }

    CCSymbolEditor m_editor;
};

TEST_F(SymbolEditorTest, TextNarrowerThanItsFontAsksForTheNextLine)
{
    CCSymbolText* pText = CCSymbolText::newTextSymbol("abc");
    pText->startSymbolNode();
    bool bMore = false;
    EXPECT_EQ(pText->nextSymbolNode(20, bMore), nullptr);
    EXPECT_TRUE(bMore);
    delete pText;
}

TEST_F(SymbolEditorTest, TextFillingTheEstimateIsOneNode)
{
    CCSymbolText* pText = CCSymbolText::newTextSymbol("一二三四五");
    pText->setFontSize(20);
    pText->startSymbolNode();
    bool bMore = true;
    CCLabelTTF* pLabel = dynamic_cast<CCLabelTTF*>(pText->nextSymbolNode(100, bMore));
    ASSERT_NE(pLabel, nullptr);
    EXPECT_STREQ(pLabel->getString(), "一二三四五");
    EXPECT_FALSE(bMore);
    delete pText;
}

TEST_F(SymbolEditorTest, LineFeedBreaksTheLine)
{
    text("ab\ncd", 20);
    EXPECT_EQ(lineTexts(m_editor.getSymbolNode(600)), (Lines{"ab", "cd"}));
    // Laid out again from the start.
    EXPECT_EQ(lineTexts(m_editor.getSymbolNode(600)), (Lines{"ab", "cd"}));
}

TEST_F(SymbolEditorTest, MeasuredTextFillsEachLine)
{
    // Ten points per character at size 20: the estimate places 5, measuring packs 9 into 100 + 5.
    text("aaaaaaaaaaaaaaaaaaaa", 20);
    EXPECT_EQ(lineTexts(m_editor.getSymbolNode(100)), (Lines{"aaaaaaaaa", "aaaaaaaaa", "aa"}));
    EXPECT_EQ(lineTexts(m_editor.getSymbolNode(100, true)), (Lines{"aaaaaaaaa"})) << "single line";
}

TEST_F(SymbolEditorTest, GlyphsWiderThanTheFontSizeStayInsideTheLine)
{
    // The Cyrillic "Uk" only the fallback font draws, 2404 of its 2048 units wide: the estimate of one
    // font size a character would put five of them (117 points) in a line of 100.
    const std::string strUk = "\xD1\xB8";
    if (!(ccTextWidth(strUk, 20) > 20)) GTEST_SKIP() << "no font with a glyph wider than its em for U+0478";
    std::string strText;
    for (int i = 0; i < 10; ++i) strText += strUk;
    text(strText.c_str(), 20);
    const std::string strFour = strUk + strUk + strUk + strUk;
    EXPECT_EQ(lineTexts(m_editor.getSymbolNode(100)), (Lines{strFour, strFour, strUk + strUk}));
    m_editor.clear();
    text((strUk + strUk + strUk).c_str(), 20);
    EXPECT_EQ(lineTexts(m_editor.getSymbolNode(60)), (Lines{strUk + strUk, strUk})) << "the estimate fitted all";
}

// Fitting by characters cut words of text written with spaces in two across its lines.
TEST_F(SymbolEditorTest, TextWithSpacesBreaksBetweenWords)
{
    struct Row
    {
        const char* name;
        std::vector<const char*> texts;
        Lines expected;
    };
    // Nine characters of size 20 fill a line of 100.
    const Row rows[] = {
        {"words", {"one two three four"}, {"one two", "three", "four"}},
        {"a line ending at a space", {"abcd efghi jk"}, {"abcd", "efghi jk"}},
        {"a word longer than a line", {"a bbbbbbbbbbbbbbbbbbbb c"}, {"a", "bbbbbbbbb", "bbbbbbbbb", "bb c"}},
        {"a word of the next symbol", {"abc def ", "ghijkl"}, {"abc def ", "ghijkl"}},
        {"ideographs among words", {"ab 一二三四五六七八"}, {"ab 一二三", "四五六七八"}},
        {"text without spaces", {"abcdefghijklmn"}, {"abcdefghi", "jklmn"}},
    };
    for (const Row& row : rows) {
        m_editor.clear();
        for (const char* pszText : row.texts) text(pszText, 20);
        EXPECT_EQ(lineTexts(m_editor.getSymbolNode(100)), row.expected) << row.name;
    }
}

TEST_F(SymbolEditorTest, LinkMovesWholeToTheNextLine)
{
    CCLinker* pLinker = CCLinker::create();
    text("abcdefgh", 20);
    link("名字", 20)->setLinker(pLinker);
    CCNode* pBlock = m_editor.getSymbolNode(120);
    EXPECT_EQ(lineTexts(pBlock), (Lines{"abcdefgh", "【名字】"}));
    CCNode* pSecond = static_cast<CCNode*>(pBlock->getChildren()->objectAtIndex(1));
    CCLinkNode* pLink = dynamic_cast<CCLinkNode*>(pSecond->getChildren()->objectAtIndex(0));
    ASSERT_NE(pLink, nullptr);
    EXPECT_EQ(pLink->getLinker(), pLinker);
    EXPECT_EQ(pLinker->getLinkNodes()->count(), 1u);
}

TEST_F(SymbolEditorTest, ItemsWiderThanTheLineStandAlone)
{
    struct Row
    {
        const char* name;
        int width;
        Lines expected;
    };
    // A link of 240 points, a text in size 100 (50 points a character) and an emoticon of 30 points.
    text("ab", 20);
    link("一二三四五六", 30);
    text("xyz", 100);
    m_editor.pushSymbol(CCSymbolPhiz::newCCPhizSymbol(0));
    text("cd", 20);
    const Row rows[] = {
        {"wide line", 1000, {"ab/【一二三四五六】/xyz/<img>/cd"}},
        {"narrow line", 100, {"ab", "【一二三四五六】", "x", "y", "z/<img>/c", "d"}},
        // Text that fits nowhere takes at least a character a line, in the narrowest doubled width that
        // holds one.
        {"line narrower than anything", 1, {"a", "b", "【一二三四五六】", "xy", "z", "<img>", "c", "d"}},
    };
    for (const Row& row : rows) EXPECT_EQ(lineTexts(m_editor.getSymbolNode(row.width)), row.expected) << row.name;
}

TEST_F(SymbolEditorTest, EmoticonThatDoesNotFitStartsTheNextLine)
{
    text("abcdefgh", 20);
    m_editor.pushSymbol(CCSymbolPhiz::newCCPhizSymbol(2));
    EXPECT_EQ(lineTexts(m_editor.getSymbolNode(90)), (Lines{"abcdefgh", "<img>"}));
    EXPECT_EQ(lineTexts(m_editor.getSymbolNode(130)), (Lines{"abcdefgh/<img>"}));
}

TEST_F(SymbolEditorTest, MissingImageIsLeftOut)
{
    m_editor.pushSymbol(CCSymbolPhiz::newCCPhizSymbol("no/such.png", true));
    text("ok", 20);
    EXPECT_EQ(lineTexts(m_editor.getSymbolNode(600)), (Lines{"ok"}));
}

TEST_F(SymbolEditorTest, EmptyEditorAndZeroWidth)
{
    EXPECT_EQ(m_editor.getSymbolNode(600), nullptr);
    text("a long notice text", 22);
    // No width places nothing, yet the single line exists so a marquee still runs.
    EXPECT_EQ(lineTexts(m_editor.getSymbolNode(0, true)), (Lines{""}));
    EXPECT_EQ(lineTexts(m_editor.getSymbolNode(0, false)), (Lines{""}));
    EXPECT_EQ(lineTexts(m_editor.getSymbolNode(-100, false)), (Lines{""}));
}

TEST_F(SymbolEditorTest, EditingAppendsAndDeletesBackwards)
{
    m_editor.deleteBackWard();
    EXPECT_TRUE(m_editor.empty());

    m_editor.addUTF8String("ab");
    m_editor.addUTF8String("c");
    EXPECT_EQ(describeSymbols(m_editor), (Lines{"T|abc|30|f2ca91"}));
    link("剑", 24);
    m_editor.addUTF8String("d");
    m_editor.pushSymbol(CCSymbolPhiz::newCCPhizSymbol(4));
    EXPECT_EQ(describeSymbols(m_editor),
              (Lines{"T|abc|30|f2ca91", "L|剑", "T|d|30|f2ca91", "P|android/ui/Chat/phiz/phiz_5.png|file"}));
    EXPECT_EQ(m_editor.getEditUTF8String(), "abc[剑]d[Phiz:Smil]");
    EXPECT_EQ(m_editor.getSymbolCharNum(), 3 + 3 + 1 + 0);
    // Text data is its UTF-8 and a length; an emoticon one byte; two more bytes a symbol.
    EXPECT_EQ(m_editor.getSymbolDataLenght(), (5 + 2) + (5 + 2) + (3 + 2) + (1 + 2));

    m_editor.deleteBackWard();  // the emoticon, whole
    EXPECT_EQ(describeSymbols(m_editor), (Lines{"T|abc|30|f2ca91", "L|剑", "T|d|30|f2ca91"}));
    m_editor.deleteBackWard();  // "d", and with it the emptied symbol
    m_editor.deleteBackWard();  // the link, whole
    m_editor.deleteBackWard();  // one unit of "abc"
    EXPECT_EQ(describeSymbols(m_editor), (Lines{"T|ab|30|f2ca91"}));
}

TEST_F(SymbolEditorTest, FontSizeBelowOneIsRefused)
{
    CCSymbolText* pText = text("abc", 20);
    pText->setFontSize(0);
    pText->setFontSize(-3);
    EXPECT_EQ(pText->getFontSize(), 20);
    EXPECT_TRUE(m_harness.captureLog().contains("font size 0 refused"));
}

}  // namespace
