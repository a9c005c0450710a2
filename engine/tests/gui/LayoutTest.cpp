/*
 * Checks the defaults of a new layout and its two kinds of background image: a plain one that
 * keeps its texture size in the middle, and a scale-nine one that takes the layout's size. The
 * tests need no running scene; they set properties and read them back from the layout or its
 * background renderer.
 */
#include "CCScale9Sprite.h"
#include "GuiTestSupport.h"
#include "UILayout.h"

#include <gtest/gtest.h>

namespace cocos2d {
namespace testing {
namespace {

class LayoutTest : public GuiTest
{
};

TEST_F(LayoutTest, NewLayoutKeepsItsCustomSizeAtAnchorZeroWithoutColour)
{
    ui::Layout* pLayout = ui::Layout::create();
    pLayout->setSize(CCSize(300, 200));

    EXPECT_TRUE(pLayout->getSize().equals(CCSize(300, 200)));
    EXPECT_TRUE(pLayout->getAnchorPoint().equals(CCPointZero));
    EXPECT_EQ(ui::LAYOUT_COLOR_NONE, pLayout->getBackGroundColorType());
    EXPECT_FALSE(pLayout->isClippingEnabled());
    EXPECT_FALSE(pLayout->isTouchEnabled());
}

TEST_F(LayoutTest, PlainBackgroundImageSitsInTheMiddleAtItsOwnSize)
{
    ui::Layout* pLayout = ui::Layout::create();
    pLayout->setSize(CCSize(300, 200));
    pLayout->setBackGroundImage(image("bg.png", 100, 50).c_str());

    CCNode* pImage = pLayout->getBackGroundImageRenderer();
    EXPECT_EQ(m_harness.writablePath() + "bg.png", pLayout->getBackGroundImageName());
    EXPECT_TRUE(pLayout->getBackGroundImageTextureSize().equals(CCSize(100, 50)));
    // Half of 300 x 200, the centre of the layout.
    EXPECT_TRUE(pImage->getPosition().equals(CCPoint(150, 100)));
    EXPECT_FLOAT_EQ(1.0f, pImage->getScaleX());
    // The background renderer is not counted among the child widgets.
    EXPECT_EQ(0u, pLayout->getChildrenCount());
    EXPECT_TRUE(pLayout->getSize().equals(CCSize(300, 200)));
}

TEST_F(LayoutTest, ScaleNineBackgroundFillsTheLayoutAndFollowsItsSize)
{
    ui::Layout* pLayout = ui::Layout::create();
    pLayout->setBackGroundImageScale9Enabled(true);
    pLayout->setBackGroundImage(image("bg.png", 100, 50).c_str());
    pLayout->setBackGroundImageCapInsets(CCRect(5, 5, 90, 40));
    // Set last on purpose: the renderer already exists, so the new size has to be passed on to it.
    pLayout->setSize(CCSize(300, 200));

    extension::CCScale9Sprite* pImage =
        dynamic_cast<extension::CCScale9Sprite*>(pLayout->getBackGroundImageRenderer());
    // Stops the test here, as the lines below dereference the result of the cast.
    ASSERT_NE(nullptr, pImage);
    EXPECT_TRUE(pImage->getPreferredSize().equals(CCSize(300, 200)));
    EXPECT_TRUE(pImage->getCapInsets().equals(CCRect(5, 5, 90, 40)));

    pLayout->removeBackGroundImage();
    EXPECT_EQ("", pLayout->getBackGroundImageName());
    EXPECT_TRUE(pLayout->getBackGroundImageTextureSize().equals(CCSizeZero));
}

}  // namespace
}  // namespace testing
}  // namespace cocos2d
