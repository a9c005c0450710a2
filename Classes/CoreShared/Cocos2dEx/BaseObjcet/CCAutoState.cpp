/*
 * Runs pieces of presentation as reference-counted nodes that can be nested in parallel or serial
 * containers. Starting a state stores its completion call, records it as running and begins its
 * work; stateComplete then runs that call, which in a container leads to runCallBack, where the
 * child is removed and the container goes on or completes itself. Process-wide sets of live and
 * running states serve the dumps and the global stop. Event triggers start their wrapped state
 * outside this chain, and one shared monitor reports when the last of those has ended.
 */
#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"
#include "CCLogDetail.h"

#include <cxxabi.h>

#include <cstdarg>
#include <cstdlib>
#include <typeinfo>

#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

using cocos2d::CCCallFunc;
using cocos2d::CCCallFuncN;
using cocos2d::CCNode;
using cocos2d::CCObject;

namespace {

// Never freed: states may still be destroyed while the process shuts down.
std::set<CCAutoState*>& liveStates()
{
    static std::set<CCAutoState*>* s_pLive = new std::set<CCAutoState*>();
    return *s_pLive;
}

// Holds plain pointers without a reference, so an entry must go before its state is destroyed.
std::set<CCAutoState*>& runningStates()
{
    static std::set<CCAutoState*>* s_pRunning = new std::set<CCAutoState*>();
    return *s_pRunning;
}

int s_nLiveCount = 0;
IAutoStateWatcher* s_pWatcher = NULL;

// typeid on the dereferenced pointer gives the most derived class. If demangling fails, the
// mangled name is used; the buffer is copied into the string before it is freed.
std::string dynamicClassName(const CCAutoState* pState)
{
    const char* pszMangled = typeid(*pState).name();
    int nStatus = 0;
    char* pszName = abi::__cxa_demangle(pszMangled, NULL, NULL, &nStatus);
    std::string name = nStatus == 0 && pszName ? pszName : pszMangled;
    free(pszName);
    return name;
}

}  // namespace

CCAutoState::CCAutoState()
    : m_pCompleteCallBack(NULL), m_pEventSlot(new StateEventSlot()), m_bStoped(false), m_nStartNumber(0)
{
    ++s_nLiveCount;
    cocos2d::CCLogDetail("CCAutoState remain: %d", s_nLiveCount);
    liveStates().insert(this);
}

CCAutoState::~CCAutoState()
{
    // Still set only if the state never completed, since stateComplete drops it.
    CC_SAFE_RELEASE(m_pCompleteCallBack);
    m_pEventSlot->release();
    --s_nLiveCount;
    cocos2d::CCLogDetail("CCAutoState remain: %d", s_nLiveCount);
    liveStates().erase(this);
    // A state dropped while running must not leave a dangling entry behind.
    runningStates().erase(this);
}

void CCAutoState::startState(CCCallFunc* pCallBack)
{
    // Stored before the start, because a state may complete inside startStateAction and would
    // otherwise have nobody to tell.
    if (pCallBack) setCallBack(pCallBack);
    startStateAction();
}

void CCAutoState::setCallBack(CCCallFunc* pCallBack)
{
    CCAssert(!m_pCompleteCallBack, "don't set this pointer more once!");
    // Where CCAssert is compiled out, a second call is ignored and the first one stays.
    if (m_pCompleteCallBack || !pCallBack) return;
    m_pCompleteCallBack = pCallBack;
    m_pCompleteCallBack->retain();
}

void CCAutoState::stopState()
{
    // Removes the pending sequence first, so its closing _runCallBack cannot complete the state a
    // second time.
    stopAllActions();
    stateComplete();
}

const char* CCAutoState::getStateName()
{
    return "unknown state";
}

void CCAutoState::_runCallBack(CCNode* pNode)
{
    runCallBack(dynamic_cast<CCAutoState*>(pNode));
}

void CCAutoState::runCallBack(CCAutoState* pState)
{
    CC_UNUSED_PARAM(pState);
    stateComplete();
}

void CCAutoState::startStateAction()
{
    runningStates().insert(this);
    m_nStartNumber = static_cast<int>(runningStates().size());
    if (s_pWatcher) s_pWatcher->onStateStarted(this);
}

