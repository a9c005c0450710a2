// The sweep tip on its shipped layout: the message its type chooses, the way to the recharge window and
// the confirm buttons that only close it.

#include "RechargeWorld.h"

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameModule/GameShop/View/ChargeMainView.h"
#include "GameModule/GameShop/View/ChargePanel.h"
#include "GameUI/SharedViews/SweepTipBoard.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "UIButton.h"
#include "support/BoardLooks.h"
#include "testing/TouchDriver.h"

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

// The fixture keeps the reference that new gave it, so the board outlives each close and one test
// can open it again.
class SweepTipBoardTest : public RechargeWorld
{
protected:
    SweepTipBoardTest()
    {
        m_pBoard = new SweepTipBoard();
        m_pBoard->init();
    }
    ~SweepTipBoardTest() override
    {
        // The board is closed and the frames stepped before the release, so the fixture gives up
        // its reference only once the closing has played out.
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.step(20);
        m_pBoard->release();
    }

    // Sets the type before the push and steps 20 frames before checking that the board is up. A
    // failed ASSERT leaves only this helper; the calling test goes on.
    void open(bool bTipsType)
    {
        m_pBoard->setTipsType(bTipsType);
        m_pBoard->pushUIBoard(false, nullptr, false);
        m_harness.step(20);
        ASSERT_TRUE(testsupport::isBoardShown(m_pBoard));
    }
    // A box missing from the layout counts as not shown, so a misspelt name would satisfy
    // EXPECT_FALSE. The message test guards against that by expecting each box to be visible under
    // one of the two types.
    bool shown(const char* pszBox)
    {
        Widget* pBox = m_pBoard->getWidgetLayer()->getChildUIWidgetByName(pszBox);
        return pBox && pBox->isVisible();
    }
    // Taps the button's centre through the touch driver instead of calling a handler, so the
    // button must really be reachable by a touch.
    void press(const char* pszButton)
    {
        Button* pButton = dynamic_cast<Button*>(m_pBoard->getWidgetLayer()->getChildUIWidgetByName(pszButton));
        ASSERT_NE(pButton, nullptr) << pszButton;
        m_touches.tap(testsupport::widgetWorldCentre(pButton));
        m_harness.step(20);
    }

    SweepTipBoard* m_pBoard = nullptr;
    cocos2d::testing::TouchDriver m_touches;
};

TEST_F(SweepTipBoardTest, TheTypeChoosesTheMessage)
{
    open(true);
    EXPECT_TRUE(shown("box_three_star"));
    EXPECT_FALSE(shown("box_vip_ten_0"));
    m_pBoard->close();
    m_harness.step(20);
    open(false);
    EXPECT_FALSE(shown("box_three_star"));
    EXPECT_TRUE(shown("box_vip_ten_0"));
}

TEST_F(SweepTipBoardTest, ConfirmButtonsOnlyClose)
{
    for (const std::pair<bool, const char*>& c : {std::make_pair(true, "btn_confirm_0"), std::make_pair(false, "btn_confirm_1")}) {
        open(c.first);
        press(c.second);
        EXPECT_FALSE(testsupport::isBoardShown(m_pBoard)) << c.second;
        // Peeking finds no recharge window, so neither confirm button brought one into being. The
        // sink is not cleared between the passes, so the second check covers the requests of both.
        EXPECT_EQ(Singleton<ChargePanel>::peekInstance(), nullptr) << c.second;
        EXPECT_TRUE(m_sink.sentRequests().empty());
    }
}

TEST_F(SweepTipBoardTest, TheVipButtonLeadsToRechargeOnItsLastPage)
{
    setOwnAttribute(1028, 1);
    // The panel is left on open type false before the tip opens. The button must keep that value,
    // and the panel then shows its charge view, not the rights view that VipRightsTest gets with
    // true.
    Singleton<ChargePanel>::instanceInit()->setOpenType(false);
    open(false);
    press("btn_goto_vip");
    EXPECT_FALSE(testsupport::isBoardShown(m_pBoard));
    ChargePanel* pPanel = Singleton<ChargePanel>::instance();
    EXPECT_TRUE(testsupport::isBoardShown(pPanel));
    EXPECT_FALSE(pPanel->getOpenType());
    EXPECT_EQ(pPanel->getWidgetLayer(), static_cast<CCWidgetLayer*>(pPanel->getChargeMainView()));
}

}  // namespace
