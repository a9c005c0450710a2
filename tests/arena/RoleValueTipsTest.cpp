// The role-value tip on a stepped clock and the seat's lock note, on the shipped layouts. Shipped
// intervals: stamina and honour 360 s (formula 1032), vigour 1800 s (1046), interaction points 300 s
// (1049) up to 60 (1050).

#include "ArenaWorld.h"

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "GameData/TableNames.h"
#include "GameUI/SharedViews/InterActTimeTip.h"
#include "GameModule/GameGoldMonster/View/MstSiteOpenTip.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "UIButton.h"
#include "UILabel.h"
#include "support/BoardLooks.h"
#include "support/ScopedTableRow.h"
#include "support/WidgetNamed.h"

USING_NS_CC;
using namespace cocos2d::ui;
using testsupport::widgetNamed;

namespace {

const long kNow = 1700000000;

// Counts the regenerations the login module tells.
class RecoveryCounter : public IUpdateAttribute
{
public:
    void updateAutoRecoverAttrs() override { ++m_nCalls; }
    int m_nCalls = 0;
};

class RoleValueTipsTest : public ArenaWorld
{
protected:
    RoleValueTipsTest()
    {
        Singleton<Clock>::instance()->adjustServerTime(kNow);
        Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(&m_recoveries);
    }
    ~RoleValueTipsTest() override
    {
        for (CCNode* pTip : m_tips) pTip->removeFromParent();
        Singleton<RoleManager>::instance()->m_attributeEvents.removeNotifyInterface(&m_recoveries);
    }
    // The tip of the key on the running scene: it ticks at once.
    InterActTimeTip* show(int nKey)
    {
        InterActTimeTip* pTip = InterActTimeTip::create(nKey);
        EXPECT_NE(pTip, nullptr);
        if (!pTip) return nullptr;
        CCDirector::sharedDirector()->getRunningScene()->addChild(pTip);
        m_tips.push_back(pTip);
        return pTip;
    }
    static std::string text(Label* pLabel) { return pLabel->getStringValue(); }
    // Which of the three count labels show.
    static std::string shownCounts(InterActTimeTip* pTip)
    {
        std::string strShown;
        for (Label* pLabel : {pTip->getZeroLabel(), pTip->getMaxLabel(), pTip->getNumLabel()})
            if (pLabel->isVisible()) strShown += (strShown.empty() ? "" : " ") + text(pLabel);
        return strShown;
    }

