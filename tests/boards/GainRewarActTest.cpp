// The reward pop-up over its shipped layout and armatures: merging and slots, the show step by step on
// the stepped clock, the confirm before all fireworks, the listeners told once, nothing left holding it
// after a close mid-show; and the finger hint.

#include "CoreController/UIController.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CommonUI/GainRewarAct.h"
#include "GameUI/Component/FingerWave.h"
#include "GameUI/Component/GoodsIconExt.h"
#include "PanelTestSupport.h"
#include "cocos-ext.h"

USING_NS_CC;
USING_NS_CC_EXT;
using cocos2d::ui::Widget;

namespace {

TEST(GainRewarActPlan, MergesTheSummedKindsWhereTheFirstCame)
{
    const std::vector<CRewardVo> merged = GainRewarAct::mergeRewards(
        {CRewardVo(1, 2, 100), CRewardVo(21001, 5, 2), CRewardVo(1, 2, 50), CRewardVo(3, 3, 7), CRewardVo(6, 6, 1),
         CRewardVo(3, 3, 8), CRewardVo(21001, 5, 4)});
    ASSERT_EQ(merged.size(), 5u);
    const int expected[][2] = {{2, 150}, {5, 2}, {3, 15}, {6, 1}, {5, 4}};
    for (std::size_t i = 0; i < merged.size(); ++i) {
        EXPECT_EQ(merged[i].getKind(), expected[i][0]) << i;
        EXPECT_EQ(merged[i].getCount(), expected[i][1]) << i;
    }
}

TEST(GainRewarActPlan, SlotTable)
{
    struct Case
    {
        int nCount;
        const char* pszLayout;
        std::vector<int> slots;
    };
    const Case cases[] = {
        {0, "", {}},
        {1, "Panel_Reward_One", {0}},
        {2, "Panel_Reward_Two", {0, 1}},
        {3, "Panel_Reward_One", {0, 1, 2}},
        {4, "Panel_Reward_Two", {0, 1, 2, 3}},
        {5, "Panel_Reward_One", {0, 1, 2, 3, 4}},
        {6, "Panel_Reward_One", {0, 1, 2, 5, 6, 7}},
        {7, "Panel_Reward_Two", {0, 1, 2, 3, 4, 5, 6}},
        {8, "Panel_Reward_Two", {0, 1, 2, 3, 4, 5, 6, 7}},
        {9, "Panel_Reward_One", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {11, "Panel_Reward_One", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        const GainRewarAct::SlotPlan plan = GainRewarAct::planSlots(c.nCount);
        EXPECT_EQ(plan.m_strLayout, c.pszLayout) << c.nCount;
        EXPECT_EQ(plan.m_vecSlots, c.slots) << c.nCount;
    }
}

class CloseCounter : public IGainRewarActEvent
{
public:
    void onRewardActClose() override { ++m_nCloses; }
    int m_nCloses = 0;
};

class GainRewarActTest : public PanelTest
{
protected:
    GainRewarActTest()
    {
        m_pAct = GainRewarAct::create();
        m_pAct->retain();
        EXPECT_TRUE(m_pAct->init());
        m_pAct->getRewardActEvent().addNotifyInterface(&m_closes);
    }
    void TearDown() override
    {
        m_pAct->getRewardActEvent().removeNotifyInterface(&m_closes);
        m_pAct->release();
        PanelTest::TearDown();
    }

    Widget* layout(const char* pszName)
    {
        return cocos2d::ui::UIHelper::seekWidgetByName(m_pAct->getWidgetLayer()->getRootUIWidget(), pszName);
    }
    // Steps until the light ends and the fireworks are made, at most 5 seconds; the frames it took.
    int stepUntilFireworks()
    {
        int nFrames = 0;
        while (!m_pAct->getFireArmature(0) && nFrames < 200) {
            m_harness.step();
            ++nFrames;
        }
        return nFrames;
    }
    // A tap on the confirm button: its hook, then the pop-up closes and tells its listener once.
    void tapConfirmAndSeeItClose()
    {
        Widget* pConfirm = layout("Button_28");
        m_touches.tap(pConfirm->convertToWorldSpace(ccp(pConfirm->getSize().width / 2, pConfirm->getSize().height / 2)));
        ASSERT_FALSE(m_hooks.names.empty());
        EXPECT_EQ(m_hooks.names.back(), "GainRewarAct::btnConfirm-UIbutton");
        m_harness.advance(2.0);
        EXPECT_EQ(m_closes.m_nCloses, 1);
        EXPECT_FALSE(shown(m_pAct));
    }
    int iconsIn(Widget* pSlot) { return static_cast<int>(pSlot->getNodes()->count()); }
    int litFires()
    {
        int nLit = 0;
        for (int i = 0; i < GainRewarAct::kFires; ++i) nLit += m_pAct->getFirePanel(i)->isVisible() ? 1 : 0;
        return nLit;
    }

    GainRewarAct* m_pAct = nullptr;
    CloseCounter m_closes;
};

TEST_F(GainRewarActTest, ShowRunsVeilLightIconsFireworksAndClosesOnConfirm)
{
    m_pAct->setRewardInfo({CRewardVo(1, 2, 100), CRewardVo(1, 2, 50), CRewardVo(21001, 5, 3), CRewardVo(3, 3, 9)});
    pushNow(m_pAct);
    EXPECT_EQ(takeAudio("playEffect", "reward.mp3"), 1);
    EXPECT_FALSE(m_pAct->getImgBg()->isVisible());
    EXPECT_TRUE(m_pAct->getButtonPanel()->isVisible()) << "the confirm button takes a tap from the start";
    EXPECT_FALSE(layout("Panel_Reward_One")->isVisible());
    EXPECT_FALSE(layout("Panel_Reward_Two")->isVisible());

    // 0.2 s veil, then the light and the background's 0.2 s fade, then the icons.
    m_harness.advance(0.2);
    m_harness.step();
    EXPECT_EQ(m_pAct->getMaskLayer()->getOpacity(), 220);
    ASSERT_NE(m_pAct->getLuminous(), nullptr);
    EXPECT_EQ(m_pAct->getLuminous()->getAnimation()->getCurrentMovementID(), "play");
    EXPECT_TRUE(m_pAct->getImgBg()->isVisible());
    // The light ends: fireworks every 0.5 s from now, the button's hook at once.
    stepUntilFireworks();
    ASSERT_NE(m_pAct->getFireArmature(0), nullptr);
    ASSERT_FALSE(m_hooks.names.empty());
    EXPECT_EQ(m_hooks.names.back(), "GainRewarAct::showFirework-UIbutton");
    EXPECT_NE(m_hooks.objects.back(), nullptr);
    EXPECT_EQ(litFires(), 0);
    // Actions started in a frame take their first step in the next one.
    m_harness.step();
    EXPECT_EQ(litFires(), 1);
    m_harness.advance(0.5);
    m_harness.step();
    EXPECT_EQ(litFires(), 2);

    // Meanwhile the background faded in whole (the board beneath does not show through; the veil alone is
    // translucent) and the icons popped in on the ten slots.
    EXPECT_EQ(m_pAct->getImgBg()->getOpacity(), 255);
    EXPECT_TRUE(layout("Panel_Reward_One")->isVisible());
    EXPECT_FALSE(layout("Panel_Reward_Two")->isVisible());
    ASSERT_EQ(m_pAct->getShowRewards().size(), 3u);
    EXPECT_EQ(m_pAct->getShowRewards()[0].getCount(), 150);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(iconsIn(m_pAct->getRewardTen(i)), 1) << i;
    EXPECT_EQ(iconsIn(m_pAct->getRewardTen(3)), 0);
    CCNode* pIcon = static_cast<CCNode*>(m_pAct->getRewardTen(0)->getNodes()->objectAtIndex(0));
    EXPECT_FLOAT_EQ(pIcon->getScale(), 1.0f);

    // Confirm now: the last two stay dark, the listener is told once.
    tapConfirmAndSeeItClose();
    for (int i = 0; i < GainRewarAct::kTenSlots; ++i) EXPECT_EQ(iconsIn(m_pAct->getRewardTen(i)), 0);
}

// A player who has seen the rewards taps the confirm button while the light still plays: the tap closes
// the pop-up.
TEST_F(GainRewarActTest, TheConfirmButtonTakesATapWhileTheShowOpens)
{
    m_pAct->setRewardInfo({CRewardVo(21001, 5, 3)});
    pushNow(m_pAct);
    m_harness.advance(0.3);
    ASSERT_NE(m_pAct->getLuminous(), nullptr);
    ASSERT_EQ(m_pAct->getFireArmature(0), nullptr) << "the light has ended";
    tapConfirmAndSeeItClose();
}

// Closed at any point of its show (under the veil, in the background's fade, between fireworks), the
// pop-up leaves no pending step that holds it: only its owner does.
TEST_F(GainRewarActTest, ClosedMidShowIsHeldByNothingButItsOwner)
{
    for (double fSeconds : {0.1, 0.3, 2.2}) {
        GainRewarAct* pAct = GainRewarAct::create();
        pAct->retain();
        ASSERT_TRUE(pAct->init());
        pAct->setRewardInfo({CRewardVo(21001, 5, 3)});
        pushNow(pAct);
        m_harness.advance(fSeconds);
        pAct->close();
        m_harness.advance(1.0);
        m_harness.drainPool();
        EXPECT_FALSE(shown(pAct)) << fSeconds;
        EXPECT_EQ(pAct->retainCount(), 1u) << fSeconds;
        pAct->release();
    }
}

TEST_F(GainRewarActTest, EmptyListShowsEverythingButTheRewards)
{
    pushNow(m_pAct);
    stepUntilFireworks();
    EXPECT_TRUE(m_pAct->getButtonPanel()->isVisible());
    EXPECT_TRUE(m_pAct->getImgBg()->isVisible());
    EXPECT_FALSE(layout("Panel_Reward_One")->isVisible());
    EXPECT_FALSE(layout("Panel_Reward_Two")->isVisible());
    m_harness.advance(2.0);
    EXPECT_EQ(litFires(), 4);
    EXPECT_EQ(m_pAct->getFireArmature(3)->getAnimation()->getCurrentMovementID(), "fire");
}

TEST_F(GainRewarActTest, UnknownGoodsAreLoggedAndLeftOut)
{
    m_pAct->setRewardInfo({CRewardVo(99999, 5, 1), CRewardVo(30001, 1, 1)});
    pushNow(m_pAct);
    m_harness.advance(0.5);
    EXPECT_TRUE(layout("Panel_Reward_Two")->isVisible());
    EXPECT_EQ(iconsIn(m_pAct->getRewardEight(0)), 0);
    EXPECT_EQ(iconsIn(m_pAct->getRewardEight(1)), 1);
    EXPECT_TRUE(m_harness.captureLog().contains("99999"));
}

TEST_F(GainRewarActTest, FingerWavesOnceAndStopsWhereItIs)
{
    FingerWave* pWave = FingerWave::create();
    ASSERT_NE(pWave->getFinger(), nullptr);
    CCDirector::sharedDirector()->getRunningScene()->addChild(pWave);
    pWave->fingerWave();
    CCSprite* pFinger = pWave->getFinger();
    EXPECT_FLOAT_EQ(pFinger->getRotation(), 60);
    // Slid in by (-25, 20) after the first half second; the wag turns it, and it stays put.
    m_harness.advance(0.6);
    EXPECT_FLOAT_EQ(pFinger->getPositionX(), 55);
    EXPECT_FLOAT_EQ(pFinger->getPositionY(), -100);
    m_harness.advance(0.4);
    EXPECT_NEAR(pFinger->getRotation(), 75, 1);
    m_harness.advance(0.25);
    pWave->stopFingerWave();
    const float fRotation = pFinger->getRotation();
    EXPECT_LT(fRotation, 75);
    m_harness.advance(1.0);
    EXPECT_FLOAT_EQ(pFinger->getRotation(), fRotation);
    EXPECT_FLOAT_EQ(pFinger->getPositionX(), 55);

    pWave->fingerWave();
    EXPECT_FLOAT_EQ(pFinger->getPositionX(), 80);
    EXPECT_FLOAT_EQ(pFinger->getRotation(), 60);
    m_harness.advance(3.1);
    EXPECT_FLOAT_EQ(pFinger->getPositionX(), 80);
    EXPECT_FLOAT_EQ(pFinger->getPositionY(), -120);
    EXPECT_EQ(pFinger->getOpacity(), 0);
    pWave->removeFromParent();
}

}  // namespace
