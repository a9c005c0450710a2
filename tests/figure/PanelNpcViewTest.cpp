// The panel figure over panel 1 of the shipped tables: its picture and bubble, the touch areas and the
// 4 seconds a line stays.

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "FigureWorld.h"
#include "GameUI/Bubble/BubbleManager.h"
#include "GameUI/Bubble/BubbleView.h"
#include "GameUI/Bubble/PanelNpcView.h"
#include "support/ScriptedRandom.h"
#include "testing/TouchDriver.h"

#include <gtest/gtest.h>

USING_NS_CC;

namespace {

class PanelNpcViewTest : public ::testing::Test
{
protected:
    PanelNpcViewTest() : m_world(m_harness)
    {
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile((uiPath + "Common/Common0.plist").c_str());
        // As in a game scene, the figure hears touches through the content's router.
        m_pRoute = TouchRouteNode::create();
        m_world.getScene()->addChild(m_pRoute);
        m_pNpc = PanelNpcView::create(1);
        m_pNpc->setPosition(ccp(480, 320));
        m_pRoute->addChild(m_pNpc);
    }
    ~PanelNpcViewTest() override
    {
        m_pRoute->removeFromParent();
        m_harness.drainPool();
    }

    BubbleView* bubble() { return m_pNpc->getBubble(); }

    cocos2d::testing::Harness m_harness;
    FigureWorld m_world;
    ScriptedRandom m_random;
    cocos2d::testing::TouchDriver m_touches;
    TouchRouteNode* m_pRoute;
    PanelNpcView* m_pNpc;
};

TEST_F(PanelNpcViewTest, PictureCarriesAHiddenBubbleThatKeepsItsSize)
{
    ASSERT_NE(m_pNpc, nullptr);
    EXPECT_NE(m_pNpc->getNpcSprite()->getTextureFilePath().find("android/goods/npc/npc_1.png"), std::string::npos);
    EXPECT_FLOAT_EQ(m_pNpc->getContentSize().width, 200);
    EXPECT_FLOAT_EQ(m_pNpc->getContentSize().height, 300);
    EXPECT_EQ(bubble()->getParent(), m_pNpc->getNpcSprite());
    EXPECT_EQ(bubble()->getType(), 1);
    EXPECT_FALSE(bubble()->isVisible());
    EXPECT_FLOAT_EQ(bubble()->getPositionX(), 60);
    EXPECT_FLOAT_EQ(bubble()->getPositionY(), 240);

    m_pNpc->setNpcScale(-1, 0);
    EXPECT_FLOAT_EQ(m_pNpc->getNpcSprite()->getScaleX(), -1);
    EXPECT_FLOAT_EQ(m_pNpc->getNpcSprite()->getScaleY(), -1);
    EXPECT_FLOAT_EQ(bubble()->getScaleX(), -1);
    EXPECT_FLOAT_EQ(bubble()->getPositionX(), 160);
    EXPECT_FLOAT_EQ(bubble()->getPositionY(), 240);
    m_pNpc->setNpcScale(-1, 1);
    EXPECT_FLOAT_EQ(m_pNpc->getNpcSprite()->getScaleY(), 1);
    EXPECT_FLOAT_EQ(bubble()->getScaleY(), 1);
    m_pNpc->setNpcScale(0.5f, 0);
    EXPECT_FLOAT_EQ(bubble()->getScaleX(), 2);
    EXPECT_FLOAT_EQ(bubble()->getPositionX(), 60);
}

TEST_F(PanelNpcViewTest, TouchAreaPicksTheLinesAndTheBubbleStaysFourSeconds)
{
    // The picture spans (380, 170) to (580, 470); the upper area is x 280 to 480, y 320 to 470.
    struct Case
    {
        CCPoint at;
        int nLine;
    };
    for (const Case& c : {Case{ccp(400, 400), 2}, Case{ccp(520, 400), 1}, Case{ccp(400, 250), 1}}) {
        m_touches.tap(c.at);
        EXPECT_TRUE(bubble()->isVisible());
        EXPECT_EQ(bubble()->getCurId(), c.nLine) << c.at.x << " " << c.at.y;
    }
    m_random.queue({0.9});
    m_touches.tap(ccp(400, 400));
    EXPECT_EQ(bubble()->getCurId(), 3);

    // A second touch 3 seconds later keeps the bubble 4 seconds from itself.
    m_harness.advance(3.0);
    m_touches.tap(ccp(400, 400));
    EXPECT_EQ(bubble()->getCurId(), 2);
    m_harness.advance(3.0);
    EXPECT_TRUE(bubble()->isVisible());
    m_harness.advance(1.2);
    EXPECT_FALSE(bubble()->isVisible());
}

TEST_F(PanelNpcViewTest, DisabledFigureLetsTouchesThrough)
{
    m_pNpc->setTouchEnable(false);
    CCTouch touch;
    const CCPoint pixels = cocos2d::testing::TouchDriver::toFramePixels(ccp(400, 400));
    touch.setTouchInfo(0, pixels.x, pixels.y);
    EXPECT_FALSE(m_pNpc->ccTouchBegan(&touch, nullptr));
    m_touches.tap(ccp(400, 400));
    EXPECT_FALSE(bubble()->isVisible());

    m_pNpc->setTouchEnable(true);
    EXPECT_TRUE(m_pNpc->ccTouchBegan(&touch, nullptr));
    const CCPoint outside = cocos2d::testing::TouchDriver::toFramePixels(ccp(300, 400));
    touch.setTouchInfo(0, outside.x, outside.y);
    EXPECT_FALSE(m_pNpc->ccTouchBegan(&touch, nullptr));
}

TEST_F(PanelNpcViewTest, HiddenOrBehindAnotherBoardItTakesNoTouch)
{
    // A board behind another has its routes off; a hidden one is not drawn. The touch goes on to what is
    // drawn there instead.
    for (bool bHidden : {true, false}) {
        if (bHidden) m_pNpc->setVisible(false);
        else m_pNpc->setTouchRouteEnabled(false);
        m_touches.tap(ccp(400, 400));
        EXPECT_FALSE(bubble()->isVisible()) << (bHidden ? "hidden" : "behind");
        m_pNpc->setVisible(true);
        m_pNpc->setTouchRouteEnabled(true);
    }
    m_touches.tap(ccp(400, 400));
    EXPECT_TRUE(bubble()->isVisible());
}

TEST_F(PanelNpcViewTest, PanelWithoutRowOrLinesShowsNothing)
{
    EXPECT_EQ(PanelNpcView::create(77), nullptr);
    EXPECT_TRUE(m_harness.captureLog().contains("panel 77 has no PanelNpcConfig row"));

    // The figure of panel 1 asked for a type without lines: the touch shows nothing and ends quietly.
    m_pNpc->setPanelId(9);
    m_touches.tap(ccp(400, 400));
    EXPECT_FALSE(bubble()->isVisible());
    EXPECT_TRUE(m_harness.captureLog().contains("no line of type 9 for click area 2"));
}

}  // namespace