void CCAutoState::bindCallBackAndRunAction(cocos2d::CCFiniteTimeAction* pAction)
{
    // _runCallBack is virtual, so the base selector still reaches the override of a subclass.
    runAction(cocos2d::CCSequence::create(
        pAction, CCCallFuncN::create(this, callfuncN_selector(CCAutoState::_runCallBack)), NULL));
}

void CCAutoState::stateComplete()
{
    // The completion call usually lets a container drop this state; it finishes here first.
    retain();
    if (s_pWatcher) s_pWatcher->onStateCompleted(this);
    if (m_pCompleteCallBack) {
        // The member is cleared before the call runs, so completing again from inside it cannot
        // report twice.
        CCCallFunc* pCallBack = m_pCompleteCallBack;
        m_pCompleteCallBack = NULL;
        // A CCCallFuncN hands its target to the receiver, which is how a container learns which
        // child has ended.
        pCallBack->setTarget(this);
        pCallBack->execute();
        pCallBack->release();
    }
    // Comes after the completion call, so a state started by that call still counts this one. With
    // nothing else running, a serial container gets start number 1, its first child 2, and the
    // second child, started from the first one's completion, 3.
    removefrom();
    release();
}

void CCAutoState::removefrom()
{
    runningStates().erase(this);
    m_nStartNumber = 0;
}

void CCAutoState::dumpAutoState()
{
    const std::set<CCAutoState*> running = runningStates();
    for (CCAutoState* pState : running) {
        cocos2d::CCLogDetail("-- State Map:%d -- %s", pState->getStartNumber(), pState->getStateName());
    }
}

void CCAutoState::dumpNoFreeAutoState()
{
    cocos2d::CCLogDetail("------------------------------------");
    for (CCAutoState* pState : liveStates()) {
        cocos2d::CCLogDetail("-- State Map:%d -- %s", pState->getStartNumber(), dynamicClassName(pState).c_str());
    }
}

void CCAutoState::stopRunningAutoState()
{
    // Works on a copy, because stopping a state changes the running set.
    const std::vector<CCAutoState*> running(runningStates().begin(), runningStates().end());
    for (CCAutoState* pState : running) {
        pState->retain();
        // Every state is flagged before the first is stopped. With A running and B and C queued in
        // a serial container, stopping A makes the container see its own flag and complete, so B
        // and C never start. The references taken here keep states alive that an earlier stop in
        // the second loop would free.
        pState->m_bStoped = true;
    }
    for (CCAutoState* pState : running) {
        pState->stopState();
        pState->release();
    }
}

int CCAutoState::getLiveCount()
{
    return s_nLiveCount;
}

void CCAutoState::setStateWatcher(IAutoStateWatcher* pWatcher)
{
    // The watcher is not owned; it must be reset to NULL before it is destroyed.
    s_pWatcher = pWatcher;
}

size_t CCAutoState::getRunningCount()
{
    return runningStates().size();
}

CCParallelState::CCParallelState() : m_pAutoEffectNodes(new cocos2d::CCArray())
{
    m_pAutoEffectNodes->init();
}

CCParallelState::~CCParallelState()
{
    m_pAutoEffectNodes->release();
}

CCParallelState* CCParallelState::create()
{
    return createKept(new CCParallelState());
}

CCParallelState* CCParallelState::create(CCAutoState* pFirst, ...)
{
    CCParallelState* pState = create();
    va_list args;
    va_start(args, pFirst);
    for (CCAutoState* pChild = pFirst; pChild; pChild = va_arg(args, CCAutoState*)) {
        pState->addChildState(pChild);
    }
    va_end(args);
    return pState;
}

void CCParallelState::addChildState(CCAutoState* pState)
{
    CCAssert(m_pAutoEffectNodes, "m_pAutoEffectNodes");
    CCAssert(pState, "pState");
    if (!pState) return;
    m_pAutoEffectNodes->addObject(pState);
}

bool CCParallelState::empty() const
{
    return m_pAutoEffectNodes->count() == 0;
}

// Does nothing, because running children are in the running set themselves and their own stops end
// this container through runCallBack.
void CCParallelState::stopState() {}

const char* CCParallelState::getStateName()
{
    return "CCParallelState";
}

void CCParallelState::_runCallBack(CCNode* pNode)
{
    runCallBack(dynamic_cast<CCAutoState*>(pNode));
}

