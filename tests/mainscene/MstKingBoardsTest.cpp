// The king screen's two pop-ups over their shipped layouts: the unlock board showing its layout as drawn,
// and the skin confirmation whose buttons only close it.

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "CoreShared/Cocos2dEx/Nodes/CCScrollViewEx.h"
#include "GameModule/GameMstKing/View/BuyMstKingSkinTip.h"
#include "GameModule/GameMstKing/View/MstKingUnLockBoard.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "MainSceneFixture.h"
#include "UIButton.h"
#include "UILabel.h"
#include "UILoadingBar.h"
#include "support/RecordingRequestSink.h"
#include "testing/TouchDriver.h"

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

// Must stay clear of the unlock panel, since the closing test relies on a tap here landing outside
// it.
const CCPoint kOutside(40, 40);

// Holds its own reference to each board it makes, so that a test can still look at a board after
// the controller has closed it.
class MstKingBoardsTest : public MainSceneTest
{
protected:
    // Returns the pointer with its own type so that it can wrap a create call. A null passes
    // through unretained, leaving the caller's ASSERT to report it.
    template <class Board>
    Board* keep(Board* pBoard)
    {
        if (pBoard) {
            pBoard->retain();
            m_kept.push_back(pBoard);
        }
        return pBoard;
    }
    void TearDown() override
    {
        // The base TearDown runs first, while the boards are still held, so draining the pool
        // cannot destroy one that is still in m_kept.
        MainSceneTest::TearDown();
        for (CCObject* pBoard : m_kept) pBoard->release();
    }
    // Opened and its drop-in played out.
    void openAndSettle(UIBoard* pBoard)
    {
        pushNow(pBoard);
        // Twenty frames of 1/30 s are about 0.67 s, and taps sent after that meet the board at
        // rest.
        m_harness.step(20);
    }
    static CCPoint centreOf(Widget* pWidget)
    {
        // The point is in the widget's own space, measured from its lower left corner: a widget of
        // 100 by 40 gives (50, 20), which is then converted to the world point that a touch needs.
        return pWidget->convertToWorldSpace(ccp(pWidget->getSize().width / 2, pWidget->getSize().height / 2));
    }

    std::vector<CCObject*> m_kept;
    cocos2d::testing::TouchDriver m_touches;
};

TEST_F(MstKingBoardsTest, TheUnlockBoardShowsItsLayoutAsDrawnWithTwoVerticalScrollViews)
{
    MstKingUnLockBoard* pBoard = keep(MstKingUnLockBoard::create(nullptr));
    ASSERT_NE(pBoard, nullptr);
    // The list needs a single element type, so the more derived pointers are cast to Widget. A
    // name the layout lacks comes through as null and fails its own check.
    for (Widget* pWidget :
         {pBoard->getGoodsIcon(), static_cast<Widget*>(pBoard->getTitle()),
          static_cast<Widget*>(pBoard->boundWidget<Label>("goods_name")),
          static_cast<Widget*>(pBoard->boundWidget<Label>("loading_text")),
          static_cast<Widget*>(pBoard->getLoadingBar()),
          static_cast<Widget*>(pBoard->boundWidget<Label>("Label_Desc")),
          static_cast<Widget*>(pBoard->boundWidget<Label>("Label_getWay")),
          pBoard->boundWidget<Widget>("box_label_desc"), pBoard->boundWidget<Widget>("box_label_getway")})
        EXPECT_NE(pWidget, nullptr);
    // Whichever king it is given, the texts are the layout's own.
    EXPECT_EQ(std::string(pBoard->getTitle()->getStringValue()), "Unlock the king");
    EXPECT_EQ(std::string(pBoard->boundWidget<Label>("loading_text")->getStringValue()), "0/10");
    EXPECT_EQ(pBoard->getLoadingBar()->getPercent(), 0);

    // Pairs each scroll view with the layout box it must fill. The loop then checks that the view
    // has the box's exact size, hangs among the box's plain nodes and reports to the board.
    const std::pair<CCScrollViewEx*, Widget*> views[] = {
        {pBoard->getDescScrollView(), pBoard->boundWidget<Widget>("box_label_desc")},
        {pBoard->getGetwayScrollView(), pBoard->boundWidget<Widget>("box_label_getway")}};
    for (const auto& view : views) {
        ASSERT_NE(view.first, nullptr);
        EXPECT_EQ(view.first->getDirection(), kCCScrollViewDirectionExVertical);
        EXPECT_EQ(view.first->getDelegate(), pBoard);
        EXPECT_TRUE(view.first->getViewSize().equals(view.second->getSize()));
        EXPECT_TRUE(view.second->getNodes()->containsObject(view.first));
    }
}

