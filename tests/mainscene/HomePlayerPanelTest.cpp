// The home screen's player panel and the purchase entry that answers a buy-count reply.

#include <string>

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreData/KeyValue.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameMainUI/View/BuyTiliTipBoard.h"
#include "GameModule/GameMainUI/View/MainUIView.h"
#include "GameModule/GameMainUI/View/PressBorad.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/Component/GameResBar.h"
#include "GameUI/Component/Head.h"
#include "HomeScreenFixture.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "UILoadingBar.h"
#include "support/BoardLooks.h"
#include "support/ShownTip.h"

USING_NS_CC;

namespace {

// The helpers look widgets up by name on the built view and cast them to the type the test reads.
// A widget that is absent or of another type gives null from expBar and "<missing>" from the text
// helpers, so a text comparison fails with a readable value.
class HomePlayerPanelTest : public HomeScreenTest
{
protected:
    ui::LoadingBar* expBar(MainUIView* pView) { return dynamic_cast<ui::LoadingBar*>(widget(pView, "loadingbarExp")); }
    // The tip panels play their close action before they go.
    void closeBoards()
    {
        m_harness.step(3);
        m_ctrl->closeAllBoard();
        // These steps let the close action run out, so a later pushed() answers for the next reply
        // and not for a board still on its way out.
        m_harness.step(30);
    }
    std::string atlasText(MainUIView* pView, const char* pszName)
    {
        ui::LabelAtlas* pLabel = dynamic_cast<ui::LabelAtlas*>(widget(pView, pszName));
        return pLabel ? pLabel->getStringValue() : "<missing>";
    }
    std::string labelText(MainUIView* pView, const char* pszName)
    {
        ui::Label* pLabel = dynamic_cast<ui::Label*>(widget(pView, pszName));
        return pLabel ? pLabel->getStringValue() : "<missing>";
    }
    // The login module's buy-count reply of a kind, with today's count.
    void buyCountReply(MainUIView* pView, int nBuyType, int nCount)
    {
        // The event carries only the count, so the type has to be in the login module before the
        // listeners are told. The view is reached through that event and not through pView.
        LoginManager* pLogin = Singleton<LoginManager>::instance();
        pLogin->setResBuyType(nBuyType);
        pLogin->setLevyCount(nCount);
        pLogin->m_loginEvents.notifyInterface([nCount](ILoginEvent* p) { p->onGetLevyCountSuccess(nCount); });
        (void)pView;
    }
};

TEST_F(HomePlayerPanelTest, ThePanelShowsTheRole)
{
    // The attributes are set before the view is built, so this checks the first fill. By the
    // expectations below, 2006 is the level, 2004 the experience, 2016 the VIP level, 2007 the
    // fight value and 1036 the month card.
    testsupport::updateOwnAttributes(
        {{2006, 15}, {2004, 450}, {2016, 3}, {2023, 300}, {2007, 1234}, {1036, 1}});
    MainUIView* pView = enterHome();
    EXPECT_EQ(labelText(pView, "txtName"), "Ava");
    EXPECT_EQ(atlasText(pView, "levelLabel"), "15");
    EXPECT_EQ(labelText(pView, "labelLevel"), "LV15");
    EXPECT_EQ(atlasText(pView, "labelExp"), "450/22500");
    // 450 of the 22500 that level 15 needs is 450 * 100 / 22500 = 2 percent.
    EXPECT_EQ(expBar(pView)->getPercent(), 2);
    EXPECT_EQ(atlasText(pView, "vipLevel"), "3");
    EXPECT_EQ(labelText(pView, "labelMedal"), "3");
    EXPECT_EQ(atlasText(pView, "fightValue"), "1234");
    EXPECT_TRUE(widget(pView, "monthCard")->isVisible());
    // King 10101 at star 1 wears head 101011.
    EXPECT_EQ(pView->getHeadFrame()->getHeadId(), 101011);

    // Back to zero after having been shown: the refresh has to hide the month card again and write
    // "0" for the VIP level, not leave the old values standing.
    testsupport::updateOwnAttributes({{1036, 0}, {2016, 0}});
    pView->updateAttribuite();
    EXPECT_FALSE(widget(pView, "monthCard")->isVisible());
    EXPECT_EQ(atlasText(pView, "vipLevel"), "0");
}

TEST_F(HomePlayerPanelTest, TheExperienceBarAndItsEdges)
{
    // The level and experience go in; the percent and text are what the bar and its label must
    // then show. The text also names the case in a failure.
    struct Case
    {
        int nLevel;
        int nExp;
        int nPercent;
        const char* pszText;
    };
    // An experience reply ahead of the level reply, a level without an UpgradeConfig row.
    const Case cases[] = {{1, 150, 100, "150/100"}, {1, 50, 50, "50/100"}, {31, 5, 0, "5/0"}};
    MainUIView* pView = enterHome();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText);
        // Level 1 needs 100, so 150 would be 150 percent: the bar is held at 100 while the text
        // keeps the real 150/100. Level 31 has no row, so the need reads 0 and the bar stays at 0
        // with nothing to divide by.
        pView->setPlayerLevelAndExp(c.nLevel, c.nExp);
        EXPECT_EQ(expBar(pView)->getPercent(), c.nPercent);
        EXPECT_EQ(atlasText(pView, "labelExp"), c.pszText);
        // Even the level without a row keeps its bar; hiding it belongs to the top level, tested
        // next.
        EXPECT_TRUE(expBar(pView)->isVisible());
    }
}