void CCParallelState::startStateAction()
{
    CCAutoState::startStateAction();
    // Keeps the container alive until its last child reports; runCallBack gives this reference
    // back, or the empty branch below does.
    retain();
    if (empty()) {
        stateComplete();
        release();
        return;
    }
    // Children that complete during their own start leave the array at once, hence the snapshot.
    m_startSnapshot.clear();
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pAutoEffectNodes, pObject)
    {
        m_startSnapshot.push_back(static_cast<CCAutoState*>(pObject));
    }
    // Alive through the loop, even if the last child completes inside it.
    retain();
    // The size is read again each round because runCallBack may clear the snapshot meanwhile. If A
    // and B both complete at once, A's entry becomes NULL, B's end empties the array and clears
    // the snapshot, and the loop stops at size 0.
    for (size_t i = 0; i < m_startSnapshot.size(); ++i) {
        CCAutoState* pChild = m_startSnapshot[i];
        if (pChild)
            pChild->startState(CCCallFuncN::create(this, callfuncN_selector(CCAutoState::_runCallBack)));
    }
    release();
}

void CCParallelState::runCallBack(CCAutoState* pState)
{
    for (CCAutoState*& pEntry : m_startSnapshot) {
        // Removing the child below may free it, so the start loop must no longer find its pointer.
        if (pEntry == pState) pEntry = NULL;
    }
    if (pState) m_pAutoEffectNodes->removeObject(pState);
    if (!empty()) return;
    m_startSnapshot.clear();
    stateComplete();
    // Matches the retain in startStateAction and may destroy this object, so nothing may follow
    // it.
    release();
}

CCSerialState::CCSerialState()
{
    m_children.init();
}

CCSerialState::~CCSerialState() {}

CCSerialState* CCSerialState::create()
{
    return createKept(new CCSerialState());
}

void CCSerialState::addChildState(CCAutoState* pState)
{
    CCAssert(pState, "pState");
    if (pState) m_children.addObject(pState);
}

void CCSerialState::addChildStateToFront(CCAutoState* pState)
{
    CCAssert(pState, "pState");
    // Removal goes by pointer, not by index, so this also works during a run: with A running in
    // [A, B], adding X gives [X, A, B], and after A ends X starts before B.
    if (pState) m_children.insertObject(pState, 0);
}

// Does nothing, because the running child is stopped on its own and its completion brings
// runCallBack, which checks m_bStoped.
void CCSerialState::stopState() {}

const char* CCSerialState::getStateName()
{
    return "CCSerialState";
}

void CCSerialState::_runCallBack(CCNode* pNode)
{
    runCallBack(dynamic_cast<CCAutoState*>(pNode));
}

// Needs a non-empty queue. The child stays in the array, which holds a reference to it, until it
// reports its end.
void CCSerialState::startFrontChild()
{
    CCAutoState* pFront = static_cast<CCAutoState*>(m_children.objectAtIndex(0));
    pFront->startState(CCCallFuncN::create(this, callfuncN_selector(CCAutoState::_runCallBack)));
}

void CCSerialState::startStateAction()
{
    CCAutoState::startStateAction();
    // Released in runCallBack when the queue ends; the empty case goes through there too, so the
    // count stays balanced.
    retain();
    if (m_children.count() > 0) {
        startFrontChild();
    } else {
        CCLOG("CCSerialState is Empty to play!");
        runCallBack(NULL);
    }
}

void CCSerialState::runCallBack(CCAutoState* pState)
{
    if (pState) m_children.removeObject(pState);
    if (m_children.count() == 0 || m_bStoped) {
        stateComplete();
        release();
        return;
    }
    // A child that completes at once calls back into runCallBack from here, so a row of such
    // children nests on the stack.
    startFrontChild();
}

IStateTrigger::IStateTrigger(CCAutoState* pState) : m_pState(pState)
{
    CC_SAFE_RETAIN(m_pState);
}

IStateTrigger::~IStateTrigger()
{
    CC_SAFE_RELEASE(m_pState);
}

void IStateTrigger::startState(CCCallFunc* pCallBack)
{
    CCAutoState::startState(pCallBack);
}

