// Speech bubbles over the shipped bubble lines: the view's background, the 7-second talk schedule, the
// replies and the picks that find no line.

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "FigureWorld.h"
#include "GameData/BubbleVo.h"
#include "GameUI/Bubble/BubbleManager.h"
#include "GameUI/Bubble/BubbleView.h"
#include "support/ScriptedRandom.h"
#include "cocos-ext.h"

#include <gtest/gtest.h>

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// A view that remembers what it was told to show.
class RecordingBubble : public IBubble
{
public:
    RecordingBubble(BubbleTypeEnum eType, int nMstId) : m_eType(eType), m_nMstId(nMstId) {}
    void showBubble(int nId) override { m_shown.push_back(nId); }
    void setType(BubbleTypeEnum eType) override { m_eType = eType; }
    BubbleTypeEnum getType() override { return m_eType; }
    void setMstId(int nMstId) override { m_nMstId = nMstId; }
    int getMstId() override { return m_nMstId; }

    int last() const { return m_shown.empty() ? -1 : m_shown.back(); }
    std::vector<int> m_shown;

private:
    BubbleTypeEnum m_eType;
    int m_nMstId;
};

class BubbleTest : public ::testing::Test
{
protected:
    BubbleTest() : m_world(m_harness)
    {
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile((uiPath + "Common/Common0.plist").c_str());
    }

    BubbleManager* manager() { return Singleton<BubbleManager>::instance(); }
    void tick() { manager()->updateBubble(7.0f); }

    cocos2d::testing::Harness m_harness;
    FigureWorld m_world;
    ScriptedRandom m_random;
};

TEST_F(BubbleTest, ViewGrowsItsBackgroundWithTheText)
{
    BubbleView* pView = BubbleView::create();
    m_world.getScene()->addChild(pView);
    EXPECT_EQ(pView->getBg(), nullptr);
    EXPECT_FLOAT_EQ(pView->getLabel()->getDimensions().width, 148);

    struct Case
    {
        const char* pszText;
        float fHeight;
        const char* pszShown;
    };
    // Lines of size 18 are 22 points high. A text of the caller's (another player's slogan) shows three
    // lines at most, the last ending with an ellipsis when more were left out.
    for (const Case& c : {Case{"one\ntwo", 100, "one\ntwo"}, Case{"a\nb\nc", 106, "a\nb\nc"},
                          Case{"a\nb\nc\nd", 106, "a\nb\nc\xE2\x80\xA6"}}) {
        pView->showBubble(std::string(c.pszText));
        EXPECT_STREQ(pView->getLabel()->getString(), c.pszShown);
        ASSERT_NE(pView->getBg(), nullptr);
        EXPECT_FLOAT_EQ(pView->getBg()->getContentSize().width, 160);
        EXPECT_FLOAT_EQ(pView->getBg()->getContentSize().height, c.fHeight) << c.pszText;
        EXPECT_EQ(pView->getLabel()->getParent(), pView->getBg());
        EXPECT_FLOAT_EQ(pView->getLabel()->getPositionY(), c.fHeight * 0.9f);
        EXPECT_FLOAT_EQ(pView->getBg()->getPositionX(), 80);
        EXPECT_EQ(pView->getChildrenCount(), 1u);
    }

    pView->showBubble(201);
    EXPECT_TRUE(pView->isVisible());
    EXPECT_STREQ(pView->getLabel()->getString(), "Who goes there?");
    CCNode* pBg = pView->getBg();
    pView->showBubble(201);
    EXPECT_EQ(pView->getBg(), pBg);
    pView->showBubble(0);
    EXPECT_FALSE(pView->isVisible());
    EXPECT_STREQ(pView->getLabel()->getString(), "Who goes there?");
    pView->showBubble(201);
    EXPECT_TRUE(pView->isVisible());
    EXPECT_NE(pView->getBg(), pBg);

    EXPECT_THROW(pView->showBubble(999), CCAssertionError);
}

