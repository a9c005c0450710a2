/*
 * Checks how an armature's animation advances on stage, which events it sends and which display
 * each bone shows. The tests play one of the fixture's two movements, step whole frames and
 * compare the recorded event lines or the frame index. In these movements one update moves the
 * head by one frame at normal speed, and both run for 10 frames. The callback classes change the
 * armature from inside its own events, and the last tests mix in displays and movements added by
 * code.
 */
#include "KnightFixture.h"

#include <string>
#include <vector>

USING_NS_CC;
USING_NS_CC_EXT;

namespace knight {
namespace {

typedef std::vector<std::string> Lines;

class ArmatureAnimationTest : public KnightTest
{
protected:
    EventRecorder m_recorder;
};

TEST_F(ArmatureAnimationTest, PlayByIndexFollowsTheFileOrderOfMovements)
{
    CCArmature* pKnight = knightOnStage();
    ASSERT_EQ(pKnight->getAnimation()->getMovementCount(), 2);
    // Index 0 is walk and 1 is attack, so the order is not alphabetical.
    pKnight->getAnimation()->playByIndex(1);
    EXPECT_EQ(pKnight->getAnimation()->getCurrentMovementID(), "attack");
    pKnight->getAnimation()->playWithIndex(0);
    EXPECT_EQ(pKnight->getAnimation()->getCurrentMovementID(), "walk");
}

TEST_F(ArmatureAnimationTest, SingleMovementSendsStartItsFrameEventsAndOneComplete)
{
    CCArmature* pKnight = knightOnStage();
    m_recorder.listenTo(pKnight);
    // Nothing is playing yet, which reads as an empty name.
    EXPECT_EQ(pKnight->getAnimation()->getCurrentMovementID(), "");
    pKnight->getAnimation()->play("attack");

    // One frame per update: frame events come before the movement events of the same update.
    m_harness.step(1);
    // The swing key sits on frame 0, but the first update already puts the head on 1, hence the
    // pair 0 1.
    EXPECT_EQ(m_recorder.m_events, (Lines{"frame body:swing 0 1", "movement START attack"}));
    // Runs far past the end to show that a finished movement sends nothing more.
    m_harness.step(30);
    EXPECT_EQ(m_recorder.m_events,
              (Lines{"frame body:swing 0 1", "movement START attack", "frame body:hit 5 5",
                     "frame body:recover 9 9", "movement COMPLETE attack"}));
    EXPECT_TRUE(pKnight->getAnimation()->isComplete());
    EXPECT_FALSE(pKnight->getAnimation()->isPlaying());
    // The movement has 10 frames, so the head rests on the last index, 9.
    EXPECT_EQ(pKnight->getAnimation()->getCurrentFrameIndex(), 9);
}

TEST_F(ArmatureAnimationTest, CompleteComesInTheUpdateThatReachesTheDuration)
{
    CCArmature* pKnight = knightOnStage();
    m_recorder.listenTo(pKnight);
    pKnight->getAnimation()->play("attack");
    // Nine updates bring the head to frame 9, where the recover event sits; the tenth reaches the
    // duration and completes.
    m_harness.step(9);
    EXPECT_EQ(m_recorder.m_events.back(), "frame body:recover 9 9");
    m_harness.step(1);
    EXPECT_EQ(m_recorder.m_events.back(), "movement COMPLETE attack");
}

TEST_F(ArmatureAnimationTest, LoopingMovementSendsLoopCompleteEachRound)
{
    CCArmature* pKnight = knightOnStage();
    m_recorder.listenTo(pKnight);
    pKnight->getAnimation()->play("walk");
    // Three rounds of 10 updates. START comes only once, and LOOP_COMPLETE takes the place of
    // COMPLETE, since the movement never ends by itself.
    m_harness.step(30);
    EXPECT_EQ(m_recorder.m_events,
              (Lines{"movement START walk", "frame body:step 5 5", "movement LOOP_COMPLETE walk",
                     "frame body:step 5 5", "movement LOOP_COMPLETE walk", "frame body:step 5 5",
                     "movement LOOP_COMPLETE walk"}));
    EXPECT_TRUE(pKnight->getAnimation()->isPlaying());
}

TEST_F(ArmatureAnimationTest, LoopArgumentOverridesTheMovementFlag)
{
    CCArmature* pKnight = knightOnStage();
    m_recorder.listenTo(pKnight);
    // The final argument decides the looping: 0 makes the looping walk run once, and 1 further
    // down makes the single attack loop.
    pKnight->getAnimation()->play("walk", -1, -1, 0);
    m_harness.step(25);
    EXPECT_EQ(m_recorder.m_events,
              (Lines{"movement START walk", "frame body:step 5 5", "movement COMPLETE walk"}));

    m_recorder.m_events.clear();
    pKnight->getAnimation()->play("attack", -1, -1, 1);
    // The end of the first round is enough to tell the two apart by the event type.
    m_harness.step(10);
    EXPECT_EQ(m_recorder.m_events.back(), "movement LOOP_COMPLETE attack");
}

TEST_F(ArmatureAnimationTest, SpeedAndMovementScaleStretchTime)
{
    CCArmature* pKnight = knightOnStage();
    m_recorder.listenTo(pKnight);
    pKnight->getAnimation()->setAnimationScale(0.5f);
    EXPECT_EQ(pKnight->getAnimation()->getSpeedScale(), 0.5f);
    pKnight->getAnimation()->play("attack");
    // At half speed ten updates advance the head by five frames, so the hit event on frame 5 is
    // the latest; completion takes twenty updates instead of ten.
    m_harness.step(10);
    EXPECT_EQ(pKnight->getAnimation()->getCurrentFrameIndex(), 5);
    EXPECT_EQ(m_recorder.m_events.back(), "frame body:hit 5 5");
    m_harness.step(10);
    EXPECT_EQ(m_recorder.m_events.back(), "movement COMPLETE attack");
}

// Removes the armature from its parent (the last reference) on COMPLETE.
class Remover : public CCObject
{
public:
    void onMovement(CCArmature* armature, MovementEventType type, const char*)
    {
        // START arrives through the same callback and must leave the armature in place.
        if (type != COMPLETE) return;
        armature->removeFromParentAndCleanup(true);
        // The armature may be gone by now, so only the remover's own member is touched.
        ++m_nRemoved;
    }
    int m_nRemoved = 0;
};

TEST_F(ArmatureAnimationTest, CallbackMayRemoveTheArmatureOnComplete)
{
    Remover remover;
    CCArmature* pKnight = knightOnStage();
    pKnight->getAnimation()->setMovementEventCallFunc(&remover, movementEvent_selector(Remover::onMovement));
    pKnight->getAnimation()->play("attack");
    // Two updates more than the movement needs, so that frames also run after the removal.
    m_harness.step(12);
    EXPECT_EQ(remover.m_nRemoved, 1);
    EXPECT_EQ(m_pScene->getChildrenCount(), 0u);
}

// Plays the other movement from inside the COMPLETE callback.
class Chainer : public CCObject
{
public:
    void onMovement(CCArmature* armature, MovementEventType type, const char* movementID)
    {
        // The type is logged as its number: 0 is START and 1 is COMPLETE.
        m_events.push_back(std::to_string(type) + " " + movementID);
        // Walk loops and reports its rounds with another type, so this does not start it again and
        // again.
        if (type == COMPLETE) armature->getAnimation()->play("walk");
    }
    std::vector<std::string> m_events;
};

TEST_F(ArmatureAnimationTest, MovementPlayedFromACallbackStartsInTheNextUpdate)
{
    Chainer chainer;
    CCArmature* pKnight = knightOnStage();
    pKnight->getAnimation()->setMovementEventCallFunc(&chainer, movementEvent_selector(Chainer::onMovement));
    pKnight->getAnimation()->play("attack");
    m_harness.step(10);
    EXPECT_EQ(chainer.m_events, (Lines{"0 attack", "1 attack"}));
    // The current movement changes at once inside the callback, but its START is held back until
    // the next update.
    EXPECT_EQ(pKnight->getAnimation()->getCurrentMovementID(), "walk");
    m_harness.step(1);
    EXPECT_EQ(chainer.m_events, (Lines{"0 attack", "1 attack", "0 walk"}));
}

TEST_F(ArmatureAnimationTest, ArmatureOffStageDoesNotAdvance)
{
    CCArmature* pKnight = knightOnStage();
    pKnight->getAnimation()->play("attack");
    m_harness.step(3);
    EXPECT_EQ(pKnight->getAnimation()->getCurrentFrameIndex(), 3);

    // The scene has the last reference, so without this one the removal would destroy the
    // armature.
    pKnight->retain();
    pKnight->removeFromParentAndCleanup(false);
    m_harness.step(3);
    EXPECT_EQ(pKnight->getAnimation()->getCurrentFrameIndex(), 3);

    m_pScene->addChild(pKnight);
    // The scene holds the armature again, so the test's reference can go.
    pKnight->release();
    m_harness.step(2);
    // Two more frames on top of the 3 from before: the pause off stage neither advances nor resets
    // the head.
    EXPECT_EQ(pKnight->getAnimation()->getCurrentFrameIndex(), 5);

    CCArmature* pNeverShown = CCArmature::create("knight");
    pNeverShown->retain();
    pNeverShown->getAnimation()->play("attack");
    m_harness.step(3);
    // Playing alone is not enough; an armature that never entered the stage gets no updates.
    EXPECT_EQ(pNeverShown->getAnimation()->getCurrentFrameIndex(), 0);
    pNeverShown->release();
}

TEST_F(ArmatureAnimationTest, PauseHoldsTheHeadAndResumeGoesOn)
{
    CCArmature* pKnight = knightOnStage();
    pKnight->getAnimation()->play("attack");
    m_harness.step(2);
    pKnight->getAnimation()->pause();
    m_harness.step(4);
    // The head was on 2 when paused and the four steps must not move it.
    EXPECT_EQ(pKnight->getAnimation()->getCurrentFrameIndex(), 2);
    pKnight->getAnimation()->resume();
    m_harness.step(1);
    EXPECT_EQ(pKnight->getAnimation()->getCurrentFrameIndex(), 3);
    // Moves the head and pauses in one call, so the two steps after it leave the index at 7.
    pKnight->getAnimation()->gotoAndPause(7);
    m_harness.step(2);
    EXPECT_EQ(pKnight->getAnimation()->getCurrentFrameIndex(), 7);
    pKnight->getAnimation()->stop();
    EXPECT_FALSE(pKnight->getAnimation()->isPlaying());
}

TEST_F(ArmatureAnimationTest, GotoSkipsTheEventsBeforeTheFrame)
{
    CCArmature* pKnight = knightOnStage();
    m_recorder.listenTo(pKnight);
    pKnight->getAnimation()->play("attack");
    // The jump comes before the first update. The keys on frames 0 and 5 are passed over without
    // their swing and hit events, while START is still sent and recover on frame 9 lies ahead.
    pKnight->getAnimation()->gotoAndPlay(6);
    m_harness.step(10);
    EXPECT_EQ(m_recorder.m_events,
              (Lines{"movement START attack", "frame body:recover 9 9", "movement COMPLETE attack"}));
}

TEST_F(ArmatureAnimationTest, UnknownMovementOrIndexAsserts)
{
    CCArmature* pKnight = knightOnStage();
    EXPECT_THROW(pKnight->getAnimation()->play("nope"), CCAssertionError);
    // With two movements the valid indices are 0 and 1, so 2 is the first one past the end.
    EXPECT_THROW(pKnight->getAnimation()->playByIndex(2), CCAssertionError);
    EXPECT_THROW(pKnight->getAnimation()->playWithIndex(-1), CCAssertionError);
    // A refused play must leave the animation as it was, with no current movement.
    EXPECT_EQ(pKnight->getAnimation()->getCurrentMovementID(), "");
}

TEST_F(ArmatureAnimationTest, BonesShowTheDisplayOfTheirLastKeyFrame)
{
    CCArmature* pKnight = knightOnStage();
    CCBone* pBody = pKnight->getBone("body");
    CCBone* pWeapon = pKnight->getBone("weapon");
    ASSERT_NE(pBody, nullptr);
    ASSERT_NE(pWeapon, nullptr);
    // Before any play: the first movement's first key frame.
    EXPECT_EQ(pBody->getCurrentDisplayIndex(), 1);

    pKnight->getAnimation()->play("attack");
    // play applies the first key frames of the movement at once, before any update.
    EXPECT_EQ(pBody->getCurrentDisplayIndex(), 0);
    EXPECT_EQ(pWeapon->getCurrentDisplayIndex(), 0);
    m_harness.step(5);
    EXPECT_EQ(pBody->getCurrentDisplayIndex(), 1);
    // A key frame may carry display index -1, which hides the bone: it then has no render node at
    // all.
    EXPECT_EQ(pWeapon->getCurrentDisplayIndex(), -1);
    EXPECT_EQ(pWeapon->getDisplayRenderNode(), nullptr);
    CCSprite* pShown = dynamic_cast<CCSprite*>(pBody->getDisplayRenderNode());
    ASSERT_NE(pShown, nullptr);
    // The shown node is attached to its bone; a display that is merely listed would not prove that
    // it can be drawn.
    EXPECT_EQ(pShown->getParent(), pBody);
    EXPECT_TRUE(pShown->isFrameDisplayed(
        CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("knight_body_b.png")));
}

TEST_F(ArmatureAnimationTest, DisplayAddedByGameCodeCanBeShown)
{
    CCArmature* pKnight = knightOnStage();
    CCBone* pWeapon = pKnight->getBone("weapon");
    CCNode* pLabel = CCNode::create();
    pWeapon->addDisplay(pLabel, 1);
    // The second argument forces the display, which matters once a movement plays further down.
    pWeapon->changeDisplayByIndex(1, true);
    EXPECT_EQ(pWeapon->getDisplayRenderNode(), pLabel);
    EXPECT_EQ(pLabel->getParent(), pWeapon);

    // Colour and opacity set on the armature have to reach a node that the game added, not only
    // the displays from the file.
    pKnight->setColor(ccc3(10, 20, 30));
    pKnight->setOpacity(128);
    EXPECT_EQ(pLabel->getColor().g, 20);
    EXPECT_EQ(pLabel->getOpacity(), 128);

    // An index past the display list is logged and changes nothing.
    pWeapon->changeDisplayByIndex(7, true);
    EXPECT_EQ(pWeapon->getCurrentDisplayIndex(), 1);
    EXPECT_TRUE(m_harness.captureLog().contains("display index 7"));

    // A forced display outlives the key frames; the others keep following them.
    pKnight->getAnimation()->play("attack");
    m_harness.step(6);
    EXPECT_EQ(pWeapon->getDisplayRenderNode(), pLabel);
    EXPECT_EQ(pKnight->getBone("body")->getCurrentDisplayIndex(), 1);
    // Shows display 0 and lifts the force, so the next play controls this bone again and hides it
    // at frame 5.
    pWeapon->changeDisplayByIndex(0, false);
    pKnight->getAnimation()->play("attack");
    m_harness.step(6);
    EXPECT_EQ(pWeapon->getCurrentDisplayIndex(), -1);
}

TEST_F(ArmatureAnimationTest, MovementOfZeroDurationCompletesOnTheFirstUpdate)
{
    CCArmature* pKnight = knightOnStage();
    CCMovementData* pFlash = CCMovementData::create();
    pFlash->name = "flash";
    pFlash->duration = 0;
    // Added by hand to the animation data, so that a movement without length or bones can be
    // played by name.
    pKnight->getAnimation()->getAnimationData()->addMovement(pFlash);
    m_recorder.listenTo(pKnight);
    pKnight->getAnimation()->play("flash");
    m_harness.step(1);
    // A zero duration counts as reached in the first update, so START and COMPLETE arrive together
    // and in that order.
    EXPECT_EQ(m_recorder.m_events, (Lines{"movement START flash", "movement COMPLETE flash"}));
    m_harness.step(3);
    // Still two events: the finished movement must not complete again on each further update.
    EXPECT_EQ(m_recorder.m_events.size(), 2u);
}

}  // namespace
}  // namespace knight