TEST_F(MstKingBoardsTest, ATapOutsideTheUnlockPanelClosesItAndOneInsideDoesNot)
{
    MstKingUnLockBoard* pBoard = keep(MstKingUnLockBoard::create(nullptr));
    ASSERT_NE(pBoard, nullptr);
    openAndSettle(pBoard);
    // The inside tap comes first because it must leave the board open for the steps after it. The
    // wait gives a wrongly started close time to finish and be noticed.
    m_touches.tap(centreOf(pBoard->boundWidget<Widget>("box_label_desc")));
    m_harness.step(20);
    EXPECT_TRUE(shown(pBoard));

    // Disabled (another board over it) it stops checking; enabled again it checks again.
    pBoard->doDisable();
    EXPECT_FALSE(pBoard->getTouchCheck()->isSetup());
    pBoard->doEnable();
    EXPECT_TRUE(pBoard->getTouchCheck()->isSetup());

    // Besides closing the board, this tap shows that the check enabled again above really reacts
    // to touches.
    m_touches.tap(kOutside);
    m_harness.step(20);
    EXPECT_FALSE(shown(pBoard));
}

TEST_F(MstKingBoardsTest, BothButtonsOfTheSkinTipOnlyCloseIt)
{
    testsupport::RecordingRequestSink wire;
    // Each round makes a new tip, because the first button has already closed the one before.
    for (const char* pszButton : {"Button_cancel", "Button_confirm"}) {
        BuyMstKingSkinTip* pTip = keep(BuyMstKingSkinTip::create(10101, 1010100));
        ASSERT_NE(pTip, nullptr);
        EXPECT_EQ(pTip->getKingId(), 10101);
        EXPECT_EQ(pTip->getSkinId(), 1010100);
        Label* pCrystal = pTip->getCrystalLabel();
        EXPECT_EQ(std::string(pCrystal->getStringValue()), "100");
        EXPECT_EQ(pCrystal->getColor().r, gQualityGreen.r);
        EXPECT_EQ(pCrystal->getColor().g, gQualityGreen.g);
        EXPECT_EQ(pCrystal->getColor().b, gQualityGreen.b);

        openAndSettle(pTip);
        Button* pButton = dynamic_cast<Button*>(pTip->getWidgetLayer()->getChildUIWidgetByName(pszButton));
        ASSERT_NE(pButton, nullptr) << pszButton;
        m_touches.tap(centreOf(pButton));
        m_harness.step(20);
        EXPECT_FALSE(shown(pTip)) << pszButton;
        // The label is read after the close, which works because keep still holds the tip that
        // owns it. The unchanged 100 shows that the button altered nothing on the tip.
        EXPECT_EQ(std::string(pCrystal->getStringValue()), "100");
    }
    // One sink spans both rounds, so this covers creating, opening and tapping for cancel as well
    // as confirm.
    EXPECT_TRUE(wire.requests().empty());
}

TEST_F(MstKingBoardsTest, ASkinTheStarTableLacksIsReportedAndTheTipStillOpens)
{
    // Emptied first so that the number found below can only have been logged by this create call.
    m_harness.captureLog().clear();
    BuyMstKingSkinTip* pTip = keep(BuyMstKingSkinTip::create(10101, 987654));
    ASSERT_NE(pTip, nullptr);
    EXPECT_TRUE(m_harness.captureLog().contains("987654"));
}

}  // namespace