void IStateTrigger::startStateAction()
{
    CCAutoState::startStateAction();
    retain();
    // The wrapped state runs once; a trigger started again only completes.
    CCAutoState* pState = m_pState;
    // The member's reference passes to the local pointer and is released after the start.
    m_pState = NULL;
    if (pState) {
        // Registered before the start, since the state may end inside startState and the monitor
        // ignores a removal it has no entry for.
        getTriggerMonitor()->addIStateTrigger(this);
        pState->startState(CCCallFuncN::create(this, callfuncN_selector(IStateTrigger::_triggerCallBack)));
        pState->release();
    }
    // Does not wait for the wrapped state, which may still be running.
    stateComplete();
    release();
}

void IStateTrigger::_triggerCallBack(CCNode* pNode)
{
    CC_UNUSED_PARAM(pNode);
    getTriggerMonitor()->removeIStateTrigger(this);
}

StateEventTrigger::StateEventTrigger(const std::string& eventName, CCAutoState* pState)
    : IStateTrigger(pState), m_strEventName(eventName)
{
}

StateEventTrigger* StateEventTrigger::create(std::string eventName, CCAutoState* pState)
{
    StateEventTrigger* pTrigger = new StateEventTrigger(eventName, pState);
    pTrigger->init();
    pTrigger->autorelease();
    return pTrigger;
}

bool StateEventTrigger::eventTrigger(std::string name)
{
    if (name != m_strEventName) return false;
    startState(NULL);
    return true;
}

StateEventSlot::StateEventSlot() : m_pTriggers(new cocos2d::CCArray())
{
    m_pTriggers->init();
}

StateEventSlot::~StateEventSlot()
{
    m_pTriggers->release();
}

// Returns an autoreleased slot that the caller must retain to keep, unlike the slot a state
// creates with new and owns.
StateEventSlot* StateEventSlot::create()
{
    StateEventSlot* pSlot = new StateEventSlot();
    pSlot->autorelease();
    return pSlot;
}

void StateEventSlot::addStateEventTrigger(StateEventTrigger* pTrigger)
{
    if (pTrigger) m_pTriggers->addObject(pTrigger);
}

unsigned int StateEventSlot::getTriggerCount() const
{
    return m_pTriggers->count();
}

void StateEventSlot::triggerStateEvents(const char* pszName)
{
    if (!pszName) return;
    // A fired state may add triggers here or end the state that owns this slot.
    retain();
    // Iterating over a copy means triggers added by a fired state wait for a later event.
    cocos2d::CCArray* pWaiting = cocos2d::CCArray::createWithArray(m_pTriggers);
    std::vector<StateEventTrigger*> fired;
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(pWaiting, pObject)
    {
        StateEventTrigger* pTrigger = static_cast<StateEventTrigger*>(pObject);
        if (pTrigger->eventTrigger(pszName)) fired.push_back(pTrigger);
    }
    // Removed only after the loop: with triggers for "hit", "end" and "hit", the event "hit" fires
    // the first and third and leaves the second.
    for (StateEventTrigger* pTrigger : fired) m_pTriggers->removeObject(pTrigger);
    release();
}

void StateTriggerMonitor::addIStateTrigger(IStateTrigger* pTrigger)
{
    m_pending.insert(pTrigger);
}

void StateTriggerMonitor::removeIStateTrigger(IStateTrigger* pTrigger)
{
    // An unknown or already removed trigger never runs the call. With a and b pending, removing a
    // returns here and removing b goes on.
    if (!m_pending.erase(pTrigger) || !m_pending.empty() || !m_pCallBack) return;
    CCCallFunc* pCallBack = m_pCallBack;
    // Cleared before the call runs, so the call can set a new one for the next round.
    m_pCallBack = NULL;
    pCallBack->execute();
    pCallBack->release();
}

// Replaces and releases an earlier call. With nothing pending it does not run now, but waits for a
// later removal that empties the set.
void StateTriggerMonitor::setCallBack(CCCallFunc* pCallBackFun)
{
    CC_SAFE_RELEASE_NULL(m_pCallBack);
    CCAssert(pCallBackFun, "pCallBackFun");
    if (!pCallBackFun) return;
    m_pCallBack = pCallBackFun;
    m_pCallBack->retain();
}

// All triggers share this one monitor, which is created on first use and never deleted.
StateTriggerMonitor* getTriggerMonitor()
{
    static StateTriggerMonitor* s_pMonitor = new StateTriggerMonitor();
    return s_pMonitor;
}