    RecoveryCounter m_recoveries;
    std::vector<CCNode*> m_tips;
};

TEST_F(RoleValueTipsTest, IntervalsAreHoursMinutesAndSeconds)
{
    const struct
    {
        int m_nSeconds;
        const char* m_pszText;
    } cases[] = {{3725, "01:02:05"}, {36000, "10:00:00"}, {59, "00:00:59"}, {360000, "100:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(InterActTimeTip::formatInterval(c.m_nSeconds), c.m_pszText);
    InterActTimeTip* pTip = show(2012);
    EXPECT_EQ(text(pTip->getIntervalLabel()), "00:06:00");
}

TEST_F(RoleValueTipsTest, ATipWhoseScreenLeavesBeforeItsHideIsHidden)
{
    // The icon is let go and at once another view takes the screen's place: the screen's removal ends the
    // hide that was to follow, and the tip must not stand there when the screen comes back.
    InterActTimeTip* pTip = nullptr;
    InterActTimeTip::followTouch(pTip, 1806, nullptr, cocos2d::ui::TOUCH_EVENT_BEGAN, 0.2f);
    ASSERT_NE(pTip, nullptr);
    CCNode* pScreen = CCNode::create();
    pScreen->addChild(pTip);
    CCDirector::sharedDirector()->getRunningScene()->addChild(pScreen);
    EXPECT_TRUE(pTip->isVisible());
    InterActTimeTip::followTouch(pTip, 1806, nullptr, cocos2d::ui::TOUCH_EVENT_CANCELED, 0.2f);
    pScreen->removeFromParentAndCleanup(true);
    CCDirector::sharedDirector()->getRunningScene()->addChild(pScreen);
    EXPECT_FALSE(pTip->isVisible());
    pScreen->removeFromParent();
    pTip->release();
}

TEST_F(RoleValueTipsTest, NoVigourShowsOnlyTheZeroCountAndCountsDown)
{
    setOwnAttribute(2017, 0);
    setOwnAttribute(2018, 20);
    // The last point came 600 s ago: 1,200 s to the next one.
    setOwnAttribute(2025, (kNow - 600) * 1000LL);
    InterActTimeTip* pTip = show(2017);
    EXPECT_EQ(shownCounts(pTip), "0/20");
    EXPECT_EQ(text(pTip->getNextTimeLabel()), "00:20:00");
    EXPECT_EQ(m_recoveries.m_nCalls, 1);
    EXPECT_TRUE(pTip->getNameLabel(2017)->isVisible());
    EXPECT_FALSE(pTip->getNameLabel(2012)->isVisible());

    // Ticking every second, it counts down with the clock.
    m_harness.advance(3.0);
    EXPECT_LT(text(pTip->getNextTimeLabel()), "00:20:00");
    EXPECT_GE(text(pTip->getNextTimeLabel()), "00:19:56");
}

TEST_F(RoleValueTipsTest, FullStaminaMakesNoRegenerationCall)
{
    setOwnAttribute(RoleKey::kStamina, 100);
    setOwnAttribute(RoleKey::kStaminaMax, 100);
    InterActTimeTip* pTip = show(RoleKey::kStamina);
    pTip->getNextTimeLabel()->setText("kept");
    pTip->updateCurrentTime(0);
    EXPECT_EQ(shownCounts(pTip), "100/100");
    EXPECT_EQ(text(pTip->getNextTimeLabel()), "kept");
    EXPECT_EQ(m_recoveries.m_nCalls, 0);
}

TEST_F(RoleValueTipsTest, HonourShowsInThePrestigeBox)
{
    setOwnAttribute(RoleKey::kHonour, 120);
    InterActTimeTip* pTip = show(RoleKey::kHonour);
    EXPECT_EQ(text(pTip->getPrestigeLabel()), "120");
    EXPECT_TRUE(pTip->getRootUIWidget()->getChildByName("Box_Img_Prestige")->isVisible());
    EXPECT_FALSE(pTip->getRootUIWidget()->getChildByName("Box_Img_Cd")->isVisible());
    EXPECT_EQ(m_recoveries.m_nCalls, 0);
}

TEST_F(RoleValueTipsTest, AnIntervalOfZeroRegeneratesNothing)
{
    ScopedTableRow interval(FormulaConfig, 1032, R"({"id": 1032, "expression": "0"})");
    setOwnAttribute(RoleKey::kStamina, 5);
    setOwnAttribute(RoleKey::kStaminaMax, 100);
    InterActTimeTip* pTip = show(RoleKey::kStamina);
    EXPECT_EQ(shownCounts(pTip), "5/100");
    EXPECT_EQ(text(pTip->getIntervalLabel()), "");
    EXPECT_EQ(text(pTip->getNextTimeLabel()), "");
    EXPECT_EQ(m_recoveries.m_nCalls, 0);
}

TEST_F(RoleValueTipsTest, TheSeatNoteShowsItsLevelAndClosesOnConfirm)
{
    MstSiteOpenTip* pTip = MstSiteOpenTip::create(30);
    ASSERT_NE(pTip, nullptr);
    pTip->retain();
    EXPECT_STREQ(widgetNamed<Label>(pTip, "Label_OpenLev")->getStringValue(), "30");
    pTip->pushUIBoard(false, nullptr, false, false);
    m_harness.step(20);
    ASSERT_TRUE(testsupport::isBoardShown(pTip));
    pTip->clickConfirmBtn(nullptr);
    m_harness.step(20);
    EXPECT_FALSE(testsupport::isBoardShown(pTip));
    pTip->release();
}

}  // namespace
