// The quality-upgrade count on heads and goods icons reads "+3": its text is "/3", and the gold digit
// map draws its "/" cell as the plus sign.

#include <gtest/gtest.h>

#include <algorithm>

#include "CCOffscreenRenderer.h"
#include "CCRenderImage.h"
#include "Common/Common.h"
#include "GameUI/Component/IconParts.h"
#include "testing/Harness.h"
#include "TestPaths.h"

USING_NS_CC;

namespace {

const int kGlyphWidth = 16;
const int kGlyphHeight = 19;

bool lit(const CCRenderImage& image, int nX, int nY)
{
    const ccColor4B pixel = image.pixelAt(nX, nY);
    return pixel.a > 127 && pixel.r + pixel.g + pixel.b > 200;
}

TEST(UpgradeDigitsRenderTest, TheLeadingSignDrawsAPlus)
{
    cocos2d::testing::Harness harness;
    harness.setResourceRoot(GAME_RESOURCE_ROOT);
    CCScene* pScene = CCScene::create();
    harness.runScene(pScene);
    CCLabelAtlas* pLabel =
        IconParts::digitLabel("/3", uiPath + "Common/altas_stren_gold.png", kGlyphWidth, kGlyphHeight, '/');
    pLabel->setAnchorPoint(CCPointZero);
    pLabel->setPosition(ccp(100, 100));
    pScene->addChild(pLabel);
    harness.step();
    const CCRenderImage image = CCOffscreenRenderer::renderScene();

    // A plus has a bar each way; a slash lights a point or two of any row or column.
    int nLongestRow = 0;
    int nLongestColumn = 0;
    for (int y = 100; y < 100 + kGlyphHeight; ++y) {
        int nLit = 0;
        for (int x = 100; x < 100 + kGlyphWidth; ++x) nLit += lit(image, x, y) ? 1 : 0;
        nLongestRow = std::max(nLongestRow, nLit);
    }
    for (int x = 100; x < 100 + kGlyphWidth; ++x) {
        int nLit = 0;
        for (int y = 100; y < 100 + kGlyphHeight; ++y) nLit += lit(image, x, y) ? 1 : 0;
        nLongestColumn = std::max(nLongestColumn, nLit);
    }
    EXPECT_GE(nLongestRow, 4);
    EXPECT_GE(nLongestColumn, 4);
}

}  // namespace
