/*
 * Calls update targets and then timed selectors on a tick, coping with callbacks that schedule or
 * unschedule while the lists are being walked. Ordered vectors give the call order, and two maps
 * find a target's live entry. Removal goes in stages: an entry is marked and leaves its map at
 * once, collectGarbage frees timers and releases targets, and compactLists deletes the entry
 * structs before a later outermost tick or in the destructor. Timer and update entries retain
 * their target separately, so a target with both is retained twice.
 */
#include "CCScheduler.h"
#include "CCLogDetail.h"

#include <algorithm>

NS_CC_BEGIN

struct CCScheduler::Timer
{
    SEL_SCHEDULE selector;
    float interval;
    float elapsed;
    bool armed;
    bool useDelay;
    float delay;
    unsigned int repeat;
    unsigned int timesExecuted;
    bool runForever;
    bool removed;
    unsigned int bornInTick;  // the tick it was scheduled in, 0 between ticks
};

struct CCScheduler::TimerTarget
{
    // Retained for as long as the entry holds it. It becomes NULL on release, which tells
    // compactLists that the struct can be deleted.
    CCObject* target;
    bool paused;
    bool removed;
    std::vector<Timer*> timers;
};

struct CCScheduler::UpdateEntry
{
    CCObject* target;
    int priority;
    bool paused;
    bool removed;
};

namespace {

template <typename T>
void eraseValue(std::vector<T*>& list, T* value)
{
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

}  // namespace

CCScheduler::CCScheduler() : m_fTimeScale(1.0f), m_bUpdating(false), m_uTickSerial(0) {}

CCScheduler::~CCScheduler()
{
    // With the flag off, removals collect garbage at once. The lowest possible minimum lets
    // entries of system priority go too, and compactLists then deletes the structs whose targets
    // were released.
    m_bUpdating = false;
    unscheduleAllWithMinPriority(kCCPrioritySystem);
    collectGarbage();
    compactLists();
}

CCScheduler::TimerTarget* CCScheduler::findTimerTarget(const CCObject* pTarget)
{
    auto found = m_timersByTarget.find(pTarget);
    return found == m_timersByTarget.end() ? NULL : found->second;
}

CCScheduler::UpdateEntry* CCScheduler::findUpdateEntry(const CCObject* pTarget)
{
    auto found = m_updateByTarget.find(pTarget);
    return found == m_updateByTarget.end() ? NULL : found->second;
}

void CCScheduler::scheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget, float fInterval, bool bPaused)
{
    scheduleSelector(pfnSelector, pTarget, fInterval, kCCRepeatForever, 0.0f, bPaused);
}

// bPaused counts only when the target gets its first timer; a target that already has timers keeps
// its paused state. Rescheduling a known selector also leaves its delay, repeat count and elapsed
// time as they were.
void CCScheduler::scheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget, float fInterval,
                                   unsigned int repeat, float delay, bool bPaused)
{
    CCAssert(pfnSelector, "Argument selector must be non-NULL");
    CCAssert(pTarget, "Argument target must be non-NULL");
    if (!pfnSelector || !pTarget) return;

    TimerTarget* pElement = findTimerTarget(pTarget);
    if (!pElement) {
        pElement = new TimerTarget{pTarget, bPaused, false, {}};
        pTarget->retain();
        m_timerTargets.push_back(pElement);
        m_timersByTarget[pTarget] = pElement;
    }

    for (Timer* pTimer : pElement->timers) {
        if (pTimer->selector == pfnSelector) {
            CCLogDetail(
                "CCScheduler#scheduleSelector. Selector already scheduled. Updating interval from: %.4f to "
                "%.4f",
                pTimer->interval, fInterval);
            pTimer->interval = fInterval;
            return;
        }
    }

    // The serial is raised before a tick calls anything, so the first tick is 1 and 0 can mark a
    // timer scheduled between ticks, which the next tick may arm.
    Timer* pTimer = new Timer{pfnSelector,
                              fInterval,
                              0.0f,
                              false,
                              delay > 0.0f,
                              delay,
                              repeat,
                              0,
                              repeat == kCCRepeatForever,
                              false,
                              m_bUpdating ? m_uTickSerial : 0};
    pElement->timers.push_back(pTimer);
}

void CCScheduler::scheduleUpdateForTarget(CCObject* pTarget, int nPriority, bool bPaused)
{
    CCAssert(pTarget, "Argument target must be non-NULL");
    if (!pTarget || findUpdateEntry(pTarget)) return;

    UpdateEntry* pEntry = new UpdateEntry{pTarget, nPriority, bPaused, false};
    pTarget->retain();
    // upper_bound puts the new entry behind those of equal priority: adding 0 to -1, 0, 0, 5
    // inserts it just before the 5. A walk in progress uses its own copy of the list and is not
    // disturbed.
    auto position =
        std::upper_bound(m_updates.begin(), m_updates.end(), nPriority,
                         [](int priority, const UpdateEntry* e) { return priority < e->priority; });
    m_updates.insert(position, pEntry);
    m_updateByTarget[pTarget] = pEntry;
}

