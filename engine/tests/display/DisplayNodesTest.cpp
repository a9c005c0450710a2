/*
 * Checks nine-slice panels, clipping, shape drawing and progress timers by reading the state of
 * the nodes instead of rendered pixels. The fixture writes two PNG files into the harness's
 * writable directory and makes it the resource root, so tests load them by bare name and rely on
 * their exact sizes. Where running state, visits or actions matter, the node goes into a running
 * scene and the harness steps frames; thirty steps make up one second of action time.
 */
#include "CCActionProgressTimer.h"
#include "CCClippingNode.h"
#include "CCDrawNode.h"
#include "CCProgressTimer.h"
#include "CCScale9Sprite.h"
#include "CCScene.h"
#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "CCTextureCache.h"
#include "testing/HarnessTest.h"
#include "testing/PngFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cocos2d {
namespace testing {
namespace {

using extension::CCScale9Sprite;

class DisplayNodesTest : public HarnessTest
{
protected:
    void SetUp() override
    {
        m_harness.setResourceRoot(m_harness.writablePath());
        // A failed write stops the test here, before missing images could cause misleading
        // failures further on. The sizes 90x60 and 200x16 reappear in the expected values below.
        ASSERT_TRUE(writePng(m_harness.writablePath() + "panel.png", 90, 60));
        ASSERT_TRUE(writePng(m_harness.writablePath() + "bar.png", 200, 16));
    }
};

TEST_F(DisplayNodesTest, Scale9StartsAtItsImageSizeAndKeepsThePreferredSize)
{
    // The insets rectangle describes the stretchable centre: (10, 10, 70, 40) leaves a margin of
    // 10 on each side of a 90x60 image.
    CCScale9Sprite* pPanel = CCScale9Sprite::create(CCRect(10, 10, 70, 40), "panel.png");
    ASSERT_NE(pPanel, nullptr);
    EXPECT_TRUE(pPanel->getOriginalSize().equals(CCSize(90, 60)));
    EXPECT_TRUE(pPanel->getContentSize().equals(CCSize(90, 60)));
    EXPECT_TRUE(pPanel->getCapInsets().equals(CCRect(10, 10, 70, 40)));
    EXPECT_TRUE(pPanel->getAnchorPoint().equals(CCPoint(0.5f, 0.5f)));

    pPanel->setPreferredSize(CCSize(300, 120));
    EXPECT_TRUE(pPanel->getContentSize().equals(CCSize(300, 120)));
    // Preferred size and content size move together, whichever of the two setters is used.
    pPanel->setContentSize(CCSize(200, 100));
    EXPECT_TRUE(pPanel->getPreferredSize().equals(CCSize(200, 100)));

    // The four edge distances are turned back into a centre rectangle: width 90 - 5 - 7 = 78 and
    // height 60 - 6 - 8 = 46, starting at (5, 6).
    pPanel->setInsetLeft(5);
    pPanel->setInsetTop(6);
    pPanel->setInsetRight(7);
    pPanel->setInsetBottom(8);
    EXPECT_TRUE(pPanel->getCapInsets().equals(CCRect(5, 6, 78, 46)));

    CCTexture2D* pTexture = CCTextureCache::sharedTextureCache()->addImage("bar.png");
    // A new frame replaces the original size, but the size asked for earlier survives the swap.
    pPanel->setSpriteFrame(CCSpriteFrame::createWithTexture(pTexture, CCRect(0, 0, 20, 16)));
    EXPECT_TRUE(pPanel->getOriginalSize().equals(CCSize(20, 16)));
    EXPECT_TRUE(pPanel->getPreferredSize().equals(CCSize(200, 100)));
    EXPECT_EQ(pPanel->getTextureFilePath(), m_harness.writablePath() + "bar.png");
}

TEST_F(DisplayNodesTest, Scale9FromMissingImagesIsNull)
{
    // A missing file, a frame name the cache doesn't know and a null frame each give null instead
    // of an empty panel, so callers have to check the result.
    EXPECT_EQ(CCScale9Sprite::create("absent.png"), nullptr);
    EXPECT_EQ(CCScale9Sprite::createWithSpriteFrameName("absent_frame.png"), nullptr);
    EXPECT_EQ(CCScale9Sprite::createWithSpriteFrame(nullptr, CCRectZero), nullptr);

    CCTexture2D* pTexture = CCTextureCache::sharedTextureCache()->addImage("panel.png");
    // Registers a 30x20 part of the panel image under a name, so the lookup by frame name has
    // something to find.
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(
        CCSpriteFrame::createWithTexture(pTexture, CCRect(0, 0, 30, 20)), "cell.png");
    CCScale9Sprite* pCell = CCScale9Sprite::createWithSpriteFrameName("cell.png", CCRect(4, 4, 22, 12));
    ASSERT_NE(pCell, nullptr);
    EXPECT_TRUE(pCell->getContentSize().equals(CCSize(30, 20)));
    // Gives a panel over the same frame with insets of its own, here a margin of 1: 30 - 2 = 28
    // and 20 - 2 = 18.
    CCScale9Sprite* pResized = pCell->resizableSpriteWithCapInsets(CCRect(1, 1, 28, 18));
    ASSERT_NE(pResized, nullptr);
    EXPECT_TRUE(pResized->getOriginalSize().equals(CCSize(30, 20)));
    EXPECT_TRUE(pResized->getCapInsets().equals(CCRect(1, 1, 28, 18)));
}

// Records visits into a shared list.
class VisitRecorder : public CCNode
{
public:
    // The list is borrowed and must outlive each visit of the node. The result is autoreleased, so
    // a caller who wants to keep it has to add it to a parent or retain it.
    static VisitRecorder* create(std::vector<std::string>* pVisits, const std::string& name)
    {
        VisitRecorder* pNode = new VisitRecorder();
        pNode->m_pVisits = pVisits;
        pNode->m_strName = name;
        pNode->init();
        pNode->autorelease();
        return pNode;
    }
    void visit() override
    {
        // Recorded before the base call, so a node's name comes ahead of those of its children.
        m_pVisits->push_back(m_strName);
        CCNode::visit();
    }

private:
    std::vector<std::string>* m_pVisits = nullptr;
    std::string m_strName;
};

TEST_F(DisplayNodesTest, ClippingNodeKeepsItsStencilRunningAndVisitsItFirst)
{
    std::vector<std::string> visits;
    CCDrawNode* pStencil = CCDrawNode::create();
    CCPoint square[] = {CCPoint(0, 0), CCPoint(50, 0), CCPoint(50, 50), CCPoint(0, 50)};
    pStencil->drawPolygon(square, 4, ccc4f(1, 1, 1, 1), 0, ccc4f(0, 0, 0, 0));
    CCClippingNode* pClip = CCClippingNode::create(pStencil);
    EXPECT_EQ(pClip->getStencil(), pStencil);
    EXPECT_FALSE(pClip->isInverted());
    EXPECT_EQ(pClip->getAlphaThreshold(), 1.0f);
    EXPECT_TRUE(pClip->getAnchorPoint().equals(CCPointZero));
    pClip->addChild(VisitRecorder::create(&visits, "content"));

    CCScene* pScene = CCScene::create();
    pScene->addChild(pClip);
    m_harness.runScene(pScene);
    // The stencil was never added as a child, so it runs only because the clipping node passes its
    // own enter and exit on to it.
    EXPECT_TRUE(pStencil->isRunning());

    // Replacing the stencil drops the clipping node's reference. This extra one keeps the old
    // stencil alive for the isRunning() check.
    pStencil->retain();
    VisitRecorder* pRecordingStencil = VisitRecorder::create(&visits, "stencil");
    pClip->setStencil(pRecordingStencil);
    EXPECT_FALSE(pStencil->isRunning());
    pStencil->release();
    EXPECT_TRUE(pRecordingStencil->isRunning());
    // Frames drawn earlier may already have recorded the content, so the list is emptied to hold
    // exactly one frame.
    visits.clear();
    m_harness.step();
    EXPECT_EQ(visits, std::vector<std::string>({"stencil", "content"}));

    // Removal drops the scene's reference. Holding the clipping node keeps it, and the stencil it
    // owns, valid for the next check.
    pClip->retain();
    pClip->removeFromParent();
    EXPECT_FALSE(pRecordingStencil->isRunning());
    pClip->release();
}

TEST_F(DisplayNodesTest, DrawNodeKeepsShapesUntilCleared)
{
    CCDrawNode* pNode = CCDrawNode::create();
    CCPoint triangle[] = {CCPoint(0, 0), CCPoint(10, 0), CCPoint(5, 8)};
    pNode->drawPolygon(triangle, 3, ccc4f(1, 0, 0, 1), 2, ccc4f(0, 0, 1, 1));
    pNode->drawDot(CCPoint(3, 3), 4, ccc4f(0, 1, 0, 1));
    // The polygon and the dot are both stored as shapes, while getPolygons() returns only the
    // former.
    ASSERT_EQ(pNode->getShapes().size(), 2u);
    const std::vector<CCDrawNode::Shape> polygons = pNode->getPolygons();
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].vertices.size(), 3u);
    EXPECT_TRUE(polygons[0].vertices[2].equals(CCPoint(5, 8)));
    EXPECT_EQ(polygons[0].borderWidth, 2);
    EXPECT_EQ(polygons[0].fillColor.r, 1);
    pNode->clear();
    EXPECT_TRUE(pNode->getShapes().empty());
}

