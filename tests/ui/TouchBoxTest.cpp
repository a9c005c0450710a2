// A touch box claims a touch only inside its rectangle, while enabled, for a widget of its list.

#include "GameUI/CocoStudioUI/TouchBox.h"
#include "UIButton.h"
#include "cocos2d.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

#include <vector>

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

class TouchBoxTest : public ::testing::Test
{
protected:
    TouchBoxTest()
    {
        m_pBox = TouchBox::create();
        m_pScene = CCScene::create();
        m_pScene->addChild(m_pBox);
        m_pButton = Button::create();
        // Without this the button would take its size from its content and the 100 by 100 set next
        // would not count.
        m_pButton->ignoreContentAdaptWithSize(false);
        m_pButton->setSize(CCSizeMake(100, 100));
        // A widget's anchor is its centre, so the button covers 100 to 200 on both axes.
        m_pButton->setPosition(ccp(150, 150));
        m_pButton->setTouchEnabled(true);
        m_pScene->addChild(m_pButton);
        m_harness.runScene(m_pScene);
    }
    ~TouchBoxTest() override
    {
        // Each touch was made with new and is kept until here, so the box never sees one that has
        // been freed.
        for (CCTouch* pTouch : m_touches) pTouch->release();
    }

    bool began(const CCPoint& world)
    {
        CCTouch* pTouch = new CCTouch();
        m_touches.push_back(pTouch);
        // Touches carry view coordinates with y pointing down, so the world point is converted
        // first.
        const CCPoint view = CCDirector::sharedDirector()->convertToUI(world);
        pTouch->setTouchInfo(0, view.x, view.y);
        // Calls the handler directly, so the answer is the box's own and startTouch is not needed.
        return m_pBox->ccTouchBegan(pTouch, nullptr);
    }

    cocos2d::testing::Harness m_harness;
    CCScene* m_pScene = nullptr;
    TouchBox* m_pBox = nullptr;
    Button* m_pButton = nullptr;
    std::vector<CCTouch*> m_touches;
};

TEST_F(TouchBoxTest, ClaimsOnlyInsideItsRectangleWhileEnabledForItsWidgets)
{
    // Created with an empty rectangle and no widgets.
    EXPECT_FALSE(began(ccp(150, 150)));
    m_pBox->setTouchRect(CCRectMake(0, 0, 300, 300));
    // The point lies in the rectangle now, but the list of widgets is still empty.
    EXPECT_FALSE(began(ccp(150, 150)));

    m_pBox->addWidget(m_pButton);
    EXPECT_TRUE(began(ccp(150, 150)));
    // Inside the rectangle but off the widget.
    EXPECT_FALSE(began(ccp(280, 280)));

    m_pBox->setTouchRect(CCRectMake(0, 0, 120, 120));
    // Still on the button, but 150 is beyond the rectangle's 120; the point 110 lies in both.
    EXPECT_FALSE(began(ccp(150, 150)));
    EXPECT_TRUE(began(ccp(110, 110)));

    m_pBox->setToucheEnabled(false);
    EXPECT_FALSE(began(ccp(110, 110)));
    m_pBox->setToucheEnabled(true);
    m_pBox->removeWidget(m_pButton);
    EXPECT_FALSE(began(ccp(110, 110)));
}

TEST_F(TouchBoxTest, StartAndStopAlternate)
{
    // This state belongs to startTouch and stopTouch and is separate from setToucheEnabled: a new
    // box claims touches without being started.
    EXPECT_FALSE(m_pBox->isTouchEnabled());
    EXPECT_THROW(m_pBox->stopTouch(), CCAssertionError);
    m_pBox->startTouch();
    EXPECT_THROW(m_pBox->startTouch(), CCAssertionError);
    m_pBox->stopTouch();
}

}  // namespace
