// The resource bar over its shipped layout: the slot layout by flags, the numbers and their updates on
// attribute changes, the add buttons' purchases and the recovery tips.

#include "Common/Singleton.h"
#include "CoreData/KeyValue.h"
#include "GameUI/SharedViews/InterActTimeTip.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameShop/View/ChargePanel.h"
#include "GameUI/Component/GameResBar.h"
#include "PanelTestSupport.h"
#include "UIButton.h"
#include "UILabel.h"

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

// Box numbers used below: 0 energy, 1 crystal, 2 gold, 3 stamina, 4 experience, 5 battle energy.
const ResBarBoxes kEveryBox = ResBarBoxes().battleEnergy().experience().stamina().gold().crystal().energy();

class GameResBarTest : public PanelTest
{
protected:
    GameResBarTest()
    {
        // Set before a test makes its bar, so the first numbers come from these. The values all
        // differ, so a box that reads the wrong key shows a wrong number; 2012 and 2014 share the
        // stamina box as "35/120".
        Singleton<RoleManager>::instance()->updateAttributes(
            {KeyValue("1808", 4), KeyValue("1801", 250), KeyValue("1800", 12000), KeyValue("2012", 35),
             KeyValue("2014", 120), KeyValue("1802", 77), KeyValue("2017", 9)});
    }
    void TearDown() override
    {
        if (m_pBar) m_pBar->removeFromParent();
        // After the controller, which may still hold the board in its tree.
        PanelTest::TearDown();
    }

    GameResBar* makeBar(const ResBarBoxes& boxes)
    {
        m_pBar = GameResBar::create(boxes);
        // Under the scene's touch route, as a screen holds it.
        CCNode* pRoute = static_cast<CCNode*>(CCDirector::sharedDirector()->getRunningScene()->getChildren()->objectAtIndex(0));
        // Needs a running scene with at least one child. The parent's reference keeps the bar
        // alive once the autorelease pool drains.
        pRoute->addChild(m_pBar);
        return m_pBar;
    }
    // Returned as std::string so that EXPECT_EQ compares the text; on two C strings it would
    // compare addresses.
    std::string number(int nBox) { return m_pBar->getResNumLabel(nBox)->getStringValue(); }
    CCPoint centre(Widget* pWidget)
    {
        // Node space starts at the lower left corner whatever the anchor point, so half the size
        // is the middle: 80 by 40 gives (40, 20).
        return pWidget->convertToWorldSpace(ccp(pWidget->getSize().width / 2, pWidget->getSize().height / 2));
    }

    // Not retained here: good only while the bar stays in the tree. It stays null in a test that
    // ends before makeBar, hence the check in TearDown.
    GameResBar* m_pBar = nullptr;
};

TEST_F(GameResBarTest, FlagsPickTheBoxesAndTheyTakeTheSlotsInOrder)
{
    makeBar(ResBarBoxes().gold().crystal());
    // The slots were recorded from boxes 5 and 4: gold takes the first, crystal the second.
    EXPECT_TRUE(m_pBar->getResPanel(2)->isVisible());
    EXPECT_TRUE(m_pBar->getResPanel(1)->isVisible());
    EXPECT_TRUE(m_pBar->getResPanel(2)->getPosition().equals(m_pBar->getResSlot(0)));
    EXPECT_TRUE(m_pBar->getResPanel(1)->getPosition().equals(m_pBar->getResSlot(1)));
    for (int nBox : {0, 3, 4, 5}) EXPECT_FALSE(m_pBar->getResPanel(nBox)->isVisible()) << nBox;
    // One touch widget for each of the two boxes, its add button; gold and crystal boxes take no
    // press themselves.
    EXPECT_EQ(m_pBar->getTouchWidgets()->count(), 2u);
    EXPECT_TRUE(m_pBar->getResButton(2)->isTouchEnabled());
    EXPECT_FALSE(m_pBar->getResButton(3)->isTouchEnabled());

    // The same bar is laid out again: slots are handed out from 0 anew, and the touch list is
    // rebuilt rather than added to, giving 4 and not 6.
    m_pBar->sortResBar(ResBarBoxes().battleEnergy().experience().stamina());
    EXPECT_TRUE(m_pBar->getResPanel(5)->getPosition().equals(m_pBar->getResSlot(0)));
    EXPECT_TRUE(m_pBar->getResPanel(4)->getPosition().equals(m_pBar->getResSlot(1)));
    EXPECT_TRUE(m_pBar->getResPanel(3)->getPosition().equals(m_pBar->getResSlot(2)));
    // Battle energy and stamina: their add buttons and their boxes; experience has no button.
    EXPECT_EQ(m_pBar->getTouchWidgets()->count(), 4u);
    EXPECT_TRUE(m_pBar->getResPanel(3)->isTouchEnabled());
    m_pBar->setTouchEnable(false);
    EXPECT_FALSE(m_pBar->getResPanel(3)->isTouchEnabled());
    EXPECT_FALSE(m_pBar->getResButton(5)->isTouchEnabled());

    // No flags is a valid layout: everything hides and nothing takes touches, yet the labels keep
    // their numbers.
    m_pBar->sortResBar(ResBarBoxes());
    for (int nBox = 0; nBox < GameResBar::kBoxes; ++nBox) EXPECT_FALSE(m_pBar->getResPanel(nBox)->isVisible());
    EXPECT_EQ(m_pBar->getTouchWidgets()->count(), 0u);
    EXPECT_EQ(number(2), "12000");
}