TEST_F(DisplayNodesTest, ProgressTimerDefaultsAndClamping)
{
    EXPECT_EQ(CCProgressTimer::create(nullptr), nullptr);
    CCProgressTimer* pTimer = CCProgressTimer::create(CCSprite::create("bar.png"));
    ASSERT_NE(pTimer, nullptr);
    EXPECT_TRUE(pTimer->getContentSize().equals(CCSize(200, 16)));
    EXPECT_EQ(pTimer->getType(), kCCProgressTimerTypeRadial);
    EXPECT_TRUE(pTimer->getMidpoint().equals(CCPoint(0.5f, 0.5f)));
    EXPECT_TRUE(pTimer->getBarChangeRate().equals(CCPoint(1, 1)));
    EXPECT_EQ(pTimer->getPercentage(), 0);
    // Values outside 0 to 100 are moved to the nearer end: 140 gives 100 and -3 gives 0.
    pTimer->setPercentage(140);
    EXPECT_EQ(pTimer->getPercentage(), 100);
    pTimer->setPercentage(-3);
    EXPECT_EQ(pTimer->getPercentage(), 0);
    // The timer passes its opacity on to the sprite it wraps.
    pTimer->setOpacity(100);
    EXPECT_EQ(pTimer->getSprite()->getOpacity(), 100);
}

