/*
 * Checks the node that shows one message at a time: how long a text stays, how it wraps, when it
 * fades, and which kinds wait to be stopped. Each show call replaces the content of the one
 * before, and the tests read the labels back from the content node and the fade from the
 * background's opacity. A plain text ends by itself after a time taken from its length, while a
 * two-colour text and the network wait stay until a stop call. Frames last 1/32 s, so step(32 * n)
 * is n seconds.
 */
#include "GameUI/FrameTips/TipNode.h"

#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"

#include "cocos-ext.h"
#include "testing/HarnessTest.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <string>

USING_NS_CC;

namespace {

TEST(TipNodeTimeTest, HalfASecondPerStartedTenBytesAtLeastTwo)
{
    // Started tens times 0.5 s, but no less than 2: 40 bytes give 4 * 0.5 = 2.0, 41 already count
    // as five tens and give 2.5, and an empty text gets the minimum.
    EXPECT_FLOAT_EQ(TipNode::getDisplayTime(""), 2.0f);
    EXPECT_FLOAT_EQ(TipNode::getDisplayTime(std::string(40, 'a')), 2.0f);
    EXPECT_FLOAT_EQ(TipNode::getDisplayTime(std::string(41, 'a')), 2.5f);
    EXPECT_FLOAT_EQ(TipNode::getDisplayTime(std::string(50, 'a')), 2.5f);
    EXPECT_FLOAT_EQ(TipNode::getDisplayTime(std::string(100, 'a')), 5.0f);
    // Bytes, not characters: 14 three-byte characters are 42 bytes.
    std::string strWide;
    for (int i = 0; i < 14; ++i) strWide += "\xe5\xad\x97";
    EXPECT_FLOAT_EQ(TipNode::getDisplayTime(strWide), 2.5f);
}

class TipNodeTest : public cocos2d::testing::HarnessTest
{
protected:
    TipNodeTest()
    {
        m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
        CCDirector::sharedDirector()->setFixedDeltaTime(1.0f / 32);
        CCScene* pScene = CCScene::create();
        m_pTip = TipNode::create();
        // The scene's reference keeps the tip alive from here on; m_pTip itself holds none.
        pScene->addChild(m_pTip);
        // Hides the tip before the first frame, so each test starts with nothing shown.
        m_pTip->stopTip();
        m_harness.runScene(pScene);
    }

