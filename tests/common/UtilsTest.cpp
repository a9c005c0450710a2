/*
 * Fixes the edge behaviour of the text helpers the game uses to take apart and build its strings:
 * splitting, number conversion, name joining, unit ids and resource paths. Two splitting policies
 * are held against each other: Utils::split drops empty pieces, while splitFields keeps them so
 * that a field's position stays meaningful. A third reader, leadingFields, is tested by comparing
 * it with both instead of with a table of its own.
 */
#include "Common/Units/Utils.h"
#include "Common/Units/FieldSplit.h"
#include "Common/Common.h"

#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <string>

namespace {

// Serves both splitting tests, whose expectations differ for the same input: an empty source gives
// no piece in the first and one empty piece in the second.
struct SplitCase
{
    const char* pszSource;
    const char* pszDelimiter;
    Utils::StringDeque expected;
};

TEST(UtilsTest, SplitDropsEmptyPieces)
{
    // The delimiter matches only as a whole: "x$y$$z" by "$$" keeps the lone "$" inside "x$y". An
    // empty delimiter splits nothing and gives the source back as one piece.
    const SplitCase cases[] = {
        {"a||b|", "|", {"a", "b"}},     {"", "|", {}},      {"abc", "|", {"abc"}},
        {"$$x$$$$y", "$$", {"x", "y"}}, {"|||", "|", {}},   {"1_2_3", "_", {"1", "2", "3"}},
        {"x$y$$z", "$$", {"x$y", "z"}}, {"a", "aa", {"a"}}, {"abc", "", {"abc"}},
    };
    for (const SplitCase& row : cases) {
        SCOPED_TRACE(std::string(row.pszSource) + " by " + row.pszDelimiter);
        Utils::StringDeque output;
        Utils::split(row.pszSource, row.pszDelimiter, output, true);
        EXPECT_EQ(output, row.expected);
    }
}

TEST(UtilsTest, SplitFieldsKeepsEmptyFieldsInTheirPlaces)
{
    // Each delimiter found adds one field, so ":" gives two empty ones and "1::11_5_2" keeps its
    // last field at position 2 although the middle one is empty.
    const SplitCase cases[] = {
        {"1::11_5_2", ":", {"1", "", "11_5_2"}}, {"", ":", {""}},        {":", ":", {"", ""}},
        {"a$$$$b", "$$", {"a", "", "b"}},       {"abc", "", {"abc"}},   {"x:", ":", {"x", ""}},
    };
    for (const SplitCase& row : cases) {
        SCOPED_TRACE(std::string(row.pszSource) + " by " + row.pszDelimiter);
        EXPECT_EQ(splitFields(row.pszSource, row.pszDelimiter), row.expected);
    }
}

// The pieces read in place agree with the splits that copy them: empty ones kept as splitFields keeps
// them, or dropped as Utils::split drops them.
TEST(UtilsTest, LeadingFieldsAgreeWithTheCopyingSplits)
{
    const char* const sources[] = {"1_2", "1__2", "_1_2_", "", "_", "1", "1_2_3", "a_", "12345678901234567_x"};
    for (const char* pszSource : sources) {
        SCOPED_TRACE(pszSource);
        const std::string strSource(pszSource);
        const std::deque<std::string> kept = splitFields(strSource, "_");
        // nCount covers all pieces, though just the first two are handed out: "1_2_3" counts 3.
        // For "_1_2_" the kept form counts 4 and starts with an empty piece, while the dropping
        // form counts 2 and starts with "1".
        const LeadingFields withEmpty = leadingFields(strSource.data(), strSource.size(), '_', false);
        EXPECT_EQ(withEmpty.nCount, kept.size());
        // Index 0 needs no guard here, since splitFields returns at least one field. The dropped
        // list below can be empty, as for "_", and is checked first.
        EXPECT_EQ(withEmpty.first, kept[0]);
        EXPECT_EQ(withEmpty.second, kept.size() > 1 ? kept[1] : "");
        Utils::StringDeque dropped;
        Utils::split(strSource, "_", dropped, true);
        const LeadingFields withoutEmpty = leadingFields(strSource.data(), strSource.size(), '_', true);
        EXPECT_EQ(withoutEmpty.nCount, dropped.size());
        EXPECT_EQ(withoutEmpty.first, dropped.empty() ? "" : dropped[0]);
        EXPECT_EQ(withoutEmpty.second, dropped.size() > 1 ? dropped[1] : "");
    }
}

TEST(UtilsTest, SplitWithoutClearAppends)
{
    Utils::StringDeque output{"held"};
    Utils::split("a|b", "|", output, false);
    EXPECT_EQ(output, (Utils::StringDeque{"held", "a", "b"}));
    Utils::split("c", "|", output, true);
    EXPECT_EQ(output, (Utils::StringDeque{"c"}));
}

TEST(UtilsTest, NumberTexts)
{
    // Floats lose their trailing zeros, and a million already turns to exponent form, so large
    // values do not come out as plain digits.
    EXPECT_EQ(Utils::convertToString(-12), "-12");
    EXPECT_EQ(Utils::converFloatToString(2.0f), "2");
    EXPECT_EQ(Utils::converFloatToString(0.25f), "0.25");
    EXPECT_EQ(Utils::converFloatToString(1000000.f), "1e+06");
    EXPECT_EQ(Utils::converFloatToString(1.5f), "1.5");
}

TEST(UtilsTest, ConverToIntReadsTheLeadingNumber)
{
    // Reading skips leading space, takes a sign and stops at the first character that does not
    // fit: "0x1A" ends at the "x" and gives 0. Text without a number also gives 0, so the two
    // cannot be told apart. Values beyond the int range are held at its limits.
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"abc", 0},
        {" 42", 42},
        {"12.7", 12},
        {"-8x", -8},
        {"0x1A", 0},
        {"+3", 3},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.first);
        EXPECT_EQ(Utils::converToInt(row.first), row.second);
    }
    EXPECT_FLOAT_EQ(Utils::converToFloat(" 2.5kg"), 2.5f);
    EXPECT_FLOAT_EQ(Utils::converToFloat(""), 0.f);
    EXPECT_FLOAT_EQ(Utils::converToFloat("x"), 0.f);
}