TEST_F(HomePlayerPanelTest, AtTheTopLevelTheExperienceBarGoes)
{
    // Level 30 is the top level, one below the 31 that has no row above. Both the bar and the
    // panel around it must go.
    testsupport::updateOwnAttributes({{2006, 30}, {2004, 0}});
    MainUIView* pView = enterHome();
    EXPECT_FALSE(expBar(pView)->isVisible());
    EXPECT_FALSE(widget(pView, "Panel_exp")->isVisible());
}

TEST_F(HomePlayerPanelTest, AStaminaPurchaseAtTheMaximumShowsTheTipAndOpensNothing)
{
    // Stamina 120 of a maximum of 120. With a count of 0 below, no purchase has been used, so the
    // full stamina is the only ground for refusing.
    testsupport::updateOwnAttributes({{2012, 120}, {2014, 120}, {2016, 1}});
    MainUIView* pView = enterHome();
    // Takes away a tip left over from entering, so the next take returns what the reply itself
    // showed.
    testsupport::takeShownTip();
    buyCountReply(pView, 1, 0);
    EXPECT_EQ(testsupport::takeShownTip(), "Your stamina is full.");
    // The board is made at the first purchase that opens it, so null shows that none was even
    // built.
    EXPECT_EQ(pView->getBuyBoard(), nullptr);
}

TEST_F(HomePlayerPanelTest, StaminaPurchasesByTheDaysAllowance)
{
    // Stamina 10 of 120, so the full-stamina tip does not answer before the allowance is looked
    // at.
    testsupport::updateOwnAttributes({{2012, 10}, {2014, 120}, {2016, 2}});
    MainUIView* pView = enterHome();
    // VIP 2 allows two a day: the first two open the board.
    buyCountReply(pView, 1, 1);
    ASSERT_NE(pView->getBuyBoard(), nullptr);
    EXPECT_EQ(pView->getBuyBoard()->getBuyType(), 1);
    EXPECT_TRUE(pushed(pView->getBuyBoard()));
    closeBoards();

    // Below the highest VIP level the board opens again, to offer the upgrade.
    BuyTiliTipBoard* pBoard = pView->getBuyBoard();
    // Two bought of the two allowed: the allowance is used up, yet VIP 2 can still rise.
    buyCountReply(pView, 1, 2);
    EXPECT_EQ(pView->getBuyBoard(), pBoard) << "one board for the life of the view";
    EXPECT_TRUE(pushed(pBoard));
    closeBoards();

    // At the highest VIP level the allowance used shows the red text.
    testsupport::updateOwnAttributes({{2016, 12}});
    testsupport::takeShownTip();
    // At VIP 12 a count of 12 leaves nothing to buy and no higher level to offer.
    buyCountReply(pView, 1, 12);
    const std::string strTip = testsupport::takeShownTip();
    EXPECT_EQ(strTip, (*Singleton<LocalString>::instance())["22_vipMaxBuyCountTips"]);
    // The text serves the stamina, stage-entry, arena and gold-press purchases alike, so it names none.
    EXPECT_EQ(strTip.find("press"), std::string::npos) << strTip;
    // The board still exists from the earlier replies, so the check is on its being pushed, not on
    // null. It relies on closeBoards() having run before.
    EXPECT_FALSE(pushed(pBoard));
}

