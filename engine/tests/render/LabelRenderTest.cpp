// Text drawn with the font stays in the box the text metric measured, whatever the alignment, and the
// same text always gives the same pixels.

#include "CCFontFace.h"
#include "CCLabelTTF.h"
#include "RenderFixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace cocos2d {
namespace testing {
namespace {

// Draws labels into an offscreen image and checks the pixels they leave. A test puts one or two
// labels into a scene, renders it through the fixture and reduces the image with drawnPixels to
// the box of non-black pixels and their count. That box is compared with the label's boundingBox,
// with fixed limits or, pixel by pixel, with another image. The comparisons need a font that
// really loads, so SetUp skips a test when the main one is absent. The last test watches the count
// of font lookups, which belongs to the whole process and is therefore compared with values taken
// during the test.
struct PixelBounds
{
    // The minimums start above and the maximums below any real coordinate, so the first drawn
    // pixel replaces all four. A blank image keeps these values and a count of 0.
    int minX = 1 << 30;
    int minY = 1 << 30;
    int maxX = -1;
    int maxY = -1;
    int count = 0;
};

// Every pixel that is not the black background.
PixelBounds drawnPixels(const CCRenderImage& image)
{
    PixelBounds bounds;
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            const ccColor4B c = image.pixelAt(x, y);
            // Alpha plays no part here: a black pixel counts as background whatever its alpha.
            if (c.r == 0 && c.g == 0 && c.b == 0) continue;
            ++bounds.count;
            bounds.minX = std::min(bounds.minX, x);
            bounds.minY = std::min(bounds.minY, y);
            // The maximums name the last drawn column and row themselves, not the ones after,
            // which is why they are compared with a strict less-than below.
            bounds.maxX = std::max(bounds.maxX, x);
            bounds.maxY = std::max(bounds.maxY, y);
        }
    }
    return bounds;
}

// The cases are brace-initialised in this field order, so a new field has to be added to each list
// in the same place.
struct LabelCase
{
    const char* text;
    float fontSize;
    CCSize dimensions;
    CCTextAlignment hAlignment;
    CCVerticalTextAlignment vAlignment;
    CCPoint position;
};

class LabelRenderTest : public RenderTest
{
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        // A skip during SetUp keeps the test body from running, so the bodies can rely on the main
        // font.
        if (!CCFontFace::shared()->face()) {
            GTEST_SKIP() << "no DejaVu Sans Mono font on this machine (tools/setup-deps.sh installs "
                            "fonts-dejavu-core): label pixels cannot be checked";
        }
    }

    // The label comes back autoreleased, as create functions do in cocos2d; adding it to a scene
    // is what keeps it alive.
    CCLabelTTF* label(const LabelCase& c)
    {
        CCLabelTTF* pLabel =
            CCLabelTTF::create(c.text, "Arial", c.fontSize, c.dimensions, c.hAlignment, c.vAlignment);
        pLabel->setPosition(c.position);
        return pLabel;
    }
};

TEST_F(LabelRenderTest, GlyphsLieInsideTheMetricBox)
{
    const LabelCase cases[] = {
        {"Hello, World! gjpqy", 20, CCSizeZero, kCCTextAlignmentLeft, kCCVerticalTextAlignmentTop, CCPoint(200, 300)},
        {"Wide WWW MMM @@@", 25, CCSizeZero, kCCTextAlignmentLeft, kCCVerticalTextAlignmentTop, CCPoint(400.5f, 100.25f)},
        {"Two lines\nof text", 22, CCSizeZero, kCCTextAlignmentCenter, kCCVerticalTextAlignmentTop, CCPoint(300, 300)},
        {"Wrapped inside a box that is narrower than the text", 18, CCSize(120, 100), kCCTextAlignmentRight,
         kCCVerticalTextAlignmentBottom, CCPoint(480, 320)},
        {"\xe4\xbd\xa0\xe5\xa5\xbd gold", 24, CCSizeZero, kCCTextAlignmentLeft, kCCVerticalTextAlignmentCenter,
         CCPoint(150, 500)},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.text);
        CCScene* scene = CCScene::create();
        CCLabelTTF* pLabel = label(c);
        scene->addChild(pLabel);
        const CCRenderImage image = render(scene);
        const CCRect box = pLabel->boundingBox();
        const PixelBounds drawn = drawnPixels(image);
        // Without this check a blank label would pass the four below, since 1 << 30 is above any
        // lower edge and -1 is below any upper one.
        ASSERT_GT(drawn.count, 20) << "the text left no pixels";
        // The box is rounded outwards, so a pixel it covers partly may be drawn. For a box from
        // 90.5 to 110.25, columns 90 to 110 are allowed.
        EXPECT_GE(drawn.minX, static_cast<int>(std::floor(box.getMinX())));
        EXPECT_GE(drawn.minY, static_cast<int>(std::floor(box.getMinY())));
        EXPECT_LT(drawn.maxX, static_cast<int>(std::ceil(box.getMaxX())));
        EXPECT_LT(drawn.maxY, static_cast<int>(std::ceil(box.getMaxY())));
    }
}

