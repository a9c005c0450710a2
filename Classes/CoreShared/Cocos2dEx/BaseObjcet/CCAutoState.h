#ifndef CORESHARED_COCOS2DEX_BASEOBJCET_CCAUTOSTATE_H
#define CORESHARED_COCOS2DEX_BASEOBJCET_CCAUTOSTATE_H

#include <set>
#include <string>
#include <vector>

#include "CCNode.h"

namespace cocos2d {
class CCCallFunc;
class CCFiniteTimeAction;
}  // namespace cocos2d

class CCAutoState;
class StateEventSlot;

// Told of every state that starts and of every state that completes, for whoever records how a
// presentation unfolds. One at a time.
class IAutoStateWatcher
{
public:
    virtual void onStateStarted(CCAutoState* pState) = 0;
    virtual void onStateCompleted(CCAutoState* pState) = 0;

protected:
    ~IAutoStateWatcher() = default;
};

// One piece of presentation (a move, an animation, a delay, a call) that reports its end exactly once
// through its completion call. A leaf's startStateAction first calls the base, then either runs a timed
// action through bindCallBackAndRunAction (the state must hang under a running node) or does its work
// and calls stateComplete() itself. Every live and every running state is recorded process-wide, so a
// fight's whole presentation can be dumped or stopped at once.
class CCAutoState : public cocos2d::CCNode
{
public:
    CCAutoState();
    virtual ~CCAutoState();

    // Keeps a call set earlier when pCallBack is NULL.
    virtual void startState(cocos2d::CCCallFunc* pCallBack);
    // A state has one completion call; setting a second is a programming error.
    virtual void setCallBack(cocos2d::CCCallFunc* pCallBack);
    // Stops the node's actions and completes.
    virtual void stopState();
    virtual const char* getStateName();
    virtual void _runCallBack(cocos2d::CCNode* pNode);
    virtual void runCallBack(CCAutoState* pState);
    // Records the state as running; every subclass calls it before its own work.
    virtual void startStateAction();
    // Runs the action on this node and completes when it ends.
    virtual void bindCallBackAndRunAction(cocos2d::CCFiniteTimeAction* pAction);
    // Runs and drops the completion call, then leaves the running states.
    virtual void stateComplete();
    // What the state was made with, as text ("" when nothing), so a tree can be written out.
    virtual std::string getStateArguments() const { return std::string(); }

    StateEventSlot* getStateEventSlot() { return m_pEventSlot; }
    bool isStoped() const { return m_bStoped; }
    // 0 while not running; at start, how many states ran once this one joined them.
    int getStartNumber() const { return m_nStartNumber; }
    void removefrom();

    static void dumpAutoState();
    static void dumpNoFreeAutoState();
    // Stops every running state; containers end without starting what they still hold.
    static void stopRunningAutoState();
    static int getLiveCount();
    static size_t getRunningCount();
    // Null stops the watching.
    static void setStateWatcher(IAutoStateWatcher* pWatcher);

protected:
    cocos2d::CCCallFunc* m_pCompleteCallBack;
    StateEventSlot* m_pEventSlot;
    bool m_bStoped;
    int m_nStartNumber;
};

// Runs its children all at once and completes with the last of them; a global stop does not end it
// early, its children's ends do.
class CCParallelState : public CCAutoState
{
public:
    CCParallelState();
    virtual ~CCParallelState();

    static CCParallelState* create();
    // The children up to a terminating NULL, in order.
    static CCParallelState* create(CCAutoState* pFirst, ...);

    void addChildState(CCAutoState* pState);
    bool empty() const;
    // The children not yet completed.
    cocos2d::CCArray* getChildStates() const { return m_pAutoEffectNodes; }

    virtual void stopState() override;
    virtual const char* getStateName() override;
    virtual void _runCallBack(cocos2d::CCNode* pNode) override;
    virtual void runCallBack(CCAutoState* pState) override;
    virtual void startStateAction() override;

private:
    cocos2d::CCArray* m_pAutoEffectNodes;
    // The children as they were at start; an entry is cleared when that child completes.
    std::vector<CCAutoState*> m_startSnapshot;
};

// Runs its children one after another, the front one running; children added while it runs join the
// queue. After a global stop it completes without starting the rest.
class CCSerialState : public CCAutoState
{
public:
    CCSerialState();
    virtual ~CCSerialState();

    static CCSerialState* create();

    void addChildState(CCAutoState* pState);
    void addChildStateToFront(CCAutoState* pState);
    unsigned int getChildStateCount() { return m_children.count(); }
    // The children not yet completed, the running one first.
    cocos2d::CCArray* getChildStates() { return &m_children; }

    virtual void stopState() override;
    virtual const char* getStateName() override;
    virtual void _runCallBack(cocos2d::CCNode* pNode) override;
    virtual void runCallBack(CCAutoState* pState) override;
    virtual void startStateAction() override;

private:
    void startFrontChild();

    cocos2d::CCArray m_children;
};

// Starts a wrapped state, detached from any sequence, when its event fires. The trigger itself completes
// at that moment; the trigger monitor tracks the wrapped state until it ends.
class IStateTrigger : public CCAutoState
{
public:
    explicit IStateTrigger(CCAutoState* pState);
    virtual ~IStateTrigger();

    virtual void startState(cocos2d::CCCallFunc* pCallBack) override;
    virtual void startStateAction() override;
    // True when the trigger fired.
    virtual bool eventTrigger(std::string name) = 0;

    void _triggerCallBack(cocos2d::CCNode* pNode);
    // The wrapped state until the trigger fires, then null.
    CCAutoState* getState() const { return m_pState; }

private:
    CCAutoState* m_pState;
};

class StateEventTrigger : public IStateTrigger
{
public:
    StateEventTrigger(const std::string& eventName, CCAutoState* pState);

    static StateEventTrigger* create(std::string eventName, CCAutoState* pState);

    // Fires on the exact (case-sensitive) event name.
    virtual bool eventTrigger(std::string name) override;
    const std::string& getEventName() const { return m_strEventName; }

private:
    std::string m_strEventName;
};

// The triggers waiting for events of one state, in the order they were added.
class StateEventSlot : public cocos2d::CCObject
{
public:
    StateEventSlot();
    virtual ~StateEventSlot();

    static StateEventSlot* create();

    void addStateEventTrigger(StateEventTrigger* pTrigger);
    // Fires every trigger waiting for the name, in order; each fires once and leaves the slot.
    void triggerStateEvents(const char* pszName);
    unsigned int getTriggerCount() const;
    cocos2d::CCArray* getTriggers() const { return m_pTriggers; }

private:
    cocos2d::CCArray* m_pTriggers;
};

// Tells, once, when the last detached triggered state has finished.
class StateTriggerMonitor
{
public:
    StateTriggerMonitor() = default;

    void addIStateTrigger(IStateTrigger* pTrigger);
    // The call runs when this removal empties the pending set.
    void removeIStateTrigger(IStateTrigger* pTrigger);
    void setCallBack(cocos2d::CCCallFunc* pCallBackFun);
    bool empty() const { return m_pending.empty(); }

private:
    cocos2d::CCCallFunc* m_pCallBack = NULL;
    std::set<IStateTrigger*> m_pending;
};

StateTriggerMonitor* getTriggerMonitor();

#endif
