/*
 * Checks that a pixel of a rendered image was drawn and saves images as PNG files.
 */
#include "RenderChecks.h"

#include <cstdlib>

#include "CCRenderImage.h"

#include <gtest/gtest.h>

namespace testsupport {

void expectDrawnAt(const cocos2d::CCRenderImage& image, int nX, int nY)
{
    SCOPED_TRACE(::testing::Message() << "pixel (" << nX << ", " << nY << ")");
    const cocos2d::ccColor4B pixel = image.pixelAt(nX, nY);
    EXPECT_EQ(pixel.a, 255);
    // The channels add up as ints, so (0, 0, 1) passes and only pure black fails.
    EXPECT_GT(pixel.r + pixel.g + pixel.b, 0);
}

bool keepPicture(const cocos2d::CCRenderImage& image, const std::string& strFallbackDir, const std::string& strName)
{
    const char* pszDir = std::getenv("SCREENSHOT_DIR");
    return image.saveToPNG((pszDir ? std::string(pszDir) : strFallbackDir) + "/" + strName);
}

}  // namespace testsupport