class ProgressActionTest : public DisplayNodesTest
{
protected:
    // Actions only advance on a running node, so the timer is put into a scene that is run. The
    // scene owns the timer, so the returned pointer is good while that scene lives.
    CCProgressTimer* runningTimer(float percentage)
    {
        CCProgressTimer* pTimer = CCProgressTimer::create(CCSprite::create("bar.png"));
        pTimer->setType(kCCProgressTimerTypeBar);
        pTimer->setPercentage(percentage);
        CCScene* pScene = CCScene::create();
        pScene->addChild(pTimer);
        m_harness.runScene(pScene);
        return pTimer;
    }
};

TEST_F(ProgressActionTest, ProgressToStartsFromTheCurrentPercentageOrFromZeroWhenFull)
{
    struct Case
    {
        float start;
        float target;
        float halfway;
    };
    // From 20 to 60 the middle is 40. A full timer starts again from 0, so 100 to 50 passes 25 and
    // not 75. From 80 down to 0 it passes 40, which shows that only a full timer restarts.
    const std::vector<Case> cases = {{20, 60, 40}, {100, 50, 25}, {80, 0, 40}};
    for (const Case& c : cases) {
        CCProgressTimer* pTimer = runningTimer(c.start);
        pTimer->runAction(CCProgressTo::create(1, c.target));
        m_harness.step();  // the first step only starts the action
        // Fifteen steps are half of the one-second duration.
        m_harness.step(15);
        EXPECT_NEAR(pTimer->getPercentage(), c.halfway, 0.01) << "from " << c.start;
        m_harness.step(15);
        EXPECT_EQ(pTimer->getPercentage(), c.target) << "from " << c.start;
    }
}

TEST_F(ProgressActionTest, ProgressFromToAndItsReverse)
{
    CCProgressTimer* pTimer = runningTimer(0);
    CCProgressFromTo* pAction = CCProgressFromTo::create(1, 90, 30);
    // The reversed action runs from 30 back to 90. NULL ends the variable argument list.
    pTimer->runAction(CCSequence::create(pAction, pAction->reverse(), NULL));
    m_harness.step();
    // The starting step already sets the action's own start value, though the timer stood at 0.
    EXPECT_EQ(pTimer->getPercentage(), 90);
    m_harness.step(30);
    // This falls on the seam between the two actions, where summed frame times may land slightly
    // to either side, hence the tolerance.
    EXPECT_NEAR(pTimer->getPercentage(), 30, 0.01);
    m_harness.step(30);
    EXPECT_NEAR(pTimer->getPercentage(), 90, 0.01);
}

}  // namespace
}  // namespace testing
}  // namespace cocos2d
