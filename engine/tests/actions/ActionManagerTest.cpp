/*
 * Checks how the action manager orders, retains, pauses and drops actions, above all when the set
 * of actions changes while a tick is walking it. The fixture creates its own manager and ticks it
 * by hand. LoggingAction writes its name to a shared log on each step and can then call back into
 * the manager, so the expected log shows exactly which actions were stepped and in what order.
 */
#include "cocos2d.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

USING_NS_CC;

namespace {

// An action that logs its steps and may run a hook inside one.
class LoggingAction : public CCActionInterval
{
public:
    static LoggingAction* create(const std::string& name, std::vector<std::string>* pLog)
    {
        LoggingAction* pAction = new LoggingAction();
        // Far longer than the few 0.25 s ticks of a test, so an action leaves the manager by being
        // removed and not by finishing.
        pAction->initWithDuration(10.0f);
        pAction->m_strName = name;
        pAction->m_pLog = pLog;
        pAction->autorelease();
        return pAction;
    }
    // The name is logged before the hook runs, so a hook that looks at the log already finds its
    // own action there.
    void update(float) override
    {
        m_pLog->push_back(m_strName);
        if (m_hook) m_hook();
    }

    std::function<void()> m_hook;

private:
    std::string m_strName;
    std::vector<std::string>* m_pLog = nullptr;
};

class ActionManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pManager = new CCActionManager();
        m_pNode = new CCNode();
    }
    void TearDown() override
    {
        // The manager goes first and gives up its hold on the node and on the actions still
        // running; the node's last reference is dropped after it.
        m_pManager->release();
        m_pNode->release();
    }

    cocos2d::testing::Harness m_harness;
    CCActionManager* m_pManager = nullptr;
    CCNode* m_pNode = nullptr;
    std::vector<std::string> m_log;
};

TEST_F(ActionManagerTest, StepsActionsInTheOrderAddedAndRetainsThem)
{
    LoggingAction* pFirst = LoggingAction::create("first", &m_log);
    LoggingAction* pSecond = LoggingAction::create("second", &m_log);
    m_pManager->addAction(pFirst, m_pNode, false);
    m_pManager->addAction(pSecond, m_pNode, false);
    // One reference belongs to the autorelease pool, which has not been drained yet, and one to
    // the manager.
    EXPECT_EQ(pFirst->retainCount(), 2u);
    // The node has its own reference plus one from the manager: it is retained once as a target,
    // not once per action.
    EXPECT_EQ(m_pNode->retainCount(), 2u);
    m_pManager->update(0.25f);
    EXPECT_EQ(m_log, (std::vector<std::string>{"first", "second"}));
    m_pManager->removeAllActionsFromTarget(m_pNode);
    EXPECT_EQ(pFirst->retainCount(), 1u);
    EXPECT_EQ(m_pNode->retainCount(), 1u);
}

TEST_F(ActionManagerTest, ActionStoppingAnotherDuringItsStepSkipsIt)
{
    LoggingAction* pStopper = LoggingAction::create("stopper", &m_log);
    LoggingAction* pVictim = LoggingAction::create("victim", &m_log);
    // The victim stands behind the stopper in the same node's list, so it is removed before its
    // turn comes and must leave no log entry, even though the tick has already begun.
    pStopper->m_hook = [this, pVictim]() { m_pManager->removeAction(pVictim); };
    m_pManager->addAction(pStopper, m_pNode, false);
    m_pManager->addAction(pVictim, m_pNode, false);
    m_pManager->update(0.25f);
    EXPECT_EQ(m_log, (std::vector<std::string>{"stopper"}));
    EXPECT_EQ(m_pManager->numberOfRunningActionsInTarget(m_pNode), 1u);
}

