/*
 * Checks the order in which auto states start, finish and call back, alone, in serial and parallel
 * containers, and behind event triggers. Leaf states and completion calls write to one log, which
 * the tests compare with the expected sequence. Timed leaves sit in a running scene and finish as
 * the harness advances the clock; instant ones finish inside their own start. The fixture notes
 * the live and running counts before each test and expects them back afterwards.
 */
#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"
#include "cocos2d.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

USING_NS_CC;

namespace {

typedef std::vector<std::string> EventLog;

// Logs its start and completion; instant leaves complete inside their start, timed ones after a delay.
class LeafState : public CCAutoState
{
public:
    // Without a delay the leaf is an instant one. The pool holds the only reference to the new
    // state, so a container, a trigger or the scene has to retain it if it is to outlive the next
    // drain.
    static LeafState* create(const std::string& name, EventLog* pLog, float fDelay = 0)
    {
        LeafState* pState = new LeafState();
        pState->init();
        pState->m_strName = name;
        pState->m_pLog = pLog;
        pState->m_fDelay = fDelay;
        pState->autorelease();
        return pState;
    }

    void startStateAction() override
    {
        CCAutoState::startStateAction();
        m_pLog->push_back(m_strName + " start");
        if (m_fDelay > 0) {
            // The end of the delay completes the state. The action only moves on while the leaf is
            // in the running scene, which is why timed() adds it there.
            bindCallBackAndRunAction(CCDelayTime::create(m_fDelay));
            return;
        }
        // Completing can make an owner drop its last reference to this state, so the leaf holds
        // itself until stateComplete has returned. Nothing may touch the object after release.
        retain();
        stateComplete();
        release();
    }
    void stateComplete() override
    {
        // Logged before the base class completes, because that is where the completion call runs
        // and a serial parent goes on to its next child. The other way round, "b start" would
        // stand before "a end".
        m_pLog->push_back(m_strName + " end");
        CCAutoState::stateComplete();
    }

private:
    std::string m_strName;
    EventLog* m_pLog = nullptr;
    float m_fDelay = 0;
};

// Completion calls that log the name they were made with.
class CallLogger : public CCObject
{
public:
    CallLogger(EventLog* pLog) : m_pLog(pLog) {}
    CCCallFunc* call(const std::string& name)
    {
        m_names.push_back(name);
        return CCCallFuncN::create(this, callfuncN_selector(CallLogger::onCall));
    }
    // The entry is built from the state that completed, not from the name given to call():
    // call("serial") shows up as "call CCSerialState", and a LeafState as "call unknown state". A
    // node that is not an auto state gives "?".
    void onCall(CCNode* pNode)
    {
        CCAutoState* pState = dynamic_cast<CCAutoState*>(pNode);
        m_pLog->push_back(std::string("call ") + (pState ? pState->getStateName() : "?"));
    }
    // Makes a call that needs no node, for the trigger monitor.
    CCCallFunc* plain() { return CCCallFunc::create(this, callfunc_selector(CallLogger::onPlain)); }
    void onPlain() { m_pLog->push_back("monitor call"); }

private:
    EventLog* m_pLog;
    std::vector<std::string> m_names;
};

class AutoStateTest : public ::testing::Test
{
protected:
    AutoStateTest() : m_calls(&m_log)
    {
        m_pScene = CCScene::create();
        m_harness.runScene(m_pScene);
        // The counts are shared by all states, so the tests measure against these values, taken
        // once the scene is running.
        m_nLiveBefore = CCAutoState::getLiveCount();
        m_nRunningBefore = CCAutoState::getRunningCount();
    }
    ~AutoStateTest() override
    {
        // The scene's references go first, then the pool's; only after both can the counts show a
        // state that something still holds.
        m_pScene->removeAllChildren();
        m_harness.drainPool();
        EXPECT_EQ(CCAutoState::getLiveCount(), m_nLiveBefore);
        EXPECT_EQ(CCAutoState::getRunningCount(), m_nRunningBefore);
    }

    // Adds the leaf to the running scene, without which its delay would not pass. Instant leaves
    // need no scene.
    LeafState* timed(const std::string& name, float fDelay)
    {
        LeafState* pLeaf = LeafState::create(name, &m_log, fDelay);
        m_pScene->addChild(pLeaf);
        return pLeaf;
    }

