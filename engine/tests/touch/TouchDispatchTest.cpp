/*
 * Checks how the touch dispatcher orders, shares, hides and ends touches among targeted and
 * standard delegates. The tests register delegates with the director's dispatcher, drive touches
 * through m_touches or the view itself, then compare the phases logged in m_log, or what a
 * delegate kept, with what is expected. The recorders' optional hooks let a test act in the middle
 * of a dispatch: remove or add a delegate, or rewrite the touch.
 */
#include "cocos2d.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

USING_NS_CC;

namespace {

typedef std::vector<std::string> EventLog;

// A targeted delegate that logs "<name> <phase>" and claims when told to.
class TargetedRecorder : public CCObject, public CCTargetedTouchDelegate
{
public:
    TargetedRecorder(const std::string& name, EventLog* pLog, bool claims)
        : m_strName(name), m_pLog(pLog), m_bClaims(claims)
    {
        // The reference from new goes to the pool, so no test releases a recorder; until the pool
        // drains it still counts in retainCount().
        autorelease();
    }

    bool ccTouchBegan(CCTouch* pTouch, CCEvent*) override
    {
        m_pLog->push_back(m_strName + " began");
        // Stored before the hook runs, so a hook that rewrites the touch changes what later
        // delegates record, not this entry.
        m_locations.push_back(pTouch->getLocation());
        if (onBegan) onBegan(pTouch);
        // A delegate that returns false hears no later phase of this touch.
        return m_bClaims;
    }
    void ccTouchMoved(CCTouch*, CCEvent*) override { m_pLog->push_back(m_strName + " moved"); }
    void ccTouchEnded(CCTouch*, CCEvent*) override
    {
        m_pLog->push_back(m_strName + " ended");
        // Runs after the phase is logged, so a delegate that removes itself here still leaves its
        // "ended" line.
        if (onEnded) onEnded();
    }
    void ccTouchCancelled(CCTouch*, CCEvent*) override { m_pLog->push_back(m_strName + " cancelled"); }

    std::function<void(CCTouch*)> onBegan;
    std::function<void()> onEnded;
    std::vector<CCPoint> m_locations;

private:
    std::string m_strName;
    EventLog* m_pLog;
    bool m_bClaims;
};

class StandardRecorder : public CCObject, public CCStandardTouchDelegate
{
public:
    StandardRecorder(const std::string& name, EventLog* pLog) : m_strName(name), m_pLog(pLog)
    {
        autorelease();
    }

    void ccTouchesBegan(CCSet* pTouches, CCEvent*) override { log("began", pTouches); }
    void ccTouchesMoved(CCSet* pTouches, CCEvent*) override { log("moved", pTouches); }
    void ccTouchesEnded(CCSet* pTouches, CCEvent*) override { log("ended", pTouches); }
    void ccTouchesCancelled(CCSet* pTouches, CCEvent*) override { log("cancelled", pTouches); }

private:
    void log(const char* phase, CCSet* pTouches)
    {
        // The count is of the touches in the set, so a single finger going down gives "standard
        // began x1".
        m_pLog->push_back(m_strName + " " + phase + " x" + std::to_string(pTouches->count()));
    }

    std::string m_strName;
    EventLog* m_pLog;
};

// A page list that tells a hold from a drag keeps the event of a touch's start until the touch ends.
class EventKeeper : public CCObject, public CCTargetedTouchDelegate
{
public:
    EventKeeper() { autorelease(); }
    ~EventKeeper() override { CC_SAFE_RELEASE(m_pKept); }

    bool ccTouchBegan(CCTouch*, CCEvent* pEvent) override
    {
        // The reference keeps the event's address from being reused, so equal pointers in the two
        // phases mean the same object.
        CC_SAFE_RETAIN(pEvent);
        m_pKept = pEvent;
        return true;
    }
    void ccTouchEnded(CCTouch*, CCEvent* pEvent) override
    {
        m_pEnded = pEvent;
        // Counted inside the end phase, while the view still holds its own reference.
        m_uKeptCount = m_pKept ? m_pKept->retainCount() : 0;
    }

    CCEvent* m_pKept = nullptr;
    CCEvent* m_pEnded = nullptr;
    unsigned int m_uKeptCount = 0;
};

class TouchDispatchTest : public ::testing::Test
{
protected:
    CCTouchDispatcher* dispatcher() { return CCDirector::sharedDirector()->getTouchDispatcher(); }