TEST_F(ActionManagerTest, ActionAddedDuringATickStartsInItUnlessItsTargetWasVisited)
{
    // Where the addition lands decides whether it steps in this tick.
    struct Case
    {
        const char* name;
        int target;  // 0 the node being stepped, 1 a node visited before it, 2 a node after it, 3 a new node
        std::vector<std::string> firstTick;
    };
    // Targets are walked in the order they got their first action: pBefore, m_pNode, pAfter. An
    // action added to the node being stepped joins the end of its list and runs before the walk
    // moves on. One added to pBefore has missed its turn, while pAfter and a new target at the end
    // are still ahead.
    const Case cases[] = {
        {"same target", 0, {"before", "adder", "added", "after"}},
        {"visited target", 1, {"before", "adder", "after"}},
        {"target not yet visited", 2, {"before", "adder", "after", "added"}},
        {"new target", 3, {"before", "adder", "after", "added"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_log.clear();
        CCNode* pBefore = CCNode::create();
        CCNode* pAfter = CCNode::create();
        CCNode* pNew = CCNode::create();
        CCNode* targets[] = {m_pNode, pBefore, pAfter, pNew};
        LoggingAction* pAdder = LoggingAction::create("adder", &m_log);
        LoggingAction* pAdded = LoggingAction::create("added", &m_log);
        pAdder->m_hook = [this, pAdded, &targets, &c]() {
            // The log holds two names only at the adder's first step, after "before" and "adder",
            // which limits the addition to that moment.
            if (m_log.size() == 2) m_pManager->addAction(pAdded, targets[c.target], false);
        };
        m_pManager->addAction(LoggingAction::create("before", &m_log), pBefore, false);
        m_pManager->addAction(pAdder, m_pNode, false);
        m_pManager->addAction(LoggingAction::create("after", &m_log), pAfter, false);
        m_pManager->update(0.25f);
        EXPECT_EQ(m_log, c.firstTick);
        // Clears m_pNode out of the manager too, so that the next case builds the same target
        // order from scratch.
        m_pManager->removeAllActions();
    }
}

TEST_F(ActionManagerTest, ActionRemovingEverythingOfItsNodeSurvivesItsOwnStep)
{
    LoggingAction* pAction = LoggingAction::create("self", &m_log);
    // The hook takes away the manager's reference to the very action whose update is still
    // running. The manager has to keep that action alive until update returns, and must not go on
    // to the second action of the same node.
    pAction->m_hook = [this]() { m_pManager->removeAllActionsFromTarget(m_pNode); };
    m_pManager->addAction(pAction, m_pNode, false);
    m_pManager->addAction(LoggingAction::create("after", &m_log), m_pNode, false);
    m_harness.drainPool();  // only the manager holds the actions now
    m_pManager->update(0.25f);
    EXPECT_EQ(m_log, (std::vector<std::string>{"self"}));
    EXPECT_EQ(m_pManager->numberOfRunningActionsInTarget(m_pNode), 0u);
}

TEST_F(ActionManagerTest, TagsFindAndRemoveActions)
{
    LoggingAction* pTagged = LoggingAction::create("tagged", &m_log);
    pTagged->setTag(7);
    m_pManager->addAction(LoggingAction::create("plain", &m_log), m_pNode, false);
    m_pManager->addAction(pTagged, m_pNode, false);
    EXPECT_EQ(m_pManager->getActionByTag(7, m_pNode), pTagged);
    // An unknown tag gives null and no assertion.
    EXPECT_EQ(m_pManager->getActionByTag(8, m_pNode), nullptr);
    m_pManager->removeActionByTag(7, m_pNode);
    EXPECT_EQ(m_pManager->getActionByTag(7, m_pNode), nullptr);
    // The untagged action on the same node has to stay.
    EXPECT_EQ(m_pManager->numberOfRunningActionsInTarget(m_pNode), 1u);
}

TEST_F(ActionManagerTest, PausedTargetsDoNotStep)
{
    // The last argument adds the target paused, so the action is registered but waits for
    // resumeTarget.
    m_pManager->addAction(LoggingAction::create("a", &m_log), m_pNode, true);
    m_pManager->update(0.25f);
    EXPECT_TRUE(m_log.empty());
    m_pManager->resumeTarget(m_pNode);
    m_pManager->update(0.25f);
    EXPECT_EQ(m_log.size(), 1u);
    m_pManager->pauseTarget(m_pNode);
    m_pManager->update(0.25f);
    // Still 1: pausing keeps the action but the tick passes it by.
    EXPECT_EQ(m_log.size(), 1u);
}

TEST_F(ActionManagerTest, RunningTheSameActionTwiceAsserts)
{
    LoggingAction* pAction = LoggingAction::create("once", &m_log);
    m_pManager->addAction(pAction, m_pNode, false);
    // The harness setup lets a failed engine assertion surface as an exception, which is what the
    // test can catch.
    EXPECT_THROW(m_pManager->addAction(pAction, m_pNode, false), CCAssertionError);
}

}  // namespace
