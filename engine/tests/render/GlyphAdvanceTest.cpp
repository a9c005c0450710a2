// Every letter advances by its own glyph's advance in the font that draws it: accented Latin, Greek,
// Cyrillic and Chinese alike; combining marks stand on their letter and invisible characters take no
// room. The box a label measures is the one its letters are drawn in, without gaps between them.

#include "CCCharacterKinds.h"
#include "CCFontFace.h"
#include "CCGlyphAdvances.h"
#include "CCLabelTTF.h"
#include "CCTextMetrics.h"
#include "RenderFixture.h"
#include "ccUTF8.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace cocos2d {
namespace testing {
namespace {

const float kGlyphTestSize = 20;

// The advance FreeType gives the glyph at the size the text is drawn at, unhinted, in pixels.
float freeTypeAdvance(CCFontFace* font, unsigned int codePoint, float fontSize)
{
    float ascender = 0;
    float descender = 0;
    if (!font->selectSize(fontSize, ascender, descender)) return -1;
    const FT_UInt index = FT_Get_Char_Index(font->face(), codePoint);
    if (FT_Load_Glyph(font->face(), index, FT_LOAD_NO_HINTING) != 0) return -1;
    return static_cast<float>(font->face()->glyph->linearHoriAdvance) / 65536.0f;
}

// The columns of the picture, around the box, where anything is drawn.
struct InkColumns
{
    int first = -1;
    int last = -1;
    // The widest run of empty columns between two drawn ones.
    int widestGap = 0;
    // The highest row drawn (rows count up from the bottom, as points do).
    int highest = -1;
};

InkColumns inkColumns(const CCRenderImage& image, const CCRect& box)
{
    InkColumns ink;
    int gap = 0;
    const int left = static_cast<int>(std::floor(box.getMinX()));
    const int right = static_cast<int>(std::ceil(box.getMaxX()));
    for (int x = std::max(0, left - 20); x < std::min(image.getWidth(), right + 20); ++x) {
        bool drawn = false;
        for (int y = 0; y < image.getHeight(); ++y) {
            const ccColor4B c = image.pixelAt(x, y);
            if (c.r || c.g || c.b) {
                drawn = true;
                ink.highest = std::max(ink.highest, y);
            }
        }
        if (!drawn) {
            ++gap;
            continue;
        }
        if (ink.first < 0) ink.first = x;
        if (ink.last >= 0) ink.widestGap = std::max(ink.widestGap, gap);
        ink.last = x;
        gap = 0;
    }
    return ink;
}

class GlyphAdvanceTest : public RenderTest
{
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        if (!CCFontFace::shared()->face() || !CCFontFace::fallback()->face()) {
            GTEST_SKIP() << "DejaVu Sans Mono or a font for Chinese is missing on this machine "
                            "(tools/setup-deps.sh installs fonts-dejavu-core and fonts-wqy-microhei)";
        }
    }

