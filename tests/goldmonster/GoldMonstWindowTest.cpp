// The gold-monster window's views: an opening on the tower asks for its interaction state, whose reply
// shows nothing, and opens when its listeners are given a state; the list reached from the tower steps back
// to it, and the tower's return closes the window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreController/UIController.h"
#include "CoreData/ByteCompressReader.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolValue.h"
#include "GameGuider/GameNotify.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "GameUI/SharedViews/EvilMonster.h"
#include "GameModule/GameGoldMonster/View/GoldMonst.h"
#include "GameModule/GameGoldMonster/View/GoldMstListPanel.h"
#include "GameModule/GameGoldMonster/View/IllustratedHandbook.h"
#include "GameModule/GameGoldMonster/View/MstSitWidgetBox.h"
#include "GameModule/GameGoldMonster/View/TowerMainView.h"
#include "GameModule/GameGoldMonster/View/VariationMstView.h"
#include "GoldMonsterTesting.h"
#include "ReadableScreen.h"
#include "TestPaths.h"
#include "render/CCOffscreenRenderer.h"
#include "render/CCRenderImage.h"
#include "support/BoardLooks.h"
#include "support/FeatureWorld.h"
#include "support/GoldMstScript.h"
#include "support/Hex.h"
#include "support/PostedHooks.h"
#include "support/RecordingRequestSink.h"
#include "support/RenderChecks.h"
#include "support/WidgetNamed.h"
#include "testing/Harness.h"

USING_NS_CC;

namespace {

using goldmonstertest::kServerNow;
using testsupport::widgetNamed;

class GoldMonstWindowTest : public ::testing::Test
{
protected:
    GoldMonstWindowTest()
    {
        testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, 1.0f / 30, 777);
        Singleton<Clock>::instance()->adjustServerTime(kServerNow);
        Singleton<GoldMstManager>::instance()->startRun();
        m_pWindow = Singleton<GoldMonst>::instanceInit();
    }
    ~GoldMonstWindowTest() override
    {
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.step(40);
    }

    // The scripted server's interaction state as the module passes it on to its listeners.
    void replyInteractInfo()
    {
        const testsupport::Bytes body = testsupport::towerInteractInfoReply(kServerNow * 1000LL);
        ByteCompressReader reader(reinterpret_cast<const char*>(body.data()), body.size());
        GoldMstProtocol::MstInteractInfoVO info;
        protocol::readValue(reader, info);
        ASSERT_FALSE(reader.failed());
        Singleton<GoldMstManager>::instance()->m_goldMstEvents.notifyInterface(
            [&info](IUpdateGoldMstData* pListener) { pListener->backMstInteractInfo(info); });
    }

    testsupport::RecordingRequestSink m_sink;
    cocos2d::testing::Harness m_harness;
    GoldMonst* m_pWindow = nullptr;
};


// The module's one request; its reply reaches the window through the module, which opens the tower with
// it. The reply once stopped at the module and the battle hub's entry opened nothing.
TEST_F(GoldMonstWindowTest, TheInteractionStateRepliedOpensTheTower)
{
    m_pWindow->setOpenType(GoldMonst::kViewTower);
    m_pWindow->pushUIBoard(true, nullptr);
    m_harness.step(3);
    EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"15.6"}));
    ASSERT_NE(m_pWindow->getTowerMain(), nullptr);
    EXPECT_TRUE(m_pWindow->isTowerPending());
    EXPECT_FALSE(testsupport::isBoardShown(m_pWindow)) << "nothing shows before the state comes";
    EXPECT_EQ(std::string(m_pWindow->getModeuleName()), "TowerMain");

    // command 6, present, monster 40002, end 0, hit points 5 of 20, interaction end 0
    m_sink.deliverReply(0, testsupport::fromHex("06 01 C2 B8 02 00 05 14 00"));
    m_harness.step(5);
    EXPECT_TRUE(testsupport::isBoardShown(m_pWindow));
    EXPECT_FALSE(m_pWindow->isTowerPending());
    EXPECT_EQ(m_pWindow->getTowerMain()->getParent(), m_pWindow->getUIRootLayer());
    EXPECT_NE(m_pWindow->getTowerMain()->getEvilMstState(), TowerMainView::kEvilMstNone)
        << "the tower heard the monster of the reply";
}

TEST_F(GoldMonstWindowTest, TheTowerShowsOnTheInteractionStateItIsGiven)
{
    m_pWindow->setOpenType(GoldMonst::kViewTower);
    m_pWindow->pushUIBoard(true, nullptr);
    m_harness.step(3);
    replyInteractInfo();
    m_harness.step(5);
    EXPECT_TRUE(testsupport::isBoardShown(m_pWindow));
    EXPECT_TRUE(m_pWindow->isPushed());
    EXPECT_FALSE(m_pWindow->isTowerPending());
    TowerMainView* pTower = m_pWindow->getTowerMain();
    EXPECT_EQ(pTower->getParent(), m_pWindow->getUIRootLayer());
    // The tower shows the scripted evil monster and the lucky draw's countdown.
    EXPECT_EQ(pTower->getEvilMstState(), TowerMainView::kEvilMstShown);
    ASSERT_NE(pTower->getEvilMonster(), nullptr);
    // Entering the stage shows the monster again with the time the state gave.
    EXPECT_EQ(pTower->getEvilMstCountdown(), 2 * 3600);
    EXPECT_TRUE(widgetNamed(pTower, "Panel_Draw")->isVisible());
    // A second state changes nothing in the window.
    replyInteractInfo();
    EXPECT_EQ(pTower->getParent(), m_pWindow->getUIRootLayer());
}

