/*
 * Pins down the text measuring behind labels: line sizes, wrapping, replacing the metric, and the
 * fixed cells of atlas labels. By default a Latin letter or a space takes half the font size, a
 * CJK character the full size, and a line about 1.2 times the font size. TTF labels measure their
 * text again after a change, while atlas labels multiply the cell size by the number of
 * characters. The installed metric is shared by all labels until a new harness resets it.
 */
#include "CCLabelAtlas.h"
#include "CCLabelTTF.h"
#include "CCTextMetrics.h"
#include "testing/HarnessTest.h"
#include "testing/PngFixture.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cocos2d {
namespace testing {
namespace {

class TextMetricsTest : public HarnessTest
{
};

TEST_F(TextMetricsTest, LabelSizesFollowTheMetric)
{
    struct Case
    {
        const char* text;
        float fontSize;
        // A zero width means no wrapping and a zero height means as high as the lines need. A
        // component that is set replaces the measured one.
        CCSize dimensions;
        CCSize expected;
    };
    // The widest line sets the width and the number of lines the height: "ab\nlonger" is 6 x 10 =
    // 60 by 2 x 24 = 48. At size 22 the line height of 26.4 becomes 26. Wrapped at 100, the fox
    // text needs three lines, 72 high, unless a height of 40 is given.
    const std::vector<Case> cases = {
        {"abc", 20, CCSizeZero, CCSize(30, 24)},
        {"\xE4\xBD\xA0\xE5\xA5\xBD", 20, CCSizeZero, CCSize(40, 24)},  // two CJK characters
        {"ab\ncd", 20, CCSizeZero, CCSize(20, 48)},
        {"ab\nlonger", 20, CCSizeZero, CCSize(60, 48)},
        {"", 20, CCSizeZero, CCSize(0, 0)},
        {"x", 25, CCSizeZero, CCSize(12.5f, 30)},
        {"x", 22, CCSizeZero, CCSize(11, 26)},
        {"a\tb", 20, CCSizeZero, CCSize(20, 24)},  // control characters take no room
        {"the quick brown fox jumps", 20, CCSize(100, 0), CCSize(100, 72)},
        {"the quick brown fox jumps", 20, CCSize(100, 40), CCSize(100, 40)},
    };
    for (const Case& c : cases) {
        CCLabelTTF* pLabel =
            CCLabelTTF::create(c.text, "Arial", c.fontSize, c.dimensions, kCCTextAlignmentLeft);
        ASSERT_NE(pLabel, nullptr);
        EXPECT_TRUE(pLabel->getContentSize().equals(c.expected))
            << "\"" << c.text << "\" at " << c.fontSize << ": " << pLabel->getContentSize().width << " x "
            << pLabel->getContentSize().height;
    }
}

TEST_F(TextMetricsTest, WrappingRules)
{
    struct Case
    {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // At size 20 a width of 100 holds ten Latin characters. "the quick" takes 90 and " brown"
    // would make it 150, so the line breaks there and the space at the break is dropped. An empty
    // line in the text stays as an empty entry, but empty text gives no lines at all.
    const std::vector<Case> cases = {
        {"the quick brown fox jumps", 100, {"the quick", "brown fox", "jumps"}},
        // A word wider than the line is cut; others move whole.
        {"abcdefghijklmno pq", 100, {"abcdefghij", "klmno pq"}},
        // Between CJK characters any gap is a break (each is 20 wide at size 20).
        {"\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B\xE4\xBA\x94\xE5\x85\xAD",
         100,
         {"\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B\xE4\xBA\x94", "\xE5\x85\xAD"}},
        {"ab\n\ncd", 100, {"ab", "", "cd"}},
        {"", 100, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ccTextLines(c.text, 20, c.width), c.lines) << c.text;
    }
}

TEST_F(TextMetricsTest, ContentSizeFollowsEveryChange)
{
    CCLabelTTF* pLabel = CCLabelTTF::create("abcd", "Arial", 20);
    EXPECT_TRUE(pLabel->getAnchorPoint().equals(CCPoint(0.5f, 0.5f)));
    pLabel->setString("ab");
    EXPECT_TRUE(pLabel->getContentSize().equals(CCSize(20, 24)));
    // Halving the font size halves both sides, from 20 x 24 to 10 x 12. The fixed width of 50 set
    // next replaces only the width.
    pLabel->setFontSize(10);
    EXPECT_TRUE(pLabel->getContentSize().equals(CCSize(10, 12)));
    pLabel->setDimensions(CCSize(50, 0));
    EXPECT_TRUE(pLabel->getContentSize().equals(CCSize(50, 12)));
    pLabel->enableStroke(ccBLACK, 2);
    EXPECT_TRUE(pLabel->isStrokeEnabled());
    EXPECT_STREQ(pLabel->getString(), "ab");
}

// Wider characters everywhere: labels use whatever metric is installed.
class DoubleWidthMetrics : public CCTextMetrics
{
public:
    // Only the advance is doubled; the line height is inherited, so "abc" measures 60 x 24 instead
    // of 30 x 24.
    float advance(unsigned int codePoint, float fontSize) const override
    {
        return 2 * CCTextMetrics::advance(codePoint, fontSize);
    }
};

TEST_F(TextMetricsTest, ReplacedMetricIsUsedAndTheResetRestoresTheDefault)
{
    // Declared before the harness whose construction restores the default, so the metric outlives
    // its use.
    DoubleWidthMetrics wide;
    setTextMetrics(&wide);
    EXPECT_TRUE(CCLabelTTF::create("abc", "Arial", 20)->getContentSize().equals(CCSize(60, 24)));
    Harness next;
    EXPECT_TRUE(CCLabelTTF::create("abc", "Arial", 20)->getContentSize().equals(CCSize(30, 24)));
}

TEST_F(TextMetricsTest, LabelAtlasSizeIsCellsTimesCharacters)
{
    ASSERT_TRUE(writePng(m_harness.writablePath() + "digits.png", 132, 15));
    // Lets the image written above be found by its bare name.
    m_harness.setResourceRoot(m_harness.writablePath());
    CCLabelAtlas* pAtlas = CCLabelAtlas::create("123", "digits.png", 12, 15, '/');
    ASSERT_NE(pAtlas, nullptr);
    // Three cells of 12 x 15 make 36 x 15; the six characters of "12/345" later make 72. The slash
    // counts as a cell like the digits.
    EXPECT_TRUE(pAtlas->getContentSize().equals(CCSize(36, 15)));
    EXPECT_TRUE(pAtlas->getAnchorPoint().equals(CCPointZero));
    EXPECT_EQ(pAtlas->getMapStartChar(), static_cast<unsigned int>('/'));
    pAtlas->setString("12/345");
    EXPECT_TRUE(pAtlas->getContentSize().equals(CCSize(72, 15)));
    EXPECT_EQ(CCLabelAtlas::create("1", "absent.png", 12, 15, '0'), nullptr);
}

TEST_F(TextMetricsTest, LabelAtlasFromPropertyList)
{
    const std::string folder = m_harness.writablePath() + "fonts/";
    ASSERT_TRUE(writePng(folder + "score.png", 100, 20));
    // The list names its image without a path, and both lie in the same folder. The first
    // character is given as a code, 48 for '0'.
    ASSERT_TRUE(writeFile(folder + "score.plist",
                          "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                          "<key>version</key><integer>1</integer>"
                          "<key>textureFilename</key><string>score.png</string>"
                          "<key>itemWidth</key><integer>10</integer>"
                          "<key>itemHeight</key><integer>20</integer>"
                          "<key>firstChar</key><integer>48</integer></dict></plist>"));
    CCLabelAtlas* pAtlas = CCLabelAtlas::create("42", (folder + "score.plist").c_str());
    ASSERT_NE(pAtlas, nullptr);
    // Two characters at the listed itemWidth of 10 give 20, and the height is the itemHeight.
    EXPECT_TRUE(pAtlas->getContentSize().equals(CCSize(20, 20)));
    EXPECT_EQ(pAtlas->getMapStartChar(), 48u);
    EXPECT_EQ(CCLabelAtlas::create("42", (folder + "missing.plist").c_str()), nullptr);
}

}  // namespace
}  // namespace testing
}  // namespace cocos2d
