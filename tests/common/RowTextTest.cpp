#include "Common/Units/RowText.h"

#include <string>

#include "CCLabelTTF.h"
#include "Common/Units/Utf8Text.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

namespace {

const std::string kEllipsis = "\xE2\x80\xA6";

TEST(RowTextTest, ANameShowsOnOneLineCutWithAnEllipsis)
{
    struct Row
    {
        std::string text;
        int max;
        std::string shown;
    };
    const std::string strWide = "\xE5\xA2\x99";
    const Row rows[] = {
        {"Mallory", 24, "Mallory"},
        {"", 24, ""},
        // Line feeds, tabs, DEL, a C1 control, the line separator and bytes of no character as spaces.
        {"a\nb\tc\x7F" "d\xC2\x85" "e\xE2\x80\xA8" "f\xFF", 24, "a b c d e f "},
        {std::string(23, '\n') + "M", 24, std::string(23, ' ') + "M"},
        // Exactly the room, and one over: the ellipsis takes the last place.
        {std::string(24, 'x'), 24, std::string(24, 'x')},
        {std::string(25, 'x'), 24, std::string(23, 'x') + kEllipsis},
        {std::string(20000, '\n'), 24, std::string(23, ' ') + kEllipsis},
        // Whole characters only: a sequence the end cuts short is left out, as a cut.
        {strWide + strWide + strWide, 2, strWide + kEllipsis},
        {"ab\xE5\xA2", 24, "ab" + kEllipsis},
        {"abc", 0, ""},
        // Invisible format characters as spaces: zero-width space, a direction mark and override, the word
        // joiner and the byte-order mark; the joiners that scripts write inside words stay.
        {"Mal\xE2\x80\x8Blory\xE2\x80\x8E\xE2\x80\xAE" "x\xE2\x81\xA0\xEF\xBB\xBF", 24, "Mal lory  x  "},
        {"a\xE2\x80\x8C" "b\xE2\x80\x8D" "c", 24, "a\xE2\x80\x8C" "b\xE2\x80\x8D" "c"},
    };
    for (const Row& row : rows) EXPECT_EQ(RowText::oneLine(row.text, row.max), row.shown) << row.shown;
    // A body keeps them: its lines are laid out as written.
    EXPECT_EQ(RowText::clipBody("a\xE2\x80\x8B" "b", 10, 1), "a\xE2\x80\x8B" "b");
}

TEST(RowTextTest, ABodyKeepsItsLinesUpToTheBoxAndEndsWithAnEllipsisWhenCut)
{
    struct Row
    {
        std::string text;
        int chars;
        int lines;
        std::string shown;
    };
    const Row rows[] = {
        {"one\ntwo", 20, 3, "one\ntwo"},
        {"one\ntwo\nthree\nfour", 100, 3, "one\ntwo\nthree" + kEllipsis},
        {"one\ttwo", 20, 1, "one two"},
        {std::string(8, 'x'), 5, 3, "xxxx" + kEllipsis},
        {std::string(24000, '\n') + "tail", 100, 2, "\n" + kEllipsis},
        {"a\nb", 3, 2, "a\nb"},
    };
    for (const Row& row : rows) EXPECT_EQ(RowText::clipBody(row.text, row.chars, row.lines), row.shown) << row.shown;
}

TEST(RowTextTest, ALogLineCarriesTheNameEscaped)
{
    EXPECT_EQ(RowText::escapedForLog("Mallory"), "Mallory");
    EXPECT_EQ(RowText::escapedForLog("Mal\nlo\\ry\x07\xFF\xE5\xA2\x99"), "Mal\\nlo\\\\ry\\x07\\xFF\xE5\xA2\x99");
    // An overlong form and an encoded surrogate are no characters.
    EXPECT_EQ(RowText::escapedForLog("\xC0\xAF\xED\xA0\x80"), "\\xC0\\xAF\\xED\\xA0\\x80");
    EXPECT_EQ(RowText::escapedForLog(std::string(30000, '\n'), 3), "\\n\\n\\n" + kEllipsis);
}

class RowTextLabelTest : public ::testing::Test
{
protected:
    cocos2d::testing::Harness m_harness;
};

TEST_F(RowTextLabelTest, ALabelIsCutToItsWidthAndABodyToItsBox)
{
    // The metric: s/2 an ASCII letter and the ellipsis, s a Chinese one, line height round(1.2 s).
    cocos2d::CCLabelTTF* pLabel = cocos2d::CCLabelTTF::create("", "Arial", 20);
    EXPECT_FALSE(RowText::fitLabel(pLabel, "Mallory", 70));
    EXPECT_STREQ(pLabel->getString(), "Mallory");
    EXPECT_TRUE(RowText::fitLabel(pLabel, "Mallory", 69));
    // Five letters of 10 and the ellipsis of 10 fit 69.
    EXPECT_EQ(pLabel->getString(), "Mallo" + kEllipsis);
    std::string strLong;
    for (int i = 0; i < 3000; ++i) strLong += "\xE5\xA2\x99";
    EXPECT_TRUE(RowText::fitLabel(pLabel, strLong, 200));
    EXPECT_LE(pLabel->getContentSize().width, 200);
    EXPECT_GT(pLabel->getContentSize().width, 200 - 2 * 20);
    EXPECT_FALSE(RowText::fitLabel(pLabel, std::string(23, '\n') + "M", 1000));
    EXPECT_EQ(pLabel->getContentSize().height, 24) << "one line";

    const cocos2d::CCSize box(100, 48);
    EXPECT_FALSE(RowText::fitBody(pLabel, "one\ntwo", 100, box));
    EXPECT_TRUE(RowText::fitBody(pLabel, std::string(24000, '\n') + "tail", 100, box));
    EXPECT_LE(pLabel->getContentSize().height, 48);
    EXPECT_TRUE(RowText::fitBody(pLabel, strLong, 3000, box));
    cocos2d::CCLabelTTF* pMeasure =
        cocos2d::CCLabelTTF::create(pLabel->getString(), "Arial", 20, cocos2d::CCSize(100, 0), cocos2d::kCCTextAlignmentLeft);
    EXPECT_LE(pMeasure->getContentSize().height, 48) << pLabel->getString();
    EXPECT_EQ(Utf8Text::countChars(pLabel->getString()), 10) << "two lines of five wide letters, the last an ellipsis";
}

}  // namespace