TEST_F(GoldMonstWindowTest, TheListStepsBackToTheTowerAndTheTowerClosesTheWindow)
{
    m_pWindow->setOpenType(GoldMonst::kViewTower);
    m_pWindow->pushUIBoard(true, nullptr);
    replyInteractInfo();
    m_harness.step(5);
    m_pWindow->openFightListCB();
    ASSERT_NE(m_pWindow->getListPanel(), nullptr);
    EXPECT_EQ(m_pWindow->getListPanel()->getParent(), m_pWindow->getUIRootLayer());
    EXPECT_EQ(m_pWindow->getTowerMain()->getParent(), nullptr);
    EXPECT_EQ(std::string(m_pWindow->getModeuleName()), "intruder");

    m_sink.clear();
    m_pWindow->onCloseButton(nullptr);
    m_harness.step(3);
    EXPECT_EQ(m_pWindow->getTowerMain()->getParent(), m_pWindow->getUIRootLayer());
    EXPECT_EQ(std::string(m_pWindow->getModeuleName()), "TowerMain");
    // The system bar asks for the player's place as it enters again.
    EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"9.1", "15.6"}));
    EXPECT_TRUE(testsupport::isBoardShown(m_pWindow));

    // The cross steps back as the return does: from the tower the window closes.
    m_pWindow->onCrossButton(nullptr);
    m_harness.step(40);
    EXPECT_FALSE(testsupport::isBoardShown(m_pWindow));
    EXPECT_FALSE(m_pWindow->isPushed());
}

// A window closed from outside (a shortcut, the board controller) had stayed marked as pushed, so the next
// opening on the tower never showed it.
TEST_F(GoldMonstWindowTest, AWindowClosedFromOutsideOpensAgainOnTheNextState)
{
    m_pWindow->setOpenType(GoldMonst::kViewTower);
    m_pWindow->pushUIBoard(true, nullptr);
    replyInteractInfo();
    m_harness.step(5);
    ASSERT_TRUE(testsupport::isBoardShown(m_pWindow));
    Singleton<UIController>::instance()->closeAllBoard();
    m_harness.step(40);
    EXPECT_FALSE(testsupport::isBoardShown(m_pWindow));
    EXPECT_FALSE(m_pWindow->isPushed());

    m_pWindow->pushUIBoard(true, nullptr);
    replyInteractInfo();
    m_harness.step(5);
    EXPECT_TRUE(testsupport::isBoardShown(m_pWindow));
    EXPECT_EQ(m_pWindow->getTowerMain()->getParent(), m_pWindow->getUIRootLayer());
}

TEST_F(GoldMonstWindowTest, AForcedListFromTheHomeScreenPreparesTheMonstersScreen)
{
    m_pWindow->setOpenType(GoldMonst::kViewList);
    m_pWindow->forceMonstList(true, GoldMonst::kEntranceMainScreen);
    m_pWindow->pushUIBoard(true, nullptr);
    m_harness.step(5);
    ASSERT_NE(m_pWindow->getListPanel(), nullptr);
    EXPECT_EQ(m_pWindow->getListPanel()->getParent(), m_pWindow->getUIRootLayer());
    ASSERT_NE(m_pWindow->getVariationView(), nullptr);
    EXPECT_EQ(m_pWindow->getVariationView()->getParent(), nullptr);
    EXPECT_EQ(m_pWindow->getOpenType(), GoldMonst::kViewTower);
}

TEST_F(GoldMonstWindowTest, AHiredMonsterPostsItsHookThenShowsTheTowerWithArrows)
{
    testsupport::PostedHooks hooks;
    Singleton<GameNotify>::instance()->addNotifyInterface(&hooks);
    m_pWindow->setOpenType(GoldMonst::kViewTower);
    m_pWindow->pushUIBoard(true, nullptr);
    replyInteractInfo();
    m_harness.step(5);
    m_pWindow->openStoneCB();
    ASSERT_NE(m_pWindow->getHandbook(), nullptr);
    EXPECT_EQ(m_pWindow->getHandbook()->getParent(), m_pWindow->getUIRootLayer());
    EXPECT_EQ(std::string(m_pWindow->getModeuleName()), "TowerMain");
    // No road of taps reaches the handbook in the running game (the tower it opens from never shows):
    // its picture is kept here for a person to look at.
    m_harness.step(5);
    EXPECT_TRUE(testsupport::keepPicture(cocos2d::CCOffscreenRenderer::renderScene(), m_harness.writablePath(),
                                         "handbook.png"));
    for (const std::string& strFault : scenario::readableFaults())
        ADD_FAILURE() << "the handbook reads badly: " << strFault;

    hooks.clear();
    m_pWindow->onClickCallback(0, 40002, 1);
    ASSERT_FALSE(hooks.names.empty());
    EXPECT_EQ(hooks.names.front(), "GoldMonst::onClickCallback-UIButton");
    TowerMainView* pTower = m_pWindow->getTowerMain();
    EXPECT_EQ(pTower->getParent(), m_pWindow->getUIRootLayer());
    EXPECT_TRUE(pTower->getSitBox(1)->getPutArrow()->isVisible());
    Singleton<GameNotify>::instance()->removeNotifyInterface(&hooks);

    // From the handbook the return goes back to the tower.
    m_pWindow->openStoneCB();
    m_pWindow->onCloseButton(nullptr);
    EXPECT_EQ(pTower->getParent(), m_pWindow->getUIRootLayer());
}

}  // namespace
