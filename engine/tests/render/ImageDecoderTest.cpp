// The decoders refuse a picture whose header claims more than the pixel limit, before the library
// would take the memory the header asks for.

#include <gtest/gtest.h>

#include <string>

#include "CCFileUtils.h"
#include "CCImageDecoder.h"
#include "CCImageHeader.h"
#include "testing/Harness.h"
#include "testing/PngFixture.h"

namespace {

using namespace cocos2d;

struct HeaderCase
{
    unsigned int width;
    unsigned int height;
    bool bRefusedForSize;
};

class ImageDecoderTest : public ::testing::TestWithParam<HeaderCase>
{
protected:
    cocos2d::testing::Harness m_harness;
};

TEST_P(ImageDecoderTest, APngHeaderBeyondTheLimitIsRefusedBeforeDecoding)
{
    const HeaderCase& c = GetParam();
    const std::string path = m_harness.writablePath() + "claimed.png";
    ASSERT_TRUE(cocos2d::testing::writePng(path, c.width, c.height));
    std::string bytes;
    ASSERT_TRUE(CCFileUtils::sharedFileUtils()->getFileContents(path, bytes));
    std::string error;
    cairo_surface_t* surface = decodeImageBytes(bytes, error);
    // The file holds no pixels: no size decodes, and only those beyond the limit fail for their size.
    EXPECT_EQ(surface, nullptr);
    const std::string refused =
        "PNG: size " + std::to_string(c.width) + "x" + std::to_string(c.height) + " refused";
    EXPECT_EQ(c.bRefusedForSize, error == refused) << error;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ImageDecoderTest,
                         ::testing::Values(HeaderCase{65535, 65535, true}, HeaderCase{kMaxImageSide + 1, 1, true},
                                           HeaderCase{1, kMaxImageSide + 1, true}, HeaderCase{0, 16, true},
                                           HeaderCase{kMaxImageSide, 1, false}));

}  // namespace