TEST_F(GameResBarTest, NumbersFollowTheAttributes)
{
    makeBar(kEveryBox);
    const char* expected[] = {"4", "250", "12000", "35/120", "77", "9"};
    for (int nBox = 0; nBox < GameResBar::kBoxes; ++nBox) EXPECT_EQ(number(nBox), expected[nBox]) << nBox;

    Singleton<RoleManager>::instance()->updateAttributes({KeyValue("2012", 36), KeyValue("1800", 0)});
    // Stamina does not follow the attribute change itself: 36 is already stored, but the box shows
    // 35 until updateAutoRecoverAttrs is sent to the listeners.
    EXPECT_EQ(number(3), "35/120");
    Singleton<RoleManager>::instance()->m_attributeEvents.notifyInterface(
        [](IUpdateAttribute* pListener) { pListener->updateAutoRecoverAttrs(); });
    EXPECT_EQ(number(3), "36/120");
    EXPECT_EQ(number(2), "0");
}

TEST_F(GameResBarTest, AddButtonsBuyAndOpenTheRecharge)
{
    makeBar(kEveryBox);
    m_touches.tap(centre(m_pBar->getResButton(3)));
    EXPECT_EQ(Singleton<LoginManager>::instance()->getResBuyType(), kResBuyStamina);
    EXPECT_TRUE(m_harness.captureLog().contains("addTili"));
    m_touches.tap(centre(m_pBar->getResButton(5)));
    EXPECT_EQ(Singleton<LoginManager>::instance()->getResBuyType(), kResBuyEnergy);
    m_touches.tap(centre(m_pBar->getResButton(2)));
    EXPECT_EQ(Singleton<LoginManager>::instance()->getResBuyType(), kResBuyGold);
    // Counted before the crystal tap, so the three clicks are those of stamina, battle energy and
    // gold.
    EXPECT_EQ(takeAudio("playEffect", "click.mp3"), 3);

    // Crystal is not bought with a buy type like the others: its button opens the recharge panel,
    // which gets a second to appear.
    m_touches.tap(centre(m_pBar->getResButton(1)));
    m_harness.advance(1.0);
    EXPECT_TRUE(shown(Singleton<ChargePanel>::instance()));
}

TEST_F(GameResBarTest, RecoveryTipIsMadeOnceAndHidesAfterTheTouch)
{
    makeBar(kEveryBox);
    Widget* pStamina = m_pBar->getResPanel(3);
    // The press is held open, because the tip is made and shown when the touch begins, not when it
    // ends.
    m_touches.began(0, centre(pStamina));
    InterActTimeTip* pTip = dynamic_cast<InterActTimeTip*>(m_pBar->getTiliTip());
    ASSERT_NE(pTip, nullptr);
    EXPECT_EQ(pTip->getAttributeKey(), 2012);
    EXPECT_TRUE(pTip->isVisible());
    EXPECT_STREQ(pTip->getNumLabel()->getStringValue(), "35/120");
    m_touches.ended(0, centre(pStamina));
    // Hiding is checked after 0.3 seconds, not straight after the release.
    m_harness.advance(0.3);
    EXPECT_FALSE(pTip->isVisible());

    m_touches.tap(centre(pStamina));
    // The same pointer shows that the second press reuses the tip. The battle energy tip is still
    // null, since each tip is made at the first press on its own box.
    EXPECT_EQ(m_pBar->getTiliTip(), pTip);
    EXPECT_EQ(m_pBar->getZhyiTip(), nullptr);
    m_touches.began(0, centre(m_pBar->getResPanel(5)));
    ASSERT_NE(m_pBar->getZhyiTip(), nullptr);
    EXPECT_EQ(dynamic_cast<InterActTimeTip*>(m_pBar->getZhyiTip())->getAttributeKey(), 2017);
    m_touches.ended(0, centre(m_pBar->getResPanel(5)));
}

TEST_F(GameResBarTest, RecoveryTipHidesWhenThePressIsTakenAway)
{
    makeBar(kEveryBox);
    Widget* pStamina = m_pBar->getResPanel(3);
    m_touches.began(0, centre(pStamina));
    ASSERT_NE(m_pBar->getTiliTip(), nullptr);
    EXPECT_TRUE(m_pBar->getTiliTip()->isVisible());
    // A cancelled touch brings no ended event, so the bar has to hide the tip on this path too, or
    // it would stay on the screen.
    m_touches.cancelled(0, centre(pStamina));
    m_harness.advance(0.3);
    EXPECT_FALSE(m_pBar->getTiliTip()->isVisible());
}

}  // namespace
