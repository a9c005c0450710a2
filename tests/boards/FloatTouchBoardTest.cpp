/*
 * Checks how a FloatTouchBoard drops in, closes on a tap outside its content and holds the input
 * lock while it moves. Most tests push a BoxBoard, step frames until the drop-in has given the
 * lock back, then send touches at a point inside or outside the box. A closing tap starts a
 * fly-out and the close itself follows later, so locks and closes are counted at chosen frames in
 * between.
 */
#include "PanelTestSupport.h"

#include "CoreController/UIController.h"
#include "GameUI/CommonUI/FloatTouchBoard.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"

USING_NS_CC;

namespace {

// A 200 x 200 content box in the middle of the screen, counting its closes.
class BoxBoard : public FloatTouchBoard
{
public:
    explicit BoxBoard(bool bWithCheckNode = true)
    {
        init();
        m_pBox = CCLayerColor::create(ccc4(200, 180, 120, 255), 200, 200);
        // A colour layer is placed by its lower left corner, so the box covers x 380 to 580 and y
        // 220 to 420. kInside is its centre; kOutside lies to the left of it and below.
        m_pBox->setPosition(ccp(380, 220));
        getUIRootLayer()->addChild(m_pBox);
        if (bWithCheckNode) setCheckNode(m_pBox);
    }
    void onClose() override
    {
        ++m_nCloses;
        FloatTouchBoard::onClose();
    }

    CCNode* m_pBox = nullptr;
    int m_nCloses = 0;
};

const CCPoint kInside(480, 320);
const CCPoint kOutside(100, 100);

class FloatTouchBoardTest : public PanelTest
{
protected:
    FloatTouchBoardTest() : m_board(new BoxBoard()) {}

    // Shown and its drop-in played out.
    void openAndSettle(BoxBoard* pBoard)
    {
        pushNow(pBoard);
        m_harness.step(14);
        // Later checks expect a count of 1 for the fly-out alone, so the drop-in must have given
        // its lock back by now.
        ASSERT_EQ(lockCount(), 0);
    }

    Held<BoxBoard> m_board;
};

TEST_F(FloatTouchBoardTest, DropInHoldsTheLockOnceAndSettlesAtTheOrigin)
{
    pushNow(m_board.get());
    EXPECT_EQ(lockCount(), 1);
    EXPECT_FLOAT_EQ(m_board->getUIRootLayer()->getPositionY(), WinEnv::screenWinRect().size().height / 2);
    // A peak of 1 rules out a second lock taken on the way, which the count at the end would not
    // show.
    EXPECT_EQ(stepAndPeak(14), 1);
    EXPECT_EQ(lockCount(), 0);
    EXPECT_FLOAT_EQ(m_board->getUIRootLayer()->getPositionY(), 0);
    EXPECT_EQ(m_board->getUIRootLayer()->getOpacity(), 255);
    EXPECT_TRUE(m_board->getTouchCheck()->isSetup());
}

TEST_F(FloatTouchBoardTest, OnlyATapBeginningAndEndingOutsideCloses)
{
    openAndSettle(m_board.get());
    m_touches.tap(kInside);
    m_touches.began(0, kInside);
    m_touches.ended(0, kOutside);
    // Long enough for a delayed close to show itself, had either touch started one.
    m_harness.step(20);
    EXPECT_TRUE(shown(m_board.get())) << "inside, or begun inside";

    m_touches.tap(kOutside);
    EXPECT_EQ(lockCount(), 1) << "the fly-out runs";
    EXPECT_TRUE(m_board->isPlayingAction());
    // The move ends after 0.2 s and gives input back; the board closes 0.3 s after the tap.
    m_harness.step(9);
    EXPECT_EQ(lockCount(), 0);
    EXPECT_TRUE(shown(m_board.get()));
    m_touches.tap(kOutside);
    EXPECT_FALSE(m_board->isPlayingAction()) << "a tap while the close is on its way starts nothing";
    // With the nine frames before, these make 13, or 0.325 s at 40 frames a second: just past the
    // close at 0.3 s.
    m_harness.step(4);
    EXPECT_FALSE(shown(m_board.get()));
    EXPECT_EQ(m_board->m_nCloses, 1);
    EXPECT_EQ(takeAudio("playEffect", "cancel.mp3"), 1);
    EXPECT_FALSE(m_board->getTouchCheck()->isSetup());
    m_harness.step(40);
    EXPECT_EQ(m_board->m_nCloses, 1);
    EXPECT_EQ(lockCount(), 0);
}

TEST_F(FloatTouchBoardTest, CloseDuringTheDropInRestoresTheLayerAndTheInput)
{
    pushNow(m_board.get());
    // Three frames leave the drop-in unfinished, so the close has a moving layer and a held lock
    // to put right.
    m_harness.step(3);
    m_ctrl->closeUIBoard(m_board.get(), true, true);
    EXPECT_EQ(lockCount(), 0);
    EXPECT_TRUE(CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents());
    EXPECT_FLOAT_EQ(m_board->getUIRootLayer()->getPositionX(), 0);
    EXPECT_FLOAT_EQ(m_board->getUIRootLayer()->getPositionY(), 0);
    EXPECT_EQ(takeAudio("playEffect", "cancel.mp3"), 1);
    EXPECT_EQ(stepAndPeak(20), 0);
}

TEST_F(FloatTouchBoardTest, ClosedByAnotherPathBeforeItsDelayedCloseClosesOnce)
{
    openAndSettle(m_board.get());
    m_touches.tap(kOutside);
    // Two frames end well inside the 0.2 s move, with the delayed close still to come.
    m_harness.step(2);
    m_board->close();
    EXPECT_EQ(lockCount(), 0) << "the fly-out was cut short";
    EXPECT_EQ(m_board->m_nCloses, 1);
    // Runs past the time of the delayed close, which must not add to the count.
    m_harness.step(40);
    EXPECT_EQ(m_board->m_nCloses, 1);
    EXPECT_EQ(takeAudio("playEffect", "cancel.mp3"), 1);

    // Open again: the old delayed close does not reach the new opening.
    openAndSettle(m_board.get());
    m_harness.step(40);
    EXPECT_TRUE(shown(m_board.get()));
}

TEST_F(FloatTouchBoardTest, WithoutACheckNodeAnyTapCloses)
{
    Held<BoxBoard> open(new BoxBoard(false));
    openAndSettle(open.get());
    m_touches.tap(kInside);
    m_harness.step(14);
    EXPECT_FALSE(shown(open.get()));
}

TEST_F(FloatTouchBoardTest, DisabledBoardKeepsWhereTheLastNotedTouchBegan)
{
    openAndSettle(m_board.get());
    m_touches.began(0, kInside);
    m_board->disable();
    m_touches.ended(0, kOutside);
    // A touch that begins while disabled is not noted: the one begun inside still counts.
    m_touches.tap(kOutside);
    m_board->enable();
    m_harness.step(20);
    EXPECT_TRUE(shown(m_board.get()));
    // This tap begins with the board enabled, so its start outside replaces the remembered one
    // inside and it closes the board.
    m_touches.tap(kOutside);
    m_harness.step(14);
    EXPECT_FALSE(shown(m_board.get()));
}

}  // namespace