TEST_F(HomePlayerPanelTest, BattleEnergyAlwaysOpensTheBoardAndGoldOpensThePress)
{
    MainUIView* pView = enterHome();
    // A count of 99 is far past the allowances used above, which shows that type 2 does not look
    // at the count.
    buyCountReply(pView, 2, 99);
    ASSERT_NE(pView->getBuyBoard(), nullptr);
    EXPECT_EQ(pView->getBuyBoard()->getBuyType(), 2);
    EXPECT_TRUE(pushed(pView->getBuyBoard()));
    closeBoards();

    PressBorad* pPress = Singleton<PressBorad>::instanceInit();
    // Cleared first, so the true read after the reply can only have been set by that reply.
    pPress->setIsPressOpened(false);
    buyCountReply(pView, 0, 1);
    EXPECT_TRUE(pPress->getIsPressOpened());
    EXPECT_TRUE(pushed(pPress));
    closeBoards();

    // A type other than the 0, 1 and 2 used above opens neither board. Both were closed
    // beforehand, so a board found pushed here would come from this reply.
    buyCountReply(pView, 7, 1);
    EXPECT_FALSE(pushed(pPress));
    EXPECT_FALSE(pushed(pView->getBuyBoard()));
}

// A name of the most characters a role may have fills its label, whose area ran 2 points into the first
// resource box.
TEST_F(HomePlayerPanelTest, ALongNameKeepsClearOfTheResourceBoxes)
{
    MainUIView* pView = enterHome();
    for (const char* pszName : {"WWWWWW", "\u9f8d\u9f8d\u9f8d\u9f8d\u9f8d\u9f8d", "MMMMMM"}) {
        SCOPED_TRACE(pszName);
        // 1002 is the key of the role's name. The new name reaches the label with the refresh on
        // the next line.
        Singleton<RoleManager>::instance()->updateAttributes({KeyValue("1002", pszName)});
        pView->updateAttribuite();
        ui::Label* pName = dynamic_cast<ui::Label*>(widget(pView, "txtName"));
        ASSERT_NE(pName, nullptr);
        // The label must hold the whole name: a shortened one could keep clear of the boxes and
        // pass for the wrong reason.
        ASSERT_EQ(std::string(pName->getStringValue()), pszName);
        // The rectangle of the node that draws the text is measured, so the width is that of the
        // name on screen. The width check below keeps an empty rectangle from passing the overlap
        // test.
        const CCRect name = testsupport::nodeWorldRect(pName->getVirtualRenderer());
        ASSERT_GT(name.size.width, 0);
        ASSERT_NE(pView->getResBar(), nullptr);
        int nShown = 0;
        for (int i = 0; i < GameResBar::kBoxes; ++i) {
            ui::Widget* pBox = pView->getResBar()->getResPanel(i);
            // Absent and hidden boxes cannot be overlapped, so they are skipped; nShown counts the
            // rest and keeps the loop from passing without having compared a single box.
            if (!pBox || !pBox->isVisible()) continue;
            ++nShown;
            const CCRect box = testsupport::widgetWorldRect(pBox);
            EXPECT_FALSE(name.intersectsRect(box)) << "box " << i << " at x " << box.getMinX() << ", name ends at "
                                                   << name.getMaxX();
        }
        EXPECT_GT(nShown, 0);
    }
}

}  // namespace