void CCScheduler::unscheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget)
{
    if (!pfnSelector || !pTarget) return;
    TimerTarget* pElement = findTimerTarget(pTarget);
    if (!pElement) return;
    for (Timer* pTimer : pElement->timers) {
        if (pTimer->selector == pfnSelector) {
            // Return straight after this, because removeTimer erases from the vector this loop is
            // iterating.
            removeTimer(pElement, pTimer);
            return;
        }
    }
}

void CCScheduler::unscheduleUpdateForTarget(const CCObject* pTarget)
{
    if (!pTarget) return;
    UpdateEntry* pEntry = findUpdateEntry(pTarget);
    if (pEntry) removeUpdateEntry(pEntry);
}

void CCScheduler::unscheduleAllForTarget(CCObject* pTarget)
{
    if (!pTarget) return;
    TimerTarget* pElement = findTimerTarget(pTarget);
    if (pElement) {
        // A copy, since removeTimer shrinks the original. Removing the last timer outside a tick
        // also drops that entry's retain, so afterwards the pointer serves just as a map key.
        const std::vector<Timer*> timers = pElement->timers;
        for (Timer* pTimer : timers) removeTimer(pElement, pTimer);
    }
    unscheduleUpdateForTarget(pTarget);
}

void CCScheduler::unscheduleAll()
{
    unscheduleAllWithMinPriority(kCCPriorityNonSystemMin);
}

// The minimum filters update entries; timers carry no priority and go whatever its value. Both
// lists are copied because releasing a target may run code that changes them.
void CCScheduler::unscheduleAllWithMinPriority(int nMinPriority)
{
    const std::vector<TimerTarget*> targets = m_timerTargets;
    for (TimerTarget* pElement : targets) {
        const std::vector<Timer*> timers = pElement->timers;
        for (Timer* pTimer : timers) removeTimer(pElement, pTimer);
    }
    const std::vector<UpdateEntry*> updates = m_updates;
    for (UpdateEntry* pEntry : updates) {
        if (!pEntry->removed && pEntry->priority >= nMinPriority) removeUpdateEntry(pEntry);
    }
}

bool CCScheduler::isScheduled(SEL_SCHEDULE pfnSelector, CCObject* pTarget)
{
    TimerTarget* pElement = findTimerTarget(pTarget);
    if (!pElement) return false;
    for (Timer* pTimer : pElement->timers) {
        if (pTimer->selector == pfnSelector) return true;
    }
    return false;
}

void CCScheduler::pauseTarget(CCObject* pTarget)
{
    if (TimerTarget* pElement = findTimerTarget(pTarget)) pElement->paused = true;
    if (UpdateEntry* pEntry = findUpdateEntry(pTarget)) pEntry->paused = true;
}

void CCScheduler::resumeTarget(CCObject* pTarget)
{
    if (TimerTarget* pElement = findTimerTarget(pTarget)) pElement->paused = false;
    if (UpdateEntry* pEntry = findUpdateEntry(pTarget)) pEntry->paused = false;
}

// The timer entry answers first and the update entry only when there are no timers. A target with
// neither counts as not paused.
bool CCScheduler::isTargetPaused(CCObject* pTarget)
{
    if (TimerTarget* pElement = findTimerTarget(pTarget)) return pElement->paused;
    if (UpdateEntry* pEntry = findUpdateEntry(pTarget)) return pEntry->paused;
    return false;
}

// Marks the timer so that a walk holding a copied list skips it, and leaves freeing to
// collectGarbage. When the last timer goes, the target leaves the map, so scheduling it again
// within the same tick builds a fresh entry with its own retain.
void CCScheduler::removeTimer(TimerTarget* pElement, Timer* pTimer)
{
    pTimer->removed = true;
    eraseValue(pElement->timers, pTimer);
    m_deadTimers.push_back(pTimer);
    if (pElement->timers.empty()) {
        // Stays in the list, skipped, until the next compaction.
        pElement->removed = true;
        m_timersByTarget.erase(pElement->target);
        m_deadTimerTargets.push_back(pElement);
    }
    if (!m_bUpdating) collectGarbage();
}

void CCScheduler::removeUpdateEntry(UpdateEntry* pEntry)
{
    pEntry->removed = true;
    m_updateByTarget.erase(pEntry->target);
    m_deadUpdates.push_back(pEntry);
    if (!m_bUpdating) collectGarbage();
}