TEST_F(BubbleTest, TickRunsWhileViewsAreRegistered)
{
    RecordingBubble first(kBubbleTypeGoldMonster, 40002);
    RecordingBubble second(kBubbleTypeGoldMonster, 40002);
    manager()->registerBubble(&first);
    manager()->registerBubble(&first);
    EXPECT_TRUE(manager()->isScheduled());
    // Alone, the view speaks on every opening tick: one entry, not two.
    m_harness.advance(7.1);
    ASSERT_EQ(first.m_shown.size(), 1u);
    EXPECT_NE(first.last(), 0);

    manager()->registerBubble(&second);
    manager()->unRegisterBubble(&first);
    EXPECT_TRUE(manager()->isScheduled());
    manager()->unRegisterBubble(&second);
    EXPECT_FALSE(manager()->isScheduled());
    m_harness.advance(14.0);
    EXPECT_EQ(first.m_shown.size(), 1u);
    EXPECT_TRUE(second.m_shown.empty());

    manager()->registerBubble(&second);
    EXPECT_TRUE(manager()->isScheduled());
    m_harness.advance(7.1);
    EXPECT_EQ(second.m_shown.size(), 1u);
    manager()->unRegisterBubble(&second);
}

TEST_F(BubbleTest, MonsterGoesOnTalkingAndAnotherAnswersAnyonesLine)
{
    RecordingBubble imp(kBubbleTypeGoldMonster, 40001);
    RecordingBubble bat(kBubbleTypeGoldMonster, 40002);
    manager()->registerBubble(&imp);
    manager()->registerBubble(&bat);

    // The imp speaks; its lines are 201 and 203 of the heads 201, 203, 205: it takes 203.
    m_random.queue({0.0, 0.6});
    tick();
    EXPECT_EQ(imp.last(), 203);
    EXPECT_EQ(bat.last(), 0);
    tick();
    EXPECT_EQ(imp.last(), 204);
    EXPECT_EQ(bat.last(), 0);

    // The imp opens with anyone's line 201; the bat, the only other view, answers.
    m_random.queue({0.0, 0.0, 0.0});
    tick();
    EXPECT_EQ(imp.last(), 201);
    EXPECT_EQ(bat.last(), 0);
    tick();
    EXPECT_EQ(imp.last(), 0);
    EXPECT_EQ(bat.last(), 202);

    // The bat's own line has no reply: the next tick opens again.
    m_random.queue({0.9, 0.9, 0.0, 0.0, 0.0});
    tick();
    EXPECT_EQ(bat.last(), 205);
    EXPECT_EQ(imp.last(), 0);
    tick();
    EXPECT_EQ(imp.last(), 201);
    EXPECT_EQ(bat.last(), 0);
    EXPECT_EQ(m_random.left(), 0u);

    manager()->unRegisterBubble(&imp);
    manager()->unRegisterBubble(&bat);
}

TEST_F(BubbleTest, PicksWithoutAFittingLineEndTheTick)
{
    // Type 7 has no lines at all; a lone view cannot be answered.
    RecordingBubble stranger(7, 40001);
    RecordingBubble lone(kBubbleTypeGoldMonster, 40003);
    manager()->registerBubble(&stranger);
    manager()->registerBubble(&lone);
    tick();
    EXPECT_TRUE(stranger.m_shown.empty());
    EXPECT_TRUE(m_harness.captureLog().contains("no opening line of type 7 for monster 40001"));
    EXPECT_EQ(lone.last(), 201);
    EXPECT_TRUE(m_harness.captureLog().contains("line 201: no other view of type 2 answers"));
    // Nothing was left pending: the next tick opens again.
    tick();
    EXPECT_EQ(lone.last(), 201);

    EXPECT_EQ(manager()->getBubbleByClickArea(7, kClickBubbleAreaUpper), nullptr);
    manager()->unRegisterBubble(&stranger);
    manager()->unRegisterBubble(&lone);
}

TEST_F(BubbleTest, TouchPicksAmongTheLinesOfItsArea)
{
    // Panel 1 opens with 1 (area 1), 2 (area 2) and 3 (any).
    struct Case
    {
        ClickBubbleArea eArea;
        double fDraw;
        int nLine;
    };
    for (const Case& c : {Case{kClickBubbleAreaLower, 0.0, 1}, Case{kClickBubbleAreaLower, 0.99, 3},
                          Case{kClickBubbleAreaUpper, 0.0, 2}, Case{kClickBubbleAreaUpper, 0.5, 3}}) {
        m_random.queue({c.fDraw});
        BubbleVo* pLine = manager()->getBubbleByClickArea(1, c.eArea);
        ASSERT_NE(pLine, nullptr);
        EXPECT_EQ(pLine->getId(), c.nLine) << c.eArea << " " << c.fDraw;
    }
}

}  // namespace