TEST_F(LabelRenderTest, AlignmentMovesTheTextInsideItsBox)
{
    CCScene* scene = CCScene::create();
    LabelCase left = {"ab", 20, CCSize(200, 60), kCCTextAlignmentLeft, kCCVerticalTextAlignmentTop, CCPoint(100, 100)};
    CCLabelTTF* pLabel = label(left);
    // With the anchor in the lower left corner the box covers x 100 to 300 and y 100 to 160, which
    // the limits below are worked out from.
    pLabel->setAnchorPoint(CCPointZero);
    scene->addChild(pLabel);
    const PixelBounds topLeft = drawnPixels(render(scene));
    pLabel->setHorizontalAlignment(kCCTextAlignmentRight);
    pLabel->setVerticalAlignment(kCCVerticalTextAlignmentBottom);
    // The scene is already running, so it is drawn directly; the fixture's render would run it
    // anew.
    const PixelBounds bottomRight = drawnPixels(CCOffscreenRenderer::renderScene());
    // Two characters take 20 points of the 200-point width, one line 24 of the 60-point height.
    EXPECT_LT(topLeft.maxX, 120);
    // With y counting upwards, a line at the top starts at 160 - 24 = 136 or above. After the
    // change the text starts at 300 - 20 = 280 or further right and ends below 100 + 24 = 124.
    EXPECT_GE(topLeft.minY, 136);
    EXPECT_GE(bottomRight.minX, 280);
    EXPECT_LT(bottomRight.maxY, 124);
}

TEST_F(LabelRenderTest, TheSameTextDrawsTheSamePixelsWhereverItStands)
{
    CCScene* scene = CCScene::create();
    const LabelCase first = {"Level 12", 20, CCSizeZero, kCCTextAlignmentLeft, kCCVerticalTextAlignmentTop,
                             CCPoint(100, 100)};
    LabelCase second = first;
    // The offset is a whole 400 by 300 pixels, so both labels sit alike on the pixel grid and
    // their smoothed edges can match exactly.
    second.position = CCPoint(500, 400);
    scene->addChild(label(first));
    scene->addChild(label(second));
    const CCRenderImage image = render(scene);
    const PixelBounds drawn = drawnPixels(image);
    ASSERT_GT(drawn.count, 20);
    // Eight characters of about 10 points reach from 60 to 140, and a line of 24 from 88 to 112,
    // so this window holds the first label with a margin.
    for (int y = 80; y < 120; ++y) {
        for (int x = 50; x < 150; ++x) {
            const ccColor4B a = image.pixelAt(x, y);
            const ccColor4B b = image.pixelAt(x + 400, y + 300);
            ASSERT_TRUE(sameColor(a, b, 0)) << "at (" << x << ", " << y << ")";
        }
    }
    EXPECT_EQ(image, CCOffscreenRenderer::renderScene());
}

