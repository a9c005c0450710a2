/*
 * Exercises the pop-up that tells how far a talent can be raised with the player's gold and level.
 * The tests set the player's attributes, have fill() build a board for a talent type and current
 * level, and then read its labels or call its button and touch handlers directly. Confirming is
 * checked through the requests caught by a recording sink, closing through the number of boards
 * left after a few stepped frames. The last test follows the panel that hosts the talent list
 * through load, open, close and unload.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/Singleton.h"
#include "GameModule/GamePotential/View/Potential.h"
#include "GameModule/GamePotential/PotentialManager.h"
#include "GameModule/GamePotential/View/PotentialMainView.h"
#include "GameModule/GamePotential/View/PotentialTipsBoard.h"
#include "HeroTestSupport.h"
#include "KingScreenWorld.h"
#include "UIButton.h"
#include "UILabel.h"
#include "support/Hex.h"
#include "support/RecordingRequestSink.h"
#include "testing/Harness.h"

using testsupport::fromHex;

namespace {

// Talent 1: levels 1 to 5 at 100 to 500 gold, "3002_150" to "3002_350". Talent 3: levels 1 and 2 at 10
// gold each, after a row of talent 4 at id 30. Talent 5: one level at id 51, nothing at id 50.
class PotentialTipBoardTest : public ::testing::Test
{
protected:
    PotentialTipBoardTest()
    {
        // The stage is opened before the attributes are set. Attribute 1800 is the gold and 2006
        // the player's level; 2020 holds the id 101 that the confirm test later passes to
        // setPlayerId() to get the king's request.
        kingscreen::openStage(m_harness);
        testsupport::setOwnAttributes({{1800, 100000}, {2006, 99}, {2020, 101}});
    }
    ~PotentialTipBoardTest() override
    {
        // Boards that were created but not pushed are still held by the autorelease pool. Draining
        // in the destructor body frees them while m_harness exists, because members are destroyed
        // after the body has run.
        m_harness.drainPool();
    }

    // The board works out its numbers from the player's gold and level during setMaxDetail(), so a
    // test has to set the attributes before it calls this.
    PotentialTipBoard* fill(int nType, int nLevel)
    {
        PotentialTipBoard* pBoard = PotentialTipBoard::create();
        // EXPECT rather than ASSERT, because the fatal macros of gtest can't be used in a function
        // that returns a value. A failed create() therefore reaches the caller as null.
        EXPECT_NE(pBoard, nullptr);
        if (pBoard) pBoard->setMaxDetail(nType, nLevel);
        return pBoard;
    }
    // now level, now value, reachable level, reachable value, cost, attribute name
    static std::string shown(PotentialTipBoard* pBoard)
    {
        std::string strText;
        // The order of this list is the order of the words in the expected strings, so the two
        // have to change together.
        for (cocos2d::ui::Label* pLabel : {pBoard->boundWidget<cocos2d::ui::Label>("now_level"),
                                           pBoard->boundWidget<cocos2d::ui::Label>("now_attr_num"),
                                           pBoard->boundWidget<cocos2d::ui::Label>("to_level"),
                                           pBoard->boundWidget<cocos2d::ui::Label>("to_Attr_num"),
                                           pBoard->boundWidget<cocos2d::ui::Label>("cost"),
                                           pBoard->boundWidget<cocos2d::ui::Label>("attr_name")})
            strText += std::string(strText.empty() ? "" : " ") + pLabel->getStringValue();
        return strText;
    }

    cocos2d::testing::Harness m_harness;
};

// The walk starts above the current level and adds up costs until the gold runs out, a level
// exceeds the player's, or there is no further row.
TEST_F(PotentialTipBoardTest, TheWalkBuysLevelsWhileGoldAndLevelLast)
{
    struct Case
    {
        int nGold;
        int nPlayerLevel;
        int nType;
        int nNowLevel;
        const char* pszShown;
    };
    // With 300 gold the costs 100 and 200 fit exactly, giving level 2 and value 200. With 299,
    // level 1 leaves 199, one short of level 2, so the cost stays 100. Where nothing can be
    // bought, the reachable level and value repeat the current ones and the cost is 0.
    const Case cases[] = {
        {100000, 99, 1, 0, "0 0 5 350 1500 Physical attack"},  // every level: the top and the sum
        {100000, 1, 1, 1, "1 150 1 150 0 Physical attack"},    // the next level is above the player's
        {300, 99, 1, 0, "0 0 2 200 300 Physical attack"},      // gold for two of five
        {299, 99, 1, 0, "0 0 1 150 100 Physical attack"},
        {100000, 99, 1, 5, "5 350 5 350 0 Physical attack"},   // at the top level
        {5, 99, 3, 0, "0 0 0 0 0 Speed"},                     // id 30 is another talent's row
        {10, 99, 5, 0, "0 0 0 0 0 Max HP"},                   // no row at id 50
        {15, 99, 3, 0, "0 0 1 5 10 Speed"},
    };
    for (const Case& c : cases) {
        // Gold and level are set anew for each case, since the previous case left its own behind.
        testsupport::setOwnAttributes({{1800, c.nGold}, {2006, c.nPlayerLevel}});
        PotentialTipBoard* pBoard = fill(c.nType, c.nNowLevel);
        ASSERT_NE(pBoard, nullptr);
        EXPECT_EQ(shown(pBoard), c.pszShown) << "talent " << c.nType << " from " << c.nNowLevel << " with "
                                             << c.nGold << " gold at level " << c.nPlayerLevel;
    }
}

TEST_F(PotentialTipBoardTest, ALongAttributeNameEndsBeforeItsValueAndAShortOneKeepsItsSize)
{
    // The right edge of the name and the left edge of the value, in the screen's points.
    const auto edges = [](PotentialTipBoard* pBoard, float& fNameRight, float& fValueLeft) {
        cocos2d::ui::Label* pName = pBoard->boundWidget<cocos2d::ui::Label>("attr_name");
        cocos2d::ui::Label* pValue = pBoard->boundWidget<cocos2d::ui::Label>("now_attr_num");
        // Converting the point at the label's full width applies the label's scale, so this is the
        // edge of the name as drawn. World space makes it comparable with the value label even if
        // their parents differ.
        fNameRight = pName->convertToWorldSpace(cocos2d::CCPoint(pName->getContentSize().width, 0)).x;
        fValueLeft = pValue->convertToWorldSpace(cocos2d::CCPointZero).x;
        return pName->getScale();
    };
    float fNameRight = 0;
    float fValueLeft = 0;
    PotentialTipBoard* pLong = fill(1, 1);
    ASSERT_NE(pLong, nullptr);
    // Guards the measurement: a different text might fit unscaled, and the scale check below would
    // then say nothing about long names.
    ASSERT_EQ(std::string(pLong->boundWidget<cocos2d::ui::Label>("attr_name")->getStringValue()), "Physical attack");
    EXPECT_LT(edges(pLong, fNameRight, fValueLeft), 1.0f) << "the long name shrinks";
    EXPECT_LE(fNameRight, fValueLeft) << "and ends before its value";
    PotentialTipBoard* pShort = fill(3, 0);
    ASSERT_NE(pShort, nullptr);
    ASSERT_EQ(std::string(pShort->boundWidget<cocos2d::ui::Label>("attr_name")->getStringValue()), "Speed");
    EXPECT_EQ(edges(pShort, fNameRight, fValueLeft), 1.0f);
    EXPECT_LE(fNameRight, fValueLeft);
}

// The reachable level is that of the last row bought, not the highest one passed: 50 for level 2
// and 40 for level 1 use up the 90 gold, so the result is 1. Only the gold is replaced here; the
// level 99 from the constructor still applies.
TEST_F(PotentialTipBoardTest, ALevelListedOutOfOrderIsWalkedInFileOrder)
{
    // Talent 2 lists levels 2, 1, 3 at 50, 40, 60 gold: 90 buys the rows of levels 2 and 1.
    testsupport::setOwnAttributes({{1800, 90}});
    PotentialTipBoard* pBoard = fill(2, 0);
    EXPECT_EQ(pBoard->getMaxLevel(), 1);
    EXPECT_EQ(pBoard->getCost(), 90);
}

// Cancel has to close the board without sending anything. Confirm chooses the request by the
// manager's player id: 101 equals attribute 2020 and gives 21.8, the other id gives 10.12.
TEST_F(PotentialTipBoardTest, ConfirmSendsTheKingsOrTheHerosRiseAndCancelOnlyCloses)
{
    testsupport::RecordingRequestSink sink;
    PotentialManager* pPotential = Singleton<PotentialManager>::instance();
    // Held past the frames the test steps.
    cocos2d::ui::Button* pConfirm = cocos2d::ui::Button::create();
    pConfirm->setName("btn_comfirm");
    pConfirm->retain();
    cocos2d::ui::Button* pCancel = cocos2d::ui::Button::create();
    pCancel->setName("btn_cancel");
    pCancel->retain();

    PotentialTipBoard* pBoard = fill(1, 0);
    pBoard->pushUIBoard(false, nullptr, false);
    // The board is counted after a few frames have run, both for its arrival and for its removal.
    m_harness.step(3);
    ASSERT_EQ(testsupport::boardsOf<PotentialTipBoard>(), 1);
    kingscreen::effectsOf("");
    pBoard->onButton(pCancel);
    m_harness.step(3);
    EXPECT_EQ(testsupport::boardsOf<PotentialTipBoard>(), 0);
    EXPECT_EQ(kingscreen::effectsOf("cancel.mp3"), 2) << "the button's, then the closing pop-up's own";
    EXPECT_TRUE(sink.requests().empty());

    pPotential->setPlayerId(101);
    fill(3, 1)->onButton(pConfirm);
    pPotential->setPlayerId(5000000000LL);
    fill(1, 2)->onButton(pConfirm);
    EXPECT_EQ(kingscreen::effectsOf("click.mp3"), 2);
    EXPECT_EQ(sink.sentRequests(), (std::vector<std::string>{"21.8", "10.12"}));
    ASSERT_EQ(sink.requests().size(), 2u);
    // The king's body is just the talent type 3. The hero's starts with the id 5000000000 as a
    // varint of five bytes, low seven bits first, and ends with talent type 1.
    EXPECT_EQ(sink.requests()[0].body(), fromHex("03"));
    EXPECT_EQ(sink.requests()[1].body(), fromHex("80 e4 97 d0 12 01"));
    pConfirm->release();
    pCancel->release();
}

// The touch at the centre is reported as inside and must leave the board open; the one at the
// corner is reported as outside and closes it. Both go through the same handler, so the first
// guards against closing on any touch.
TEST_F(PotentialTipBoardTest, ATouchOutsideTheBoxCloses)
{
    PotentialTipBoard* pBoard = fill(1, 0);
    pBoard->pushUIBoard(false, nullptr, false);
    m_harness.step(3);
    pBoard->onTouchCheck(pBoard->getTouchCheck(), true, cocos2d::CCPoint(480, 320));
    m_harness.step(3);
    EXPECT_EQ(testsupport::boardsOf<PotentialTipBoard>(), 1);
    pBoard->onTouchCheck(pBoard->getTouchCheck(), false, cocos2d::CCPoint(5, 5));
    m_harness.step(3);
    EXPECT_EQ(testsupport::boardsOf<PotentialTipBoard>(), 0);
}

}  // namespace

namespace {

// The view is made on the first open and taken off the widget layer on close, but the panel keeps
// it for the next open. Unloading the scene is what drops it, so a pointer to it is of no use
// after that.
TEST_F(PotentialTipBoardTest, ThePanelHostsTheTalentListWhileOpen)
{
    Potential* pPanel = Singleton<Potential>::instance();
    pPanel->onSceneLoad();
    EXPECT_NE(cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("potential_tip_bg.png"), nullptr);
    EXPECT_STREQ(pPanel->getModeuleName(), "PotentialTitle");
    pPanel->onOpen();
    PotentialMainView* pView = pPanel->getMainView();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pPanel->getWidgetLayer(), pView);
    pPanel->onClose();
    EXPECT_EQ(pPanel->getWidgetLayer(), nullptr);
    pPanel->onOpen();
    EXPECT_EQ(pPanel->getMainView(), pView) << "made once, kept";
    pPanel->onClose();
    pPanel->onSceneUnload();
    EXPECT_EQ(pPanel->getMainView(), nullptr);
}

}  // namespace
