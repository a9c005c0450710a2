// The fallback font is found where the lookup says, and only a font that has the character is taken.

#include "CCFontFace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace cocos2d {
namespace testing {
namespace {

// A character no font draws: the last one of the last private plane.
const unsigned int kNoFontHasIt = 0x10FFFD;

class FontLookupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_strMain = CCFontFace::shared()->path();
        if (m_strMain.empty()) GTEST_SKIP() << "no main font on this machine (tools/setup-deps.sh installs it)";
    }

    void TearDown() override { unsetenv("FONT_LOOKUP_TEST_FILE"); }

    std::string m_strMain;
};

TEST_F(FontLookupTest, TakesTheFirstPlaceWhoseFontHasTheCharacter)
{
    // The main font has the Latin letter A but no Chinese character.
    setenv("FONT_LOOKUP_TEST_FILE", m_strMain.c_str(), 1);
    CCFontLookup lookup = {"FONT_LOOKUP_TEST_FILE", NULL, {}, 'A'};
    EXPECT_EQ(findFontCovering(lookup).path, m_strMain);

    lookup.codePoint = 0x4E00;
    EXPECT_EQ(findFontCovering(lookup).path, "") << "a font without the character is not taken";

    lookup.environmentVariable = NULL;
    lookup.knownPaths = {"/no/such/font.ttf", "/etc/hostname", m_strMain};
    lookup.codePoint = 'A';
    EXPECT_EQ(findFontCovering(lookup).path, m_strMain) << "missing files and files that are no font are passed by";
}

TEST_F(FontLookupTest, AKnownFileComesBeforeFontconfig)
{
    // Fontconfig's best font for Chinese, which has the Latin letter A too.
    CCFontLookup lookup = {NULL, ":lang=zh-cn", {}, 'A'};
    const std::string fontconfigChoice = findFontCovering(lookup).path;
    if (fontconfigChoice.empty() || fontconfigChoice == m_strMain)
        GTEST_SKIP() << "fontconfig knows no font for Chinese other than the main font on this machine "
                        "(tools/setup-deps.sh installs fonts-wqy-microhei): the order cannot be told";
    lookup.knownPaths = {"/no/such/font.ttf", m_strMain};
    EXPECT_EQ(findFontCovering(lookup).path, m_strMain);
    lookup.codePoint = 0x4E00;
    EXPECT_EQ(findFontCovering(lookup).path, fontconfigChoice) << "fontconfig still answers when no known file has it";
}

TEST_F(FontLookupTest, FindsNothingWhenNoFontHasTheCharacter)
{
    setenv("FONT_LOOKUP_TEST_FILE", m_strMain.c_str(), 1);
    CCFontLookup lookup = fallbackFontLookup();
    lookup.environmentVariable = "FONT_LOOKUP_TEST_FILE";
    lookup.knownPaths.push_back(m_strMain);
    lookup.codePoint = kNoFontHasIt;
    EXPECT_EQ(findFontCovering(lookup).path, "");
}

TEST_F(FontLookupTest, TheFallbackFontHasTheChineseCharacters)
{
    const CCFontFile file = findFontCovering(fallbackFontLookup());
    if (file.path.empty())
        GTEST_SKIP() << "no font for Chinese characters on this machine (tools/setup-deps.sh installs "
                        "fonts-wqy-microhei)";
    EXPECT_NE(file.path, m_strMain);
    EXPECT_EQ(CCFontFace::fallback()->path(), file.path);
    ASSERT_TRUE(CCFontFace::fallback()->face());
}

}  // namespace
}  // namespace testing
}  // namespace cocos2d
