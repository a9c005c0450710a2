#include "RenderChecks.h"

#include "CCRenderImage.h"

#include <gtest/gtest.h>

namespace testsupport {

void expectDrawnAt(const cocos2d::CCRenderImage& image, int nX, int nY)
{
    SCOPED_TRACE(::testing::Message() << "pixel (" << nX << ", " << nY << ")");
    const cocos2d::ccColor4B pixel = image.pixelAt(nX, nY);
    EXPECT_EQ(pixel.a, 255);
    EXPECT_GT(pixel.r + pixel.g + pixel.b, 0);
}

}  // namespace testsupport