    // Declared first: completion calls still in the pool hold the logger when the harness drains.
    EventLog m_log;
    CallLogger m_calls;
    cocos2d::testing::Harness m_harness;
    CCScene* m_pScene;
    int m_nLiveBefore;
    size_t m_nRunningBefore;
};

TEST_F(AutoStateTest, SerialOfInstantLeavesCompletesInsideItsStartAndCallsOnce)
{
    CCSerialState* pSerial = CCSerialState::create();
    pSerial->addChildState(LeafState::create("a", &m_log));
    pSerial->addChildState(LeafState::create("b", &m_log));
    pSerial->startState(m_calls.call("serial"));
    // The whole sequence is in the log as soon as startState returns, without a single frame.
    EXPECT_EQ(m_log, (EventLog{"a start", "a end", "b start", "b end", "call CCSerialState"}));
    EXPECT_EQ(pSerial->getStartNumber(), 0);
}

TEST_F(AutoStateTest, SerialOfTimedLeavesRunsThemOneAfterAnother)
{
    CCSerialState* pSerial = CCSerialState::create();
    pSerial->addChildState(timed("a", 0.25f));
    pSerial->addChildState(LeafState::create("b", &m_log));
    pSerial->addChildState(timed("c", 0.25f));
    pSerial->startState(m_calls.call("serial"));
    EXPECT_EQ(m_log, (EventLog{"a start"}));
    // Two states run: the serial container and its first leaf. The leaves b and c have not started
    // yet.
    EXPECT_EQ(CCAutoState::getRunningCount(), m_nRunningBefore + 2);
    // a ends after 0.25, then b runs at once and c starts. cocos2d-x counts an action's first step
    // as zero time, so c's own 0.25 is not over at 0.5.
    m_harness.advance(0.5);
    EXPECT_EQ(m_log, (EventLog{"a start", "a end", "b start", "b end", "c start"}));
    m_harness.advance(0.5);
    EXPECT_EQ(m_log.back(), "call CCSerialState");
    EXPECT_EQ(CCAutoState::getRunningCount(), m_nRunningBefore);
}

TEST_F(AutoStateTest, ChildAddedToTheFrontOfARunningSerialRunsNext)
{
    CCSerialState* pSerial = CCSerialState::create();
    pSerial->addChildState(timed("a", 0.25f));
    pSerial->addChildState(LeafState::create("c", &m_log));
    pSerial->startState(NULL);
    // a is already running, so the front of the queue is the place before c.
    pSerial->addChildStateToFront(LeafState::create("b", &m_log));
    m_harness.advance(0.5);
    EXPECT_EQ(m_log, (EventLog{"a start", "a end", "b start", "b end", "c start", "c end"}));
}

TEST_F(AutoStateTest, EmptyContainersCompleteAtOnce)
{
    CCSerialState::create()->startState(m_calls.call("serial"));
    CCParallelState::create()->startState(m_calls.call("parallel"));
    EXPECT_EQ(m_log, (EventLog{"call CCSerialState", "call CCParallelState"}));
    EXPECT_TRUE(m_harness.captureLog().contains("CCSerialState is Empty to play!"));
}

TEST_F(AutoStateTest, ParallelCompletesOnceAfterItsLastChildInAnyOrder)
{
    // The NULL ends the variable argument list and has to stay last.
    CCParallelState* pParallel = CCParallelState::create(timed("slow", 0.5f), LeafState::create("now", &m_log),
                                                         timed("fast", 0.25f), NULL);
    pParallel->startState(m_calls.call("parallel"));
    EXPECT_EQ(m_log, (EventLog{"slow start", "now start", "now end", "fast start"}));
    // 0.375 lies between the two delays: fast ended at 0.25, and slow needs 0.5. The next step
    // brings the total to 0.625, past both.
    m_harness.advance(0.375);
    EXPECT_EQ(m_log.back(), "fast end");
    m_harness.advance(0.25);
    EXPECT_EQ(m_log, (EventLog{"slow start", "now start", "now end", "fast start", "fast end", "slow end",
                               "call CCParallelState"}));
}

TEST_F(AutoStateTest, ParallelOfInstantLeavesCompletesDuringItsStart)
{
    CCParallelState* pParallel = CCParallelState::create();
    for (const char* pszName : {"a", "b", "c"}) pParallel->addChildState(LeafState::create(pszName, &m_log));
    pParallel->startState(m_calls.call("parallel"));
    // Three starts, three ends and one call for the container make seven entries.
    EXPECT_EQ(m_log.size(), 7u);
    EXPECT_EQ(m_log.back(), "call CCParallelState");
}

TEST_F(AutoStateTest, StartWithoutACallKeepsTheOneSetBeforeAndASecondCallAsserts)
{
    LeafState* pLeaf = LeafState::create("a", &m_log);
    pLeaf->setCallBack(m_calls.call("leaf"));
    // A state takes one completion call; the refused second one leaves the first in place, and
    // starting with NULL does not clear it either.
    EXPECT_THROW(pLeaf->setCallBack(m_calls.call("again")), CCAssertionError);
    pLeaf->startState(NULL);
    EXPECT_EQ(m_log, (EventLog{"a start", "a end", "call unknown state"}));
}

TEST_F(AutoStateTest, StoppingAllSkipsTheRemainingSerialLeaves)
{
    CCSerialState* pSerial = CCSerialState::create();
    pSerial->addChildState(timed("a", 1.0f));
    pSerial->addChildState(timed("b", 1.0f));
    pSerial->addChildState(timed("c", 1.0f));
    pSerial->startState(m_calls.call("serial"));
    CCParallelState* pParallel = CCParallelState::create(timed("p", 1.0f), NULL);
    pParallel->startState(m_calls.call("parallel"));

    // Stopping completes what is running, so a ends early and both containers still make their
    // calls.
    CCAutoState::stopRunningAutoState();
    EXPECT_EQ(CCAutoState::getRunningCount(), m_nRunningBefore);
    EXPECT_TRUE(pSerial->isStoped());
    // Three seconds would be enough for all three one-second leaves, so a serial state that was
    // still going would show b here.
    m_harness.advance(3.0);
    // The stopped leaves ended once, the serial state never started b and c.
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "b start"), 0);
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "a end"), 1);
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "call CCSerialState"), 1);
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "call CCParallelState"), 1);
}