void CCScheduler::collectGarbage()
{
    // Releasing a target may run destructors that unschedule more, so work on swapped-out lists until
    // nothing is left.
    while (!m_deadTimers.empty() || !m_deadTimerTargets.empty() || !m_deadUpdates.empty()) {
        std::vector<Timer*> timers;
        std::vector<TimerTarget*> targets;
        std::vector<UpdateEntry*> updates;
        timers.swap(m_deadTimers);
        targets.swap(m_deadTimerTargets);
        updates.swap(m_deadUpdates);
        // Timers can be deleted here, but the entry structs stay allocated: a caller such as
        // unscheduleAllWithMinPriority may still be walking a copy of the list that points to
        // them.
        for (Timer* pTimer : timers) delete pTimer;
        for (TimerTarget* pElement : targets) releaseTarget(pElement->target);
        for (UpdateEntry* pEntry : updates) releaseTarget(pEntry->target);
    }
}

void CCScheduler::releaseTarget(CCObject*& pTarget)
{
    // The field is cleared before the release, because the release may destroy the target and
    // re-enter the scheduler.
    CCObject* pReleased = pTarget;
    pTarget = NULL;
    pReleased->release();
}

// stable_partition keeps the survivors in call order and leaves the dropped pointers intact at the
// tail, where they can still be deleted; remove_if would not guarantee that.
void CCScheduler::compactLists()
{
    // Removed entries whose targets were released; a single pass keeps mass unscheduling linear.
    auto firstRemovedTarget =
        std::stable_partition(m_timerTargets.begin(), m_timerTargets.end(),
                              [](const TimerTarget* p) { return !p->removed || p->target; });
    for (auto it = firstRemovedTarget; it != m_timerTargets.end(); ++it) delete *it;
    m_timerTargets.erase(firstRemovedTarget, m_timerTargets.end());
    auto firstRemovedUpdate = std::stable_partition(
        m_updates.begin(), m_updates.end(), [](const UpdateEntry* p) { return !p->removed || p->target; });
    for (auto it = firstRemovedUpdate; it != m_updates.end(); ++it) delete *it;
    m_updates.erase(firstRemovedUpdate, m_updates.end());
}

// With interval 1.0 and ticks of 0.4, the first call arms, the next two reach 0.4 and 0.8, and the
// fourth fires with 1.2 and starts again from 0, dropping the excess. After a delay the excess is
// kept: delay 0.5 with ticks of 0.3 fires at 0.6 and carries 0.1 into the first interval.
void CCScheduler::runTimer(TimerTarget* pElement, Timer* pTimer, float dt)
{
    if (!pTimer->armed) {
        pTimer->armed = true;
        pTimer->elapsed = 0;
        return;
    }
    pTimer->elapsed += dt;
    const float elapsed = pTimer->elapsed;
    if (pTimer->useDelay) {
        if (elapsed < pTimer->delay) return;
        pTimer->elapsed -= pTimer->delay;
        pTimer->useDelay = false;
    } else {
        if (elapsed < pTimer->interval) return;
        pTimer->elapsed = 0;
    }
    ++pTimer->timesExecuted;
    (pElement->target->*pTimer->selector)(elapsed);
    // The callback may have unscheduled its own timer, which is still readable because freeing
    // waits for the end of the tick. With repeat 2 the count passes the limit at 3, so the timer
    // fires three times.
    if (!pTimer->removed && !pTimer->runForever && pTimer->timesExecuted > pTimer->repeat) {
        removeTimer(pElement, pTimer);
    }
}

void CCScheduler::update(float dt)
{
    if (!m_bUpdating) compactLists();
    // A callback may call update again on the same scheduler. Restoring the old flag leaves
    // garbage collection to the outermost call, so entries held by its copied lists stay valid.
    const bool bWasUpdating = m_bUpdating;
    m_bUpdating = true;
    const unsigned int uTick = ++m_uTickSerial;
    if (m_fTimeScale != 1.0f) dt *= m_fTimeScale;

    // Entries added by callbacks are missing from this copy and wait for the next tick; removed
    // ones are still in it, hence the check before the target is touched.
    const std::vector<UpdateEntry*> updates = m_updates;
    for (UpdateEntry* pEntry : updates) {
        if (!pEntry->removed && !pEntry->paused) pEntry->target->update(dt);
    }

    const std::vector<TimerTarget*> targets = m_timerTargets;
    for (TimerTarget* pElement : targets) {
        if (pElement->removed || pElement->paused) continue;
        const std::vector<Timer*> timers = pElement->timers;
        for (Timer* pTimer : timers) {
            // A timer scheduled by an update of this tick starts with the next one.
            if (!pTimer->removed && pTimer->bornInTick != uTick) runTimer(pElement, pTimer, dt);
        }
    }

    m_bUpdating = bWasUpdating;
    if (!m_bUpdating) collectGarbage();
}

NS_CC_END