TEST(UtilsTest, JointStringStopsAtMinusOne)
{
    // The numbers are appended without a separator, so 5 and 3 read "53". The first -1 ends the
    // list and whatever follows is ignored; other negative numbers such as -5 are written out.
    EXPECT_EQ(Utils::jointString("icon_", 5, 3, -1), "icon_53");
    EXPECT_EQ(Utils::jointString("icon_", -1), "icon_");
    EXPECT_EQ(Utils::jointString("icon_", 1, -1, 2), "icon_1");
    EXPECT_EQ(Utils::jointString("n", -5, 10, -1), "n-510");
}

TEST(UtilsTest, MakeUnitIdKeepsAll64Bits)
{
    // 4294967296 is 2 to the power 32, which would become 0 if cut to 32 bits. The smallest value
    // is written as a subtraction because its digits without the sign do not fit a signed 64-bit
    // literal.
    EXPECT_EQ(makeUnitID(3, 10025), "3_10025");
    EXPECT_EQ(makeUnitID(2, 4294967296LL), "2_4294967296");
    EXPECT_EQ(makeUnitID(-1, -9223372036854775807LL - 1), "-1_-9223372036854775808");
}

TEST(UtilsTest, OrderedStringSet)
{
    // Adding a value already held changes nothing, so the second "b" neither repeats nor moves and
    // first-seen order stays. Lookup is case-sensitive.
    Utils::StringDeque values;
    Utils::joinToStringVector("b", values);
    Utils::joinToStringVector("a", values);
    Utils::joinToStringVector("b", values);
    EXPECT_EQ(values, (Utils::StringDeque{"b", "a"}));
    EXPECT_TRUE(Utils::containStringInVector("a", values));
    EXPECT_FALSE(Utils::containStringInVector("A", values));
    EXPECT_FALSE(Utils::containStringInVector("", values));
}

TEST(CommonTest, ResourcePaths)
{
    // Directories end in a slash and extensions begin with a dot, so callers join them to a bare
    // name with nothing between.
    EXPECT_EQ(uiPath, "android/ui/");
    EXPECT_EQ(playerSkinPath, "android/animation/player/");
    EXPECT_EQ(petSkinPath, monsterSkinPath);
    EXPECT_EQ(uiPath + "Login" + ejExtension, "android/ui/Login.ExportJson");
    EXPECT_EQ(goodsPath + "1001" + pngExtension, "android/goods/1001.png");
    EXPECT_EQ(plistExtension, ".plist");
}

}  // namespace