TEST_F(AutoStateTest, TriggersFireOnceInOrderAndOnlyOnTheirName)
{
    LeafState* pSource = LeafState::create("source", &m_log);
    StateEventSlot* pSlot = pSource->getStateEventSlot();
    pSlot->addStateEventTrigger(StateEventTrigger::create("hit", LeafState::create("first", &m_log)));
    pSlot->addStateEventTrigger(StateEventTrigger::create("miss", LeafState::create("other", &m_log)));
    pSlot->addStateEventTrigger(StateEventTrigger::create("hit", LeafState::create("second", &m_log)));

    // The names are compared with their case, so "Hit" fires nothing and uses up no trigger.
    pSlot->triggerStateEvents("Hit");
    EXPECT_TRUE(m_log.empty());
    pSlot->triggerStateEvents("hit");
    EXPECT_EQ(m_log, (EventLog{"first start", "first end", "second start", "second end"}));
    // Both "hit" triggers left the slot when they fired and only "miss" remains, so the second
    // "hit" adds nothing to the four entries.
    EXPECT_EQ(pSlot->getTriggerCount(), 1u);
    pSlot->triggerStateEvents("hit");
    EXPECT_EQ(m_log.size(), 4u);
}

TEST_F(AutoStateTest, TriggerCompletesWhenItFiresAndTheMonitorWhenTheLastDetachedStateEnds)
{
    LeafState* pSource = LeafState::create("source", &m_log);
    StateEventTrigger* pShort = StateEventTrigger::create("hit", timed("short", 0.25f));
    StateEventTrigger* pLong = StateEventTrigger::create("hit", timed("long", 0.5f));
    pShort->setCallBack(m_calls.call("trigger"));
    pSource->getStateEventSlot()->addStateEventTrigger(pShort);
    pSource->getStateEventSlot()->addStateEventTrigger(pLong);

    // Set while nothing is pending, the monitor's call waits for a later removal that empties it.
    getTriggerMonitor()->setCallBack(m_calls.plain());
    pSource->getStateEventSlot()->triggerStateEvents("hit");
    // The trigger's call stands between the two starts: the trigger is complete once it has
    // started its state, although short still has 0.25 to run. The monitor is what waits for the
    // states themselves.
    EXPECT_EQ(m_log, (EventLog{"short start", "call unknown state", "long start"}));
    EXPECT_FALSE(getTriggerMonitor()->empty());
    // At 0.375 short has ended and long has not, so the monitor stays silent until the step to
    // 0.625 ends the last one.
    m_harness.advance(0.375);
    EXPECT_EQ(m_log.back(), "short end");
    m_harness.advance(0.25);
    EXPECT_EQ(m_log, (EventLog{"short start", "call unknown state", "long start", "short end", "long end",
                               "monitor call"}));
    EXPECT_TRUE(getTriggerMonitor()->empty());
    EXPECT_THROW(getTriggerMonitor()->setCallBack(NULL), CCAssertionError);
}

TEST_F(AutoStateTest, DumpsListRunningAndLiveStates)
{
    // Drops earlier log text, so that the missing line is judged on this dump alone.
    m_harness.captureLog().clear();
    CCAutoState::dumpAutoState();
    EXPECT_FALSE(m_harness.captureLog().contains("-- State Map:"));
    CCAutoState::dumpNoFreeAutoState();
    EXPECT_TRUE(m_harness.captureLog().contains("------------------------------------"));

    LeafState* pLeaf = timed("a", 1.0f);
    pLeaf->startState(NULL);
    CCAutoState::dumpAutoState();
    // This dump shows the state's name, which a LeafState does not set, while the dump of live
    // states shows its class.
    EXPECT_TRUE(m_harness.captureLog().contains("-- State Map:1 -- unknown state"));
    CCAutoState::dumpNoFreeAutoState();
    EXPECT_TRUE(m_harness.captureLog().contains("LeafState"));
    // Ends the one-second leaf without waiting for it, so the running count is back at its start
    // when the fixture compares it.
    CCAutoState::stopRunningAutoState();
}

}  // namespace