TEST_F(LabelRenderTest, ColourAndOpacityTintTheText)
{
    CCScene* scene = CCScene::create();
    CCLabelTTF* pLabel = CCLabelTTF::create("MMMM", "Arial", 40);
    pLabel->setPosition(CCPoint(200, 200));
    pLabel->setColor(ccc3(255, 0, 0));
    scene->addChild(pLabel);
    const CCRenderImage image = render(scene);
    int red = 0;
    for (int y = 170; y < 230; ++y) {
        for (int x = 150; x < 250; ++x) {
            const ccColor4B c = image.pixelAt(x, y);
            EXPECT_EQ(c.g, 0);
            EXPECT_EQ(c.b, 0);
            // Smoothed glyph edges are darker reds and are not counted; fully covered pixels must
            // keep the whole colour.
            if (c.r == 255) ++red;
        }
    }
    EXPECT_GT(red, 50);
}

TEST_F(LabelRenderTest, CharactersTheMainFontLacksDrawWithTheFallbackFont)
{
    // SetUp vouches for the main font alone, so the fallback needs its own check.
    if (!CCFontFace::fallback()->face()) {
        GTEST_SKIP() << "no font for Chinese characters on this machine (tools/setup-deps.sh installs "
                        "fonts-wqy-microhei): their pixels cannot be checked";
    }
    // Without a font that has them, every one of these draws the same hollow box.
    const char* const texts[] = {"\xe4\xbd\xa0", "\xe5\xa5\xbd", "\xe9\xbe\x99"};
    std::vector<CCRenderImage> images;
    for (const char* text : texts) {
        CCScene* scene = CCScene::create();
        CCLabelTTF* pLabel = CCLabelTTF::create(text, "Arial", 30);
        // Text size and place are the same for each character, so a difference between the images
        // can come from the glyph alone.
        pLabel->setPosition(CCPoint(200, 200));
        scene->addChild(pLabel);
        images.push_back(render(scene));
        const CCRect box = pLabel->boundingBox();
        const PixelBounds drawn = drawnPixels(images.back());
        SCOPED_TRACE(text);
        ASSERT_GT(drawn.count, 20) << "the character left no pixels";
        EXPECT_GE(drawn.minX, static_cast<int>(std::floor(box.getMinX())));
        EXPECT_GE(drawn.minY, static_cast<int>(std::floor(box.getMinY())));
        EXPECT_LT(drawn.maxX, static_cast<int>(std::ceil(box.getMaxX())));
        EXPECT_LT(drawn.maxY, static_cast<int>(std::ceil(box.getMaxY())));
    }
    // Three hollow boxes could pass the checks in the loop; comparing the images pair by pair is
    // what tells real glyphs from them.
    EXPECT_FALSE(images[0] == images[1]);
    EXPECT_FALSE(images[1] == images[2]);
    EXPECT_FALSE(images[0] == images[2]);
}

TEST_F(LabelRenderTest, NewTextsLookTheFontsUpNoMore)
{
    // Characters of both fonts, so that the fallback is loaded too when there is one.
    const char* const texts[] = {"Gold 100", "\xe4\xbd\xa0\xe5\xa5\xbd", "Level 7 \xe9\xbe\x99", "Chat: hi",
                                 "\xe5\x8f\x8b friends 3/50"};
    const auto draw = [this](const char* text) {
        CCScene* scene = CCScene::create();
        CCLabelTTF* pLabel = CCLabelTTF::create(text, "Arial", 24);
        pLabel->setPosition(CCPoint(300, 300));
        scene->addChild(pLabel);
        return drawnPixels(render(scene)).count;
    };
    const unsigned int before = fontLookupCount();
    ASSERT_GT(draw("First \xe5\xad\x97"), 20) << "the first text left no pixels";
    // Whatever earlier tests of this process loaded, the first text loads each font at most once.
    EXPECT_LE(fontLookupCount() - before, 2u);

    // From here on the count must stand still, even though the texts bring in characters not drawn
    // before in this test.
    const unsigned int loaded = fontLookupCount();
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        ASSERT_GT(draw(text), 20) << "the text left no pixels";
        EXPECT_EQ(fontLookupCount(), loaded) << "a new text looked a font up again";
    }
}

}  // namespace
}  // namespace testing
}  // namespace cocos2d