    // Registers the recorder at once; the returned pointer is borrowed, not owned by the test.
    TargetedRecorder* targeted(const std::string& name, int priority, bool claims, bool swallows)
    {
        TargetedRecorder* pDelegate = new TargetedRecorder(name, &m_log, claims);
        dispatcher()->addTargetedDelegate(pDelegate, priority, swallows);
        return pDelegate;
    }

    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TouchDriver m_touches;
    EventLog m_log;
    TargetedRecorder* m_pAdded = nullptr;
};

TEST_F(TouchDispatchTest, TargetedDelegatesGoByPriorityThenNewestFirst)
{
    // Lower numbers go first, so -2 leads although it was added last; at equal 0 the later
    // addition wins. All three refuse the touch, so none hides it from the next.
    targeted("old0", 0, false, false);
    targeted("new0", 0, false, false);
    targeted("minus2", -2, false, false);
    m_touches.began(0, CCPoint(10, 10));
    EXPECT_EQ(m_log, (EventLog{"minus2 began", "new0 began", "old0 began"}));
}

TEST_F(TouchDispatchTest, SwallowingClaimantHidesTheTouchFromEveryoneAfter)
{
    dispatcher()->addStandardDelegate(new StandardRecorder("standard", &m_log), 0);
    // Would claim the touch, but at 0 it comes after the swallower at -1 and so logs nothing.
    targeted("later", 0, true, false);
    targeted("swallower", -1, true, true);
    m_touches.tap(CCPoint(10, 10));
    EXPECT_EQ(m_log, (EventLog{"swallower began", "swallower ended"}));
}

TEST_F(TouchDispatchTest, ClaimantThatDoesNotSwallowSharesTheTouch)
{
    dispatcher()->addStandardDelegate(new StandardRecorder("standard", &m_log), 0);
    targeted("passive", 0, false, false);
    targeted("claimer", -1, true, false);
    m_touches.tap(CCPoint(10, 10));
    // The standard delegate comes after the targeted ones although it was added first. "passive"
    // refused and gets no end, while the standard delegate hears the end without claiming.
    EXPECT_EQ(m_log, (EventLog{"claimer began", "passive began", "standard began x1", "claimer ended",
                               "standard ended x1"}));
}

TEST_F(TouchDispatchTest, TheHoldersOfATouchAreTheClaimantsUntilItEnds)
{
    TargetedRecorder* pPassive = targeted("passive", -2, false, false);
    TargetedRecorder* pSharer = targeted("sharer", -1, true, false);
    TargetedRecorder* pLater = targeted("later", 0, true, false);
    CCTouch* pSeen = nullptr;
    // The passive delegate serves as a probe: it hands out the touch without becoming one of its
    // holders.
    pPassive->onBegan = [&pSeen](CCTouch* pTouch) { pSeen = pTouch; };
    m_touches.began(0, CCPoint(10, 10));
    ASSERT_NE(nullptr, pSeen);
    EXPECT_EQ(dispatcher()->holdersOf(pSeen), (std::vector<CCTouchDelegate*>{pSharer, pLater}));
    m_touches.ended(0, CCPoint(10, 10));
    EXPECT_TRUE(dispatcher()->holdersOf(pSeen).empty());
}

TEST_F(TouchDispatchTest, DelegateRemovingItselfInItsEndLetsTheOthersRunAndIsGoneNextTime)
{
    TargetedRecorder* pQuitter = targeted("quitter", -1, true, false);
    targeted("stayer", 0, true, false);
    // Removes the delegate while the dispatcher is still going through the holders; "stayer ended"
    // in the log shows that the pass goes on.
    pQuitter->onEnded = [this, pQuitter]() { dispatcher()->removeDelegate(pQuitter); };
    m_touches.tap(CCPoint(10, 10));
    EXPECT_EQ(m_log, (EventLog{"quitter began", "stayer began", "quitter ended", "stayer ended"}));
    EXPECT_FALSE(dispatcher()->isRegistered(pQuitter));
    m_log.clear();
    m_touches.tap(CCPoint(10, 10));
    EXPECT_EQ(m_log, (EventLog{"stayer began", "stayer ended"}));
}

TEST_F(TouchDispatchTest, DelegateAddedDuringAnEventFirstSeesTheNext)
{
    TargetedRecorder* pAdder = targeted("adder", 0, false, false);
    pAdder->onBegan = [this](CCTouch*) {
        // Priority -5 would put the new delegate ahead of the adder, so its absence from the first
        // log shows that it joins after the event. The guard keeps the second touch from adding
        // another.
        if (!m_pAdded) m_pAdded = targeted("added", -5, false, false);
    };
    m_touches.began(0, CCPoint(1, 1));
    EXPECT_EQ(m_log, (EventLog{"adder began"}));
    m_log.clear();
    m_touches.began(1, CCPoint(1, 1));
    EXPECT_EQ(m_log, (EventLog{"added began", "adder began"}));
}

TEST_F(TouchDispatchTest, DispatchOffDropsBeginsAndEndsAlike)
{
    targeted("claimer", 0, true, false);
    m_touches.began(0, CCPoint(10, 10));
    dispatcher()->setDispatchEvents(false);
    // This end is dropped for good: turning dispatch on again does not deliver it, so no "claimer
    // ended" appears.
    m_touches.ended(0, CCPoint(10, 10));
    m_touches.began(1, CCPoint(10, 10));
    EXPECT_EQ(m_log, (EventLog{"claimer began"}));
    dispatcher()->setDispatchEvents(true);
    // A new id, because id 1 was begun and never ended, and the view ignores a begin for an id
    // already down.
    m_touches.began(2, CCPoint(10, 10));
    EXPECT_EQ(m_log, (EventLog{"claimer began", "claimer began"}));
}

TEST_F(TouchDispatchTest, RewriteByTheFirstHandlerIsWhatLaterHandlersRead)
{
    TargetedRecorder* pPinner = targeted("pinner", -2, false, false);
    TargetedRecorder* pReader = targeted("reader", 0, false, false);
    pPinner->onBegan = [](CCTouch* pTouch) { pTouch->setTouchInfo(pTouch->getID(), -100, -100); };
    m_touches.began(0, CCPoint(300, 200));
    ASSERT_EQ(pReader->m_locations.size(), 1u);
    EXPECT_FLOAT_EQ(pReader->m_locations[0].x, -100);
    // Touch info counts y downwards from the top and getLocation() upwards from the bottom: 640 -
    // (-100) = 740.
    EXPECT_FLOAT_EQ(pReader->m_locations[0].y, 640 + 100);
}

TEST_F(TouchDispatchTest, AddingARegisteredDelegateAssertsAndObjectsAreRetained)
{
    TargetedRecorder* pDelegate = targeted("once", 0, false, false);
    // One reference is the pool's, from new, and one the dispatcher's; removal takes back only the
    // latter.
    EXPECT_EQ(pDelegate->retainCount(), 2u);
    EXPECT_THROW(dispatcher()->addTargetedDelegate(pDelegate, 0, false), CCAssertionError);
    dispatcher()->removeDelegate(pDelegate);
    EXPECT_EQ(pDelegate->retainCount(), 1u);
}

TEST_F(TouchDispatchTest, NoBorderFramePixelsMapThroughTheViewport)
{
    CCEGLView* pView = CCEGLView::sharedOpenGLView();
    pView->setFrameSize(1136, 640);
    // The design height is 757.333. No-border scales by the larger of 1136/1136 = 1 and
    // 640/757.333 = 0.845, so the viewport is 757.333 high and starts (640 - 757.333) / 2 =
    // -58.667 from the frame's edge.
    pView->setDesignResolutionSize(1136, 640 * 1136.0f / 960, kResolutionNoBorder);
    TargetedRecorder* pDelegate = targeted("reader", 0, false, false);
    int ids[1] = {7};
    float xs[1] = {0};
    float ys[1] = {0};
    pView->handleTouchesBegin(1, ids, xs, ys);
    ASSERT_EQ(pDelegate->m_locations.size(), 1u);
    EXPECT_NEAR(pDelegate->m_locations[0].x, 0, 1e-3);
    // Frame y 0 lies 58.667 below the viewport's top, and 757.333 - 58.667 = 698.667 from the
    // bottom.
    EXPECT_NEAR(pDelegate->m_locations[0].y, 698.667, 1e-2);
}

TEST_F(TouchDispatchTest, ViewIgnoresABeginForAnIdAlreadyDownAndKeepsFiveTouches)
{
    targeted("counter", 0, false, false);
    m_touches.began(3, CCPoint(1, 1));
    m_touches.began(3, CCPoint(2, 2));
    EXPECT_EQ(m_log.size(), 1u);
    // Id 3 is still down and takes one of the five places; ids 10 to 13 fill the other four and 14
    // to 19 are dropped, so the log ends at 1 + 4 = 5.
    for (int id = 10; id < 20; ++id) m_touches.began(id, CCPoint(1, 1));
    EXPECT_EQ(m_log.size(), 5u);
}

TEST_F(TouchDispatchTest, ChangingAPriorityMovesTheDelegate)
{
    TargetedRecorder* pLate = targeted("late", 5, false, false);
    targeted("early", 0, false, false);
    // Without the move "early" at 0 would go before "late" at 5.
    dispatcher()->setPriority(-1, pLate);
    m_touches.began(0, CCPoint(1, 1));
    EXPECT_EQ(m_log, (EventLog{"late began", "early began"}));
}

TEST_F(TouchDispatchTest, TheEventOfATouchsStartLivesUntilItsEnd)
{
    EventKeeper* pKeeper = new EventKeeper();
    dispatcher()->addTargetedDelegate(pKeeper, 0, true);
    m_touches.began(0, CCPoint(10, 10));
    m_touches.moved(0, CCPoint(30, 10));
    m_touches.ended(0, CCPoint(30, 10));
    ASSERT_NE(pKeeper->m_pKept, nullptr);
    EXPECT_EQ(pKeeper->m_pEnded, pKeeper->m_pKept) << "one event for every phase";
    EXPECT_EQ(pKeeper->m_uKeptCount, 2u) << "the view's reference and the keeper's";
    dispatcher()->removeDelegate(pKeeper);
}

}  // namespace
