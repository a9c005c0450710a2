/*
 * Renders small scenes offscreen and reads single pixels to check that a clipped node cuts off its
 * subtree, alone and inside a scroll view that clips too. Each sample point is chosen so that a
 * wrong scissor state would change its colour. The last test also reads the clip rectangle itself,
 * which is kept in world coordinates and renewed by the node's own setters, not by moves of its
 * parent.
 */
#include "CCOffscreenRenderer.h"
#include "CoreShared/Cocos2dEx/Nodes/CCClippedNode.h"
#include "CoreShared/Cocos2dEx/Nodes/CCScrollViewEx.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "cocos-ext.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

USING_NS_CC;

namespace {

bool isColour(const ccColor4B& pixel, const ccColor3B& colour)
{
    return pixel.a == 255 && pixel.r == colour.r && pixel.g == colour.g && pixel.b == colour.b;
}

// Alpha is left out, so an opaque black pixel counts as empty too.
bool isEmpty(const ccColor4B& pixel)
{
    return pixel.r == 0 && pixel.g == 0 && pixel.b == 0;
}

class ClippedNodeTest : public ::testing::Test
{
protected:
    ClippedNodeTest()
    {
        WinEnv::initEnv();
        m_pScene = CCScene::create();
        m_harness.runScene(m_pScene);
    }

    // A clipped 50 x 50 node at (x, y) holding a red square of 100 x 100.
    CCClippedNode* addClippedSquare(CCNode* pParent, float x, float y)
    {
        CCClippedNode* pClipped = CCClippedNode::create();
        pClipped->setContentSize(CCSize(50, 50));
        pClipped->addChild(CCLayerColor::create(ccc4(255, 0, 0, 255), 100, 100));
        pParent->addChild(pClipped);
        // The position is set after attaching, so the world rectangle worked out here takes in
        // where the parent is at this moment.
        pClipped->setPosition(CCPoint(x, y));
        return pClipped;
    }

    cocos2d::testing::Harness m_harness;
    CCScene* m_pScene = nullptr;
};

TEST_F(ClippedNodeTest, ClipsItsSubtreeAndSwitchesTheScissorOffAfterwards)
{
    addClippedSquare(m_pScene, 100, 100);
    CCLayerColor* pAfter = CCLayerColor::create(ccc4(0, 255, 0, 255), 50, 50);
    pAfter->setPosition(CCPoint(400, 400));
    m_pScene->addChild(pAfter);

    const CCRenderImage image = CCOffscreenRenderer::renderScene();
    EXPECT_TRUE(isColour(image.pixelAt(125, 125), ccRED));
    // This point lies in the 100-point square but outside the 50-point clip. The green layer,
    // drawn later and far away, would be missing if the scissor were still on.
    EXPECT_TRUE(isEmpty(image.pixelAt(175, 175)));
    EXPECT_TRUE(isColour(image.pixelAt(425, 425), ccGREEN));
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
}

TEST_F(ClippedNodeTest, InsideAScrollViewTheViewsClipHoldsForWhatFollows)
{
    // A view of 200 x 200 at (100, 100); in it the clipped square at its origin, then a wide green layer.
    CCScrollViewEx* pView = CCScrollViewEx::create(CCSize(200, 200));
    // The view gets its place before the square is added, since a later move of the view would not
    // renew the square's clip rectangle.
    pView->setPosition(CCPoint(100, 100));
    m_pScene->addChild(pView);
    addClippedSquare(pView->getContainer(), 0, 0);
    CCLayerColor* pWide = CCLayerColor::create(ccc4(0, 255, 0, 255), 400, 400);
    pWide->setPosition(CCPoint(60, 0));
    pView->getContainer()->addChild(pWide);

    const CCRenderImage image = CCOffscreenRenderer::renderScene();
    EXPECT_TRUE(isColour(image.pixelAt(125, 125), ccRED));
    // At x 155 the square is past its clip, which ends at 150, and the green layer starts only at
    // 160.
    EXPECT_TRUE(isEmpty(image.pixelAt(155, 125)));
    // Green here shows that the view's own clip came back after the square: with the square's clip
    // still set, nothing past x 150 would be drawn. With no clip at all, the two points below
    // would be green.
    EXPECT_TRUE(isColour(image.pixelAt(250, 150), ccGREEN));
    // Past the view's right and top edges nothing of the green layer shows.
    EXPECT_TRUE(isEmpty(image.pixelAt(350, 150)));
    EXPECT_TRUE(isEmpty(image.pixelAt(250, 350)));
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
}

TEST_F(ClippedNodeTest, ClipFollowsOwnMovesOnlyAndClippingCanBeSwitchedOff)
{
    CCNode* pParent = CCNode::create();
    m_pScene->addChild(pParent);
    CCClippedNode* pClipped = addClippedSquare(pParent, 100, 100);
    EXPECT_TRUE(pClipped->getClipRect().equals(CCRect(100, 100, 50, 50)));

    pParent->setPosition(CCPoint(200, 0));
    EXPECT_TRUE(pClipped->getClipRect().equals(CCRect(100, 100, 50, 50)));
    pClipped->setContentSize(CCSize(20, 30));
    // Setting the size renews the whole rectangle, so the parent's earlier move of 200 appears
    // only now, as x 300.
    EXPECT_TRUE(pClipped->getClipRect().equals(CCRect(300, 100, 20, 30)));

    pClipped->setClipping(false);
    const CCRenderImage image = CCOffscreenRenderer::renderScene();
    // The square covers x 300 to 400 and y 100 to 200, so this point is inside it but well outside
    // the 20 x 30 clip.
    EXPECT_TRUE(isColour(image.pixelAt(390, 190), ccRED));
}

}  // namespace