    TipNode* m_pTip;
};

TEST_F(TipNodeTest, ATipWiderThanTheScreenWrapsInsideItAndAShortOneKeepsItsLine)
{
    const std::string strLong = "The formation is full: drop the hero on one of its heroes to swap them.";
    for (const std::string& strText : {strLong, std::string("Not enough gold.")}) {
        m_pTip->showTextTip(strText.c_str(), ccRED);
        // The cast is unchecked and relies on the label being the first child of the content.
        CCLabelTTF* pLabel = static_cast<CCLabelTTF*>(m_pTip->getTipContent()->getChildren()->objectAtIndex(0));
        EXPECT_STREQ(pLabel->getString(), strText.c_str());
        EXPECT_EQ(pLabel->getLines().size(), strText == strLong ? 2u : 1u) << strText;
        EXPECT_LE(m_pTip->getTipBg()->getContentSize().width, 960) << strText;
    }
    // Two texts side by side share the width by their own.
    m_pTip->showCombinTextTip(strLong.c_str(), ccRED, strLong.c_str(), ccWHITE);
    EXPECT_LE(m_pTip->getTipContent()->getContentSize().width, 960);
}

TEST_F(TipNodeTest, TextTipFadesOutAfterItsTime)
{
    EXPECT_FALSE(m_pTip->isVisible());
    m_pTip->showTextTip("Not enough gold.", ccRED);
    EXPECT_TRUE(m_pTip->isVisible());
    ASSERT_EQ(m_pTip->getTipContent()->getChildrenCount(), 1u);
    CCLabelTTF* pLabel = static_cast<CCLabelTTF*>(m_pTip->getTipContent()->getChildren()->objectAtIndex(0));
    EXPECT_STREQ(pLabel->getString(), "Not enough gold.");
    EXPECT_TRUE(pLabel->getColor().r == 255 && pLabel->getColor().g == 0);
    const CCSize content = m_pTip->getTipContent()->getContentSize();
    // The background leaves a margin around the text, 30 in width and 20 in height over both sides
    // together.
    EXPECT_FLOAT_EQ(m_pTip->getTipBg()->getContentSize().width, content.width + 30);
    EXPECT_FLOAT_EQ(m_pTip->getTipBg()->getContentSize().height, content.height + 20);
    // 0.1 s in, 2.0 s shown, 0.5 s out.
    m_harness.step(32 * 2);
    EXPECT_EQ(m_pTip->getTipBg()->getOpacity(), 255);
    m_harness.step(32);
    EXPECT_EQ(m_pTip->getTipBg()->getOpacity(), 0);
}

TEST_F(TipNodeTest, TwoColourTipStaysUntilStopped)
{
    m_pTip->showCombinTextTip("Gold", ccYELLOW, " +100", ccGREEN);
    EXPECT_EQ(m_pTip->getTipContent()->getChildrenCount(), 2u);
    // Ten seconds are far past the 2.6 s a short plain text lasts, so no timer is running for this
    // kind of tip.
    m_harness.step(32 * 10);
    EXPECT_TRUE(m_pTip->isVisible());
    EXPECT_EQ(m_pTip->getTipBg()->getOpacity(), 255);
    CCNode* pFirst = static_cast<CCNode*>(m_pTip->getTipContent()->getChildren()->objectAtIndex(0));
    CCNode* pSecond = static_cast<CCNode*>(m_pTip->getTipContent()->getChildren()->objectAtIndex(1));
    EXPECT_LT(pFirst->getPositionX(), pSecond->getPositionX()) << "side by side";
    m_pTip->stopTip();
    EXPECT_FALSE(m_pTip->isVisible());
}

TEST_F(TipNodeTest, NewTipCutsThePreviousShort)
{
    m_pTip->showTextTip("first", ccWHITE);
    m_harness.step(32 * 2);
    m_pTip->showTextTip("second", ccWHITE);
    // The first tip would have ended at 2.6 s, which is 0.6 s into the second. Looking a full
    // second in would therefore catch a fade left over from the first.
    m_harness.step(32);
    EXPECT_EQ(m_pTip->getTipBg()->getOpacity(), 255) << "the second tip runs its own two seconds";
    EXPECT_EQ(m_pTip->getTipContent()->getChildrenCount(), 1u);
}

TEST_F(TipNodeTest, NetworkWaitSpinsUntilStopped)
{
    m_pTip->showNetWaitREQ();
    ASSERT_EQ(m_pTip->getTipContent()->getChildrenCount(), 2u) << "the spinner and the text";
    CCNode* pSpinner = static_cast<CCNode*>(m_pTip->getTipContent()->getChildren()->objectAtIndex(0));
    CCLabelTTF* pText = static_cast<CCLabelTTF*>(m_pTip->getTipContent()->getChildren()->objectAtIndex(1));
    EXPECT_STRNE(pText->getString(), "");
    // Half a second; the test asks only that the spinner has turned, not how far.
    m_harness.step(16);
    const float fHalfTurn = pSpinner->getRotation();
    EXPECT_GT(fHalfTurn, 0);
    m_harness.step(32 * 30);
    EXPECT_TRUE(m_pTip->isVisible()) << "thirty seconds on, still waiting";
    EXPECT_EQ(m_pTip->getTipBg()->getOpacity(), 255);
    m_pTip->stopTip();
    EXPECT_FALSE(m_pTip->isVisible());
}

// The network ends its wait after the reply's handler ran; a handler that showed its own message (a refusal,
// a purchase made) used to see it wiped at once when the reply came later than the wait sign.
TEST_F(TipNodeTest, TheEndOfTheNetworkWaitLeavesATipShownSince)
{
    m_pTip->showNetWaitREQ();
    // stopNetWait() hides the node only while the wait sign is what it shows. Once a text has
    // replaced the sign, the call must leave that text and its timer alone, unlike stopTip(),
    // which hides whatever is there.
    m_pTip->stopNetWait();
    EXPECT_FALSE(m_pTip->isVisible()) << "the wait sign goes";

    m_pTip->showNetWaitREQ();
    m_pTip->showTextTip("Bought 3 Small Stamina Drinks.", ccWHITE);
    m_pTip->stopNetWait();
    EXPECT_TRUE(m_pTip->isVisible());
    ASSERT_EQ(m_pTip->getTipContent()->getChildrenCount(), 1u);
    EXPECT_STREQ(static_cast<CCLabelTTF*>(m_pTip->getTipContent()->getChildren()->objectAtIndex(0))->getString(),
                 "Bought 3 Small Stamina Drinks.");
    // The 30 byte text also gets the minimum of 2.0 s, so its 2.6 s have passed.
    m_harness.step(32 * 3);
    EXPECT_EQ(m_pTip->getTipBg()->getOpacity(), 0) << "it fades in its own time";
}

}  // namespace