    // The picture of the label alone, kept where the screenshots go so it can be looked at.
    CCRenderImage picture(CCLabelTTF* pLabel, const std::string& name)
    {
        CCScene* scene = CCScene::create();
        pLabel->setPosition(CCPoint(300, 300));
        scene->addChild(pLabel);
        const CCRenderImage image = render(scene);
        const char* pszDir = std::getenv("SCREENSHOT_DIR");
        image.saveToPNG((pszDir ? std::string(pszDir) : m_harness.writablePath()) + "/glyphs-" + name + ".png");
        return image;
    }
};

TEST_F(GlyphAdvanceTest, EachLetterTakesItsGlyphsAdvanceAndTheBoxTheTextsWidth)
{
    struct Case
    {
        const char* name;
        const char* text;
        // The label's width at size 20; each letter of the main font takes 10, of the fallback 20.
        float width;
        // No two letters of the text stand a space apart.
        bool oneWord;
    };
    const Case cases[] = {
        {"brand", "Br\xC3\xA4nd", 50, true},
        {"zoe", "Zo\xC3\xAB, \xC3\xA7" "a va?", 110, false},
        {"aeroskobing", "\xC3\x86r\xC3\xB8sk\xC3\xB8" "bing", 100, true},
        {"greek", "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1", 60, true},
        {"cyrillic", "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", 60, true},
        {"chinese", "\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C", 80, true},
        {"combining", "e\xCC\x81", 10, true},
        // Zero-width space, non-joiner, joiner, word joiner, byte order mark, variation selector 16, soft
        // hyphen, left-to-right mark and a tag character, between two letters.
        {"zero-width",
         "a\xE2\x80\x8B\xE2\x80\x8C\xE2\x80\x8D\xE2\x81\xA0\xEF\xBB\xBF\xEF\xB8\x8F\xC2\xAD\xE2\x80\x8E\xF3\xA0\x80\x81"
         "b",
         20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float sum = 0;
        for (const CCUtf8Char& ch : ccUtf8Decode(c.text)) {
            SCOPED_TRACE(::testing::Message() << "U+" << std::hex << ch.codePoint);
            const float advance = getTextMetrics()->advance(ch.codePoint, kGlyphTestSize);
            sum += advance;
            const CCGlyph& glyph = ccGlyphOf(ch.codePoint);
            if (ccCharacterKind(ch.codePoint) != kCCCharacterSpacing) {
                EXPECT_EQ(advance, 0) << "a mark or an invisible character took room";
                continue;
            }
            ASSERT_TRUE(glyph.source == CCGlyph::kMainFont || glyph.source == CCGlyph::kFallbackFont);
            CCFontFace* font = glyph.source == CCGlyph::kMainFont ? CCFontFace::shared() : CCFontFace::fallback();
            // The drawing size is the font size's in 64ths of a pixel: the font's own advance at it is
            // within a hundredth of a pixel of the measured one.
            EXPECT_NEAR(advance, freeTypeAdvance(font, ch.codePoint, kGlyphTestSize), 0.01f);
        }
        EXPECT_FLOAT_EQ(sum, c.width);
        EXPECT_FLOAT_EQ(ccTextWidth(c.text, kGlyphTestSize), c.width);

        CCLabelTTF* pLabel = CCLabelTTF::create(c.text, "Arial", kGlyphTestSize);
        EXPECT_FLOAT_EQ(pLabel->getContentSize().width, c.width) << "the box is not the text's width";
        const CCRenderImage image = picture(pLabel, c.name);
        const CCRect box = pLabel->boundingBox();
        const InkColumns ink = inkColumns(image, box);
        ASSERT_GE(ink.first, 0) << "the text left no pixels";
        EXPECT_GE(ink.first, static_cast<int>(std::floor(box.getMinX())));
        EXPECT_LT(ink.last, static_cast<int>(std::ceil(box.getMaxX())));
        // Letters in wide cells stood some 8 pixels apart; side by side, at most the bearings part them.
        if (c.oneWord) {
            EXPECT_LT(ink.widestGap, 5) << "a letter is drawn apart from its neighbours";
        }
    }
}

TEST_F(GlyphAdvanceTest, AMarkStandsOnItsLetter)
{
    const InkColumns plain = inkColumns(picture(CCLabelTTF::create("e", "Arial", 40), "plain-e"), CCRect(280, 0, 40, 600));
    CCLabelTTF* pMarked = CCLabelTTF::create("e\xCC\x81", "Arial", 40);
    const InkColumns marked = inkColumns(picture(pMarked, "marked-e"), CCRect(280, 0, 40, 600));
    EXPECT_FLOAT_EQ(pMarked->getContentSize().width, 20);
    // The accent over the letter, not beside it: the ink is as wide as the letter's cell, and higher.
    EXPECT_GE(marked.first, plain.first - 1);
    EXPECT_LE(marked.last, plain.last + 2);
    EXPECT_GT(marked.highest, plain.highest + 3);
}

TEST_F(GlyphAdvanceTest, ACharacterNoFontHasTakesTheMissingGlyphMarkAtItsWidth)
{
    // A private-use character of the last plane: no font of either kind has one.
    const unsigned int codePoint = 0x10FFFD;
    ASSERT_EQ(FT_Get_Char_Index(CCFontFace::shared()->face(), codePoint), 0u);
    ASSERT_EQ(FT_Get_Char_Index(CCFontFace::fallback()->face(), codePoint), 0u);
    const CCGlyph& glyph = ccGlyphOf(codePoint);
    EXPECT_EQ(glyph.source, CCGlyph::kMissingGlyph);
    EXPECT_NEAR(getTextMetrics()->advance(codePoint, kGlyphTestSize),
                freeTypeAdvance(CCFontFace::shared(), codePoint, kGlyphTestSize), 0.01f);

    CCLabelTTF* pLabel = CCLabelTTF::create("a\xF4\x8F\xBF\xBD" "b", "Arial", kGlyphTestSize);
    EXPECT_FLOAT_EQ(pLabel->getContentSize().width, 30);
    const CCRect box = pLabel->boundingBox();
    const InkColumns ink = inkColumns(picture(pLabel, "missing"), box);
    EXPECT_GE(ink.first, static_cast<int>(std::floor(box.getMinX())));
    EXPECT_LT(ink.last, static_cast<int>(std::ceil(box.getMaxX())));
    EXPECT_LT(ink.widestGap, 5) << "the mark is missing or drawn apart";
}

TEST_F(GlyphAdvanceTest, WrappingAndCuttingMeasureWhatIsDrawn)
{
    // Ten accented letters at 10 points each fill a line of 100: the eleventh goes to the next.
    std::string accented;
    for (int i = 0; i < 11; ++i) accented += "\xC3\xA9";
    const std::vector<std::string> lines = ccTextLines(accented, kGlyphTestSize, 100);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(ccUtf8Length(lines[0]), 10u);
    // Marks and invisible characters never make a line longer.
    const std::string marked = "a\xCC\x81\xE2\x80\x8B" "b\xCC\x88";
    EXPECT_EQ(ccTextLines(marked + marked, kGlyphTestSize, 40), std::vector<std::string>{marked + marked});
    // An ellipsis is one letter of the main font.
    EXPECT_FLOAT_EQ(ccTextWidth("ab\xE2\x80\xA6", kGlyphTestSize), 30);
}

}  // namespace
}  // namespace testing
}  // namespace cocos2d
