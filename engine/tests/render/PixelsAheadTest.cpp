// A picture asked for ahead is decoded on the decoding thread, and the texture takes those pixels when
// it is first drawn; whatever could not be decoded ahead is decoded when drawn, as before.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "CCPixelsAhead.h"
#include "CCTexture2D.h"
#include "CCTexturePixels.h"
#include "testing/Harness.h"
#include "testing/PngFixture.h"

namespace {

using namespace cocos2d;

class PixelsAheadTest : public ::testing::Test
{
protected:
    // A texture of the file, its pixels not decoded.
    CCTexture2D* textureOf(const std::string& path)
    {
        CCTexture2D* pTexture = new CCTexture2D();
        pTexture->autorelease();
        if (!pTexture->initWithImageFile(path)) return nullptr;
        return pTexture;
    }

    // Asks until the pixels are ready; false after a few seconds.
    static bool waitUntilDecodedAhead(CCTexture2D* pTexture)
    {
        for (int i = 0; i < 2500; ++i) {
            if (ccDecodePixelsAhead(pTexture)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    cocos2d::testing::Harness m_harness;
};

TEST_F(PixelsAheadTest, ATextureTakesThePixelsDecodedAheadWithoutReadingItsFileAgain)
{
    const std::string path = m_harness.writablePath() + "ahead.png";
    ASSERT_TRUE(cocos2d::testing::writeImagePng(path, 40, 30, [](unsigned int x, unsigned int) {
        return x < 20 ? ccc4(255, 0, 0, 255) : ccc4(0, 0, 255, 255);
    }));
    CCTexture2D* pTexture = textureOf(path);
    ASSERT_NE(pTexture, nullptr);
    EXPECT_FALSE(ccDecodePixelsAhead(pTexture)) << "a new picture was ready before it was decoded";
    ASSERT_TRUE(waitUntilDecodedAhead(pTexture));
    // Gone from the disk: only the pixels decoded ahead can give the picture now.
    ASSERT_EQ(std::remove(path.c_str()), 0);
    CCTexturePixels* pPixels = pTexture->getPixels();
    ASSERT_NE(pPixels, nullptr);
    EXPECT_FALSE(pPixels->isPlaceholder());
    EXPECT_EQ(pPixels->getWidth(), 40);
    EXPECT_EQ(pPixels->getHeight(), 30);
    EXPECT_TRUE(ccTextureHasPixels(pTexture));
    EXPECT_TRUE(ccDecodePixelsAhead(pTexture)) << "decoded pixels were asked for again";
    EXPECT_TRUE(m_harness.captureLog().lines().empty());
}

TEST_F(PixelsAheadTest, APictureThatCannotBeDecodedAheadIsDecodedWhenDrawnWithItsLogLine)
{
    // A header without pixels: its size is known, its decoding fails.
    const std::string path = m_harness.writablePath() + "broken.png";
    ASSERT_TRUE(cocos2d::testing::writePng(path, 16, 16));
    CCTexture2D* pTexture = textureOf(path);
    ASSERT_NE(pTexture, nullptr);
    ASSERT_TRUE(waitUntilDecodedAhead(pTexture));
    CCTexturePixels* pPixels = pTexture->getPixels();
    ASSERT_NE(pPixels, nullptr);
    EXPECT_TRUE(pPixels->isPlaceholder());
    ASSERT_EQ(m_harness.captureLog().lines().size(), 1u);
    EXPECT_NE(m_harness.captureLog().lines()[0].find("broken.png"), std::string::npos);
}

TEST_F(PixelsAheadTest, TexturesWithoutAFileToReadAreNotDecodedAhead)
{
    CCTexture2D* pMadeUp = new CCTexture2D();
    pMadeUp->autorelease();
    ASSERT_TRUE(pMadeUp->initWithSize(8, 8));
    EXPECT_TRUE(ccDecodePixelsAhead(pMadeUp));
    EXPECT_TRUE(ccDecodePixelsAhead(nullptr));
}

}  // namespace
