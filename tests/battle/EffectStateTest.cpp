// Effect states and the positions they stand on: where an effect is placed and when, how long delays,
// shakes and bullets take on the battle clock at both speeds, what fires the events that hits hang under,
// and what a stop leaves behind.

#include <gtest/gtest.h>

#include "Common/Common.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"
#include "GameEffect/EffectPosition.h"
#include "GameEffect/GameEffect.h"
#include "GameEffect/HeroUnitEffect.h"
#include "GameEffect/ShouJiArmatureEffect.h"
#include "GameModule/GameFight/View/FightSiteNode.h"
#include "StateFixture.h"
#include "cocos-ext.h"

// Builds single effect states on the fixture's battlefield, starts them and steps the world frame
// by frame, checking when they complete, where they stand and which events they fire. Completion
// is seen either as a frame count or through a counter handed to startState. Running states are
// kept in a list shared through CCAutoState, so stopRunningAutoState ends whatever a test has
// started. Tests that measure time call startBattle first, because the speed index sets how much
// battle time a frame covers.
USING_NS_CC;
USING_NS_CC_EXT;

namespace {

using EffectStateTest = StateFixture;

TEST_F(EffectStateTest, PositionsReadTheirUnitWhenAsked)
{
    FightSite* pLeft = place(1, 2, 0, 1, 2, "fx_w100");
    FightSite* pRight = place(2, 2, 1, 2, 0, "fx_w100");
    HeroUnit* pLeftUnit = pLeft->getHeroUnit();
    // The shoot point is expected above the unit's position by half the height of its rectangle's
    // middle.
    const float fRise = pLeftUnit->getUnitRect().getMidY() * 0.5f;

    EXPECT_TRUE(AnyPosition::create(ccp(3, 4))->getPosition().equals(ccp(3, 4)));
    EXPECT_TRUE(UnitPosition::create(pLeftUnit)->getPosition().equals(ccp(238, 137)));
    EXPECT_TRUE(UnitShootPosition::create(pLeftUnit)->getPosition().equals(ccp(238, 137 + fRise)));
    // The hit point lies towards the enemy: right of a left unit, left of a right unit.
    EXPECT_TRUE(UnitHitPosition::create(pLeftUnit)->getPosition().equals(ccp(298, 197)));
    EXPECT_TRUE(UnitHitPosition::create(pRight->getHeroUnit())->getPosition().equals(ccp(812, 457)));

    // Built while the unit stood at home, an effect stands where the unit is when it starts.
    ArmatureEffect* pEffect = build([&] {
        return ArmatureEffect::create("fx_hit", UnitPosition::create(pLeftUnit), false,
                                      EffectState::TOP_LAYER, ccp(0.5f, 0.5f));
    });
    // Moved between create and startState: a position read at creation would still give (238,
    // 137).
    pLeft->getFightSiteNode()->setPosition(ccp(400, 300));
    pEffect->startState(nullptr);
    EXPECT_TRUE(pEffect->getPosition().equals(ccp(400, 300)));
    EXPECT_EQ(pEffect->getParent(), field()->getSkyLayer());
    EXPECT_EQ(pEffect->getArmature()->getAnimation()->getAnimationScale(), 0.85f);
}

TEST_F(EffectStateTest, DelayAndShakeTakeTheirTimeOnTheBattleClock)
{
    struct Case
    {
        int nSpeedIndex;
        int nDelayFrames;
        int nShakeFrames;
    };
    // The counts fit a real frame of 1/32 s. At speed 1.5 a frame covers 0.046875 s, so 0.4 s
    // needs 9 frames after the one that starts the delay, 10 in all; at speed 2 it covers 0.0625
    // s, which makes 7 + 1 = 8.
    for (const Case& c : {Case{1, 10, 6}, Case{2, 8, 5}}) {
        SCOPED_TRACE(c.nSpeedIndex);
        startBattle(c.nSpeedIndex);
        EXPECT_EQ(framesToComplete(build([] { return DelayEffect::create(0.4f); }), 40), c.nDelayFrames);
        // Read before the shake, which moves the field and has to bring it back to exactly this
        // point.
        const CCPoint home = field()->getOrgPosition();
        EXPECT_EQ(framesToComplete(build([] { return ScreenMove::create(nullptr); }), 40), c.nShakeFrames);
        EXPECT_TRUE(field()->getPosition().equals(home));
        // Ends this battle so that the next case can start one at its own speed.
        manager()->finishFight(false, false);
    }
}

TEST_F(EffectStateTest, AShakeStoppedHalfWayLeavesTheFieldAtHome)
{
    startBattle(1);
    const CCPoint home = field()->getOrgPosition();
    Completions* pDone = completions();
    build([] { return ScreenMove::create(nullptr); })->startState(pDone->call());
    m_world.runFrames(2);
    // Without a displaced field here, the check after the stop would pass even if the stop
    // restored nothing.
    ASSERT_FALSE(field()->getPosition().equals(home));
    CCAutoState::stopRunningAutoState();
    // Stopping counts as completing: the callback comes during the stop itself, with no further
    // frame.
    EXPECT_EQ(pDone->m_nCount, 1);
    EXPECT_TRUE(field()->getPosition().equals(home));
    // Ten frames are more than a whole shake takes at this speed (6), so a move left running would
    // show up as a second completion or a displaced field.
    m_world.runFrames(10);
    EXPECT_EQ(pDone->m_nCount, 1);
    EXPECT_TRUE(field()->getPosition().equals(home));
}

TEST_F(EffectStateTest, ABulletFliesToItsTargetAndFiresAnimationOnArrival)
{
    startBattle(1);
    struct Case
    {
        CCPoint from, to;
        int nFrames;
    };
    // 300 points take 0.2 s of battle time, 5 frames at 1.5 after the one that starts the move; no
    // distance arrives on the next frame.
    for (const Case& c : {Case{ccp(100, 100), ccp(400, 100), 6}, Case{ccp(100, 100), ccp(100, 100), 1}}) {
        int nHits = 0;
        BulletEffect* pBullet = build([&] {
            return BulletEffect::create("fx_loop", AnyPosition::create(c.from), AnyPosition::create(c.to),
                                        true, EffectState::BOTTOM_LAYER);
        });
        // Hung on before the start, so the mark counts the one "animation" event due on arrival.
        pBullet->getStateEventSlot()->addStateEventTrigger(
            StateEventTrigger::create("animation", Mark::create(&nHits)));
        // Flight time is distance over 1500: 300 points give 0.2 s, and equal end points give 0
        // without any special case.
        EXPECT_FLOAT_EQ(pBullet->getFlightTime(), ccpDistance(c.from, c.to) / 1500.0f);
        EXPECT_EQ(pBullet->getArmature()->getScaleX(), 1.0f);
        // Arrival takes the bullet off its layer, and its position and parent are read after that,
        // so the test holds its own reference until the release below.
        pBullet->retain();
        EXPECT_EQ(framesToComplete(pBullet, 20), c.nFrames);
        EXPECT_EQ(nHits, 1);
        EXPECT_TRUE(pBullet->getPosition().equals(c.to));
        EXPECT_EQ(pBullet->getParent(), nullptr);
        pBullet->release();
    }
}

TEST_F(EffectStateTest, AnEffectEndsWithItsFirstLoopAndFiresItsFrameEvents)
{
    startBattle(1);
    int nHits = 0;
    ArmatureEffect* pHit = build([] {
        return ShouJiArmatureEffect::create("fx_hit", AnyPosition::create(ccp(10, 10)), true,
                                            EffectState::BOTTOM_LAYER, ccp(0.5f, 0.5f));
    });
    // The trigger waits for a frame event inside the animation, not for its end.
    pHit->getStateEventSlot()->addStateEventTrigger(StateEventTrigger::create("hit_0", Mark::create(&nHits)));
    // The true passed to create mirrors the armature, which shows as a horizontal scale of -1.
    EXPECT_EQ(pHit->getArmature()->getScaleX(), -1.0f);
    pHit->startState(nullptr);
    // BOTTOM_LAYER puts an effect on the ground layer, TOP_LAYER on the sky layer.
    EXPECT_EQ(pHit->getParent(), field()->getGroundLayer());
    EXPECT_NE(framesToComplete(pHit, 40), -1);
    EXPECT_EQ(nHits, 1);

    ArmatureEffect* pLoop = build([] {
        return ArmatureEffect::create("fx_loop", AnyPosition::create(ccp(10, 10)), false,
                                      EffectState::TOP_LAYER, ccp(0.5f, 0.5f));
    });
    // Only completion within 40 frames is asked for, -1 meaning the limit was passed; the exact
    // length depends on the armature's animation.
    EXPECT_NE(framesToComplete(pLoop, 40), -1);
}

TEST_F(EffectStateTest, AFullScreenEffectFiresAnimationUnlessStopped)
{
    startBattle(1);
    // Both ways of ending call the completion once, but only playing to the end fires "animation".
    // Whatever hangs under that event is therefore skipped by a stop.
    for (bool bStop : {false, true}) {
        SCOPED_TRACE(bStop);
        int nHits = 0;
        Completions* pDone = completions();
        FullScreenEffect* pEffect = build([] {
            return FullScreenEffect::create("fx_hit", AnyPosition::create(ccp(480, 320)), false,
                                            ccp(0.5f, 0.5f));
        });
        pEffect->getStateEventSlot()->addStateEventTrigger(
            StateEventTrigger::create("animation", Mark::create(&nHits)));
        pEffect->startState(pDone->call());
        EXPECT_EQ(pEffect->getParent(), field()->getSkyLayer());
        // Stops before any frame has run; the 40 frames that follow also show that the event
        // doesn't come late.
        if (bStop) CCAutoState::stopRunningAutoState();
        m_world.runFrames(40);
        EXPECT_EQ(pDone->m_nCount, 1);
        EXPECT_EQ(nHits, bStop ? 0 : 1);
    }
}

TEST_F(EffectStateTest, NamesLeavingTheSkillFolderShowNothingAndEndAtOnce)
{
    startBattle(1);
    // The last name starts inside the folder, but its two steps up outnumber the one folder
    // entered, so it ends outside as well.
    for (const char* pszName : {"../fx_hit", "/fx_hit", "fx/../../hit"}) {
        SCOPED_TRACE(pszName);
        // Each name must be logged exactly once, so lines from the previous name have to go first.
        m_world.harness().captureLog().clear();
        ArmatureEffect* pEffect = build([&] {
            return ArmatureEffect::create(pszName, AnyPosition::create(ccp(0, 0)), false,
                                          EffectState::TOP_LAYER, ccp(0.5f, 0.5f));
        });
        EXPECT_EQ(pEffect->getArmature()->getAnimation()->getMovementCount(), 0);
        // A limit of 0 allows no frame at all: the state has to complete within its own start, so
        // a bad name can't hold up what follows it.
        EXPECT_EQ(framesToComplete(pEffect, 0), 0);
        EXPECT_EQ(m_world.harness().captureLog().count(std::string("EffectState: armature name '") + pszName +
                                                       "' leaves the skill folder; not shown"),
                  1)
            << m_world.harness().captureLog().joined();
    }
}

TEST_F(EffectStateTest, ALayerOtherThanGroundOrSkyIsRefused)
{
    // The cast makes a value that is neither layer; create itself must refuse it, before any state
    // is started.
    EXPECT_THROW(ArmatureEffect::create("fx_hit", AnyPosition::create(ccp(0, 0)), false,
                                        static_cast<EffectState::EffectLayer>(2), ccp(0.5f, 0.5f)),
                 CCAssertionError);
}

class Target : public CCObject
{
public:
    void call() { ++m_nCalls; }
    int m_nCalls = 0;
};

TEST_F(EffectStateTest, ACallStateCallsAndEndsAtOnce)
{
    // On the heap: the call holds its target until the pool lets it go.
    Target* pTarget = new Target();
    pTarget->autorelease();
    // Completing in 0 frames means the target is called inside startState, not on a later update.
    EXPECT_EQ(framesToComplete(CallFuncState::create(pTarget, callfunc_selector(Target::call)), 0), 0);
    EXPECT_EQ(pTarget->m_nCalls, 1);
    // A state that ends during its own start must not stay behind in the shared list of running
    // states.
    EXPECT_EQ(CCAutoState::getRunningCount(), 0u);
}

}  // namespace
