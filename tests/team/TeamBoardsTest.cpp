/*
 * Checks the team window, the summon dialog, the new hero board and the friend list cell by
 * calling their button and touch handlers directly. Each board is pushed and given frames to
 * appear; the tests then look at which boards are shown, which hooks were posted and which
 * requests reached the recording sink. Level and gold are set before a summon dialog is opened,
 * since its button and texts depend on them. Closing is mostly animated, so the number of frames
 * pumped before a check is part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameModule/GameTeam/SummonPetVo.h"
#include "GameModule/GameTeam/View/Team.h"
#include "GameUI/SharedViews/AcquirePetAniBoard.h"
#include "GameUI/SharedViews/FormationComponent.h"
#include "GameModule/GameTeam/View/NewTeamPanel.h"
#include "GameModule/GameTeam/View/SummonDialog.h"
#include "GameModule/GameTeam/View/TeamPlayerPanel.h"
#include "GameUI/CocoStudioUI/TouchBox.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameUI/Figure/GameUnit.h"
#include "TeamWorld.h"
#include "UIButton.h"
#include "UILabel.h"
#include "cocos-ext.h"
#include "support/ScriptedReplies.h"
#include "support/ShownTip.h"

namespace {

class TeamBoardsTest : public TeamWorld
{
protected:
    // The window is a singleton: opening it twice in one test gives the same object, and
    // instanceInit makes it on first use.
    Team* openTeam()
    {
        Team* pTeam = Singleton<Team>::instanceInit();
        pTeam->pushUIBoard(false, nullptr, true, true);
        pumpFrames(10);
        return pTeam;
    }
    SummonDialog* openDialog()
    {
        SummonDialog* pDialog = SummonDialog::create(kThornWolf);
        pDialog->open();
        pumpFrames(10);
        return pDialog;
    }
    // The head is autoreleased, so it has to be handed on before frames are pumped. An id of 0
    // stands for a hero the role does not own.
    TeamHeadsVo* headOf(int nBaseId, long long llId)
    {
        TeamHeadsVo* pHead = TeamHeadsVo::create();
        pHead->setBaseId(nBaseId);
        pHead->setId(llId);
        return pHead;
    }
};

TEST_F(TeamBoardsTest, ReturnOnTheDetailShowsTheListRebuiltOnItsFirstTab)
{
    ownScriptedHeroes();
    Team* pTeam = openTeam();
    ASSERT_TRUE(shown(pTeam));
    ASSERT_NE(pTeam->getNewTeamPanel(), nullptr);
    EXPECT_EQ(pTeam->getWidgetLayer(), pTeam->getNewTeamPanel());
    EXPECT_STREQ(pTeam->getModeuleName(), "Teams");
    // Leaves the first tab, so that finding tab 1 after the return shows that the list was rebuilt
    // and not merely uncovered.
    pTeam->getNewTeamPanel()->onSelectItem(nullptr, 3);

    pTeam->onClickPetCellHead(headOf(10002, testsupport::kScriptedHeroes[1].serverId));
    EXPECT_EQ(pTeam->getWidgetLayer(), pTeam->getPlayerPanel());
    EXPECT_STREQ(pTeam->getModeuleName(), "TeamMessage");
    // The same return button does two things: on the detail it goes back to the list, and on the
    // list it closes the window.
    pTeam->onCloseButton(nullptr);
    EXPECT_EQ(pTeam->getWidgetLayer(), pTeam->getNewTeamPanel());
    EXPECT_EQ(pTeam->getNewTeamPanel()->getSelectedTab(), 1);
    EXPECT_STREQ(pTeam->getModeuleName(), "Teams");
    // Longer than the 16 frames within which a return on the list closes the window, so a close
    // begun by mistake would show here.
    pumpFrames(20);
    EXPECT_TRUE(shown(pTeam)) << "the detail's return keeps the window";
}

TEST_F(TeamBoardsTest, ReturnOnTheListClosesTheWindowAfterItsAnimation)
{
    Team* pTeam = openTeam();
    pTeam->onCloseButton(nullptr);
    EXPECT_TRUE(m_hooks.has("FramePanel::onCloseButton-UIButton"));
    EXPECT_TRUE(m_hooks.has("Team::onCloseButton"));
    // After 6 frames the closing animation still runs and the window counts as shown; by 16 it is
    // gone.
    pumpFrames(6);
    EXPECT_TRUE(shown(pTeam));
    pumpFrames(10);
    EXPECT_FALSE(shown(pTeam));
}

TEST_F(TeamBoardsTest, TheCrossClosesAtOnceFromEitherView)
{
    for (bool bDetail : {false, true}) {
        Team* pTeam = openTeam();
        if (bDetail) pTeam->onClickTeamHeadCell(headOf(kThornWolf, 0));
        pTeam->onCrossButton(nullptr);
        // Two frames are enough here, against the 6 after which a return still shows the window:
        // the cross skips the closing animation.
        pumpFrames(2);
        EXPECT_FALSE(shown(pTeam)) << (bDetail ? "detail" : "list");
    }
}

TEST_F(TeamBoardsTest, ASecondSceneLoadWithoutUnloadIsAnAssertion)
{
    // Opening has already loaded the scene once, so the direct call below is the second load in a
    // row.
    Team* pTeam = openTeam();
    // The handler turns a failed assertion into an exception that EXPECT_THROW can catch. It is
    // global, so the previous one is put back for the tests that follow.
    cocos2d::CCAssertHandler previous = cocos2d::setAssertHandler(cocos2d::throwAssertionError);
    EXPECT_THROW(pTeam->onSceneLoad(), cocos2d::CCAssertionError);
    cocos2d::setAssertHandler(previous);
}

TEST_F(TeamBoardsTest, DisablingTheWindowStopsTheListsTouchesAndEnablingBringsThemBack)
{
    Team* pTeam = openTeam();
    // Disabling the window has to reach both the list panel and its touch box; otherwise the list
    // would still take touches beneath a dialog.
    pTeam->doDisable();
    EXPECT_FALSE(pTeam->getNewTeamPanel()->getTouchEnable());
    EXPECT_FALSE(pTeam->getNewTeamPanel()->getTouchBox()->getTouchEnabled());
    pTeam->doEnable();
    EXPECT_TRUE(pTeam->getNewTeamPanel()->getTouchBox()->getTouchEnabled());
    EXPECT_TRUE(m_hooks.has("Team::doEnable-UIButton"));
}

TEST_F(TeamBoardsTest, ALevelEqualToTheHerosSummonsIt)
{
    // The level is taken from the hero's own record, so this is the exact limit: equal is enough.
    setOwnAttribute(RoleKey::kLevel, PetBaseAttrTable::indexRecord(kThornWolf)->getLevel());
    SummonDialog* pDialog = openDialog();
    EXPECT_TRUE(m_hooks.has("SummonDialog::onTouchCheck"));
    pDialog->submitCallBack(pDialog->getSubmitButton());
    ASSERT_EQ(m_sink.requests().size(), 1u);
    // The body carries only the hero's id, seven bits to a byte with the low ones first: 0x94
    // gives 20 and 0x4E gives 78 * 128 = 9984, together 10004.
    EXPECT_EQ(m_sink.last().module, 10);
    EXPECT_EQ(m_sink.last().method, 1);
    // 10004 as a varint.
    EXPECT_EQ(m_sink.last().body(), (testsupport::Bytes{0x94, 0x4E}));
    EXPECT_TRUE(m_hooks.has("SummonDialog::submitCallBack-UIButton"));
    pumpFrames(10);
    EXPECT_FALSE(shown(pDialog));
}

TEST_F(TeamBoardsTest, ALowerLevelShowsTheNeededLevelAndSendsNothing)
{
    // One below the level 1 the hero needs. The check is made on submit, which shows the tip
    // instead of sending a request.
    setOwnAttribute(RoleKey::kLevel, 0);
    SummonDialog* pDialog = openDialog();
    pDialog->submitCallBack(pDialog->getSubmitButton());
    EXPECT_TRUE(m_sink.requests().empty());
    EXPECT_EQ(testsupport::takeShownTip(), "Reach level 1 to summon this hero.");
}

// The price is 10, so 10 gold is the limit that still passes and 9 is the first amount that fails.
// The button's look and its touches are separate settings, and both have to change.
TEST_F(TeamBoardsTest, GoldEqualToThePriceLeavesTheSummonOnLessTurnsItOff)
{
    setOwnAttribute(RoleKey::kGold, 10);
    SummonDialog* pEnough = openDialog();
    EXPECT_EQ(std::string(pEnough->getGoldLabel()->getStringValue()), "10");
    EXPECT_TRUE(pEnough->getSubmitButton()->isBright());
    EXPECT_TRUE(pEnough->getSubmitButton()->isTouchEnabled());
    pEnough->close();
    // Set before the second dialog is made, since that dialog is the one expected to show the
    // shortage.
    setOwnAttribute(RoleKey::kGold, 9);
    SummonDialog* pShort = openDialog();
    EXPECT_FALSE(pShort->getSubmitButton()->isBright());
    EXPECT_FALSE(pShort->getSubmitButton()->isTouchEnabled());
    const cocos2d::ccColor3B red = pShort->getGoldLabel()->getColor();
    EXPECT_EQ((std::vector<int>{red.r, red.g, red.b}), (std::vector<int>{229, 69, 69}));
}

TEST_F(TeamBoardsTest, ATouchBegunOutsideClosesAndCancelGivesTheListItsTouchesBack)
{
    // Held by the test: the frames below drain the pool that holds a new box.
    TouchBox* pBox = TouchBox::create();
    pBox->retain();
    SummonDialog* pDialog = openDialog();
    // Handing over the box turns its touches off at once, so the list below does not react while
    // the dialog is up.
    pDialog->setTouchBox(pBox);
    EXPECT_FALSE(pBox->getTouchEnabled());
    pDialog->onTouchCheck(nullptr, false, cocos2d::CCPoint(5, 5));
    pumpFrames(10);
    EXPECT_FALSE(shown(pDialog));
    EXPECT_TRUE(m_sink.requests().empty());
    EXPECT_FALSE(pBox->getTouchEnabled()) << "the window gives them back when it is enabled again";

    SummonDialog* pCancelled = openDialog();
    pCancelled->setTouchBox(pBox);
    // Cancel turns the box on again itself, without a frame between, whereas the touch outside
    // above leaves it off.
    pCancelled->cancelCallBack(nullptr);
    EXPECT_TRUE(pBox->getTouchEnabled());
    EXPECT_TRUE(m_sink.requests().empty());
    pBox->release();
}

TEST_F(TeamBoardsTest, ASuccessfulSummonPresentsTheNewHero)
{
    NewTeamPanel* pList = openList();
    ASSERT_NE(pList, nullptr);
    // Calls the list's handler for a finished recruit directly, so no request or reply is needed
    // to bring up the board.
    pList->backRecruitPet(kThornWolf);
    pumpFrames(2);
    ASSERT_NE(pList->getAcquireBoard(), nullptr);
    EXPECT_EQ(pList->getAcquireBoard()->getAcquireNewPetId(), kThornWolf);
    EXPECT_TRUE(shown(pList->getAcquireBoard()));
}

// Makes its own board with new instead of create(), so the fixture owns the first reference and
// gives it up last: the boards are closed and the pool drained before the release.
class NewPetBoardTest : public TeamWorld
{
protected:
    NewPetBoardTest() : m_pBoard(new AcquirePetAniBoard()) { m_pBoard->initSingleton(); }
    ~NewPetBoardTest() override
    {
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.drainPool();
        m_pBoard->release();
    }
    void open(int nPetId)
    {
        // The hero is set before the push, because the board builds its figure when it opens. Only
        // two frames follow, so a test still finds the board locked and its figure small.
        m_pBoard->setAcquireNewPetId(nPetId);
        m_pBoard->pushUIBoard(false, nullptr, false, true);
        pumpFrames(2);
    }
    AcquirePetAniBoard* m_pBoard;
};

// A locked board refuses a touch by returning false from ccTouchBegan. It is still locked 12
// frames after the push and takes a touch after 52.
TEST_F(NewPetBoardTest, TapsWaitForTheStarBurstThenTheFirstCloses)
{
    open(kThornWolf);
    ASSERT_TRUE(shown(m_pBoard));
    EXPECT_TRUE(m_pBoard->isLocked());
    EXPECT_FALSE(m_pBoard->ccTouchBegan(nullptr, nullptr));
    pumpFrames(10);
    EXPECT_FALSE(m_pBoard->ccTouchBegan(nullptr, nullptr)) << "the star burst has not even started";
    pumpFrames(40);
    ASSERT_TRUE(m_pBoard->ccTouchBegan(nullptr, nullptr));
    m_pBoard->ccTouchEnded(nullptr, nullptr);
    pumpFrames(10);
    EXPECT_FALSE(shown(m_pBoard));
}

// The flag lasts for one showing: closing resets it, so the second opening hides the text although
// nobody cleared the flag by hand.
TEST_F(NewPetBoardTest, TheHasPetTextShowsOnceAndReopeningSwapsTheFigure)
{
    m_pBoard->setHasPet(true);
    open(kThornWolf);
    EXPECT_TRUE(m_pBoard->getHasPetLabel()->isVisible());
    EXPECT_EQ(std::string(m_pBoard->getHasPetLabel()->getString()),
              "Already yours: it turns into soul stones x10");
    cocos2d::extension::CCArmature* pFirst = m_pBoard->getFigure()->getBodyArmature();
    m_pBoard->close();
    pumpFrames(10);
    EXPECT_FALSE(m_pBoard->getHasPet());
    open(10002);
    EXPECT_FALSE(m_pBoard->getHasPetLabel()->isVisible());
    cocos2d::extension::CCArmature* pSecond = m_pBoard->getFigure()->getBodyArmature();
    ASSERT_NE(pSecond, nullptr);
    EXPECT_NE(pFirst, pSecond);
    EXPECT_EQ(pSecond->getName(), "10002");
    // Two frames after reopening the scale is back at its small start value, not left at the size
    // of the last showing.
    EXPECT_FLOAT_EQ(m_pBoard->getFigure()->getScale(), 0.5f) << "the figure grows in again";
}

// Adds nothing to the world; it only gives the cell's tests a suite of their own.
class PetListCellTest : public TeamWorld
{
};

// Target 0 means no hero, and the cell then hides itself with no head inside. The second update
// has to replace the head, not add another, so the content still has one child.
TEST_F(PetListCellTest, AnEmptyTargetHidesTheCellAndARefillShowsOneHead)
{
    FriendPetIntListCell* pCell = FriendPetIntListCell::create(0, kUnitPet);
    EXPECT_FALSE(pCell->isVisible());
    EXPECT_EQ(pCell->getContentNode()->getChildrenCount(), 0u);
    EXPECT_FALSE(pCell->getHighlight()->isVisible());
    EXPECT_FLOAT_EQ(pCell->getContentSize().width, 86);
    EXPECT_FLOAT_EQ(pCell->getContentSize().height, 100);
    pCell->setTargetId(testsupport::kScriptedHeroes[0].serverId);
    pCell->updateCellDetail();
    pCell->updateCellDetail();
    EXPECT_TRUE(pCell->isVisible());
    EXPECT_EQ(pCell->getContentNode()->getChildrenCount(), 1u);
}

}  // namespace
