#ifndef ENGINE_DIRECTOR_CCSCHEDULER_H
#define ENGINE_DIRECTOR_CCSCHEDULER_H

// Timers and per-tick updates. A tick scales dt, calls the update targets by priority (negative, 0,
// positive; equal priorities in scheduling order), then the timers target by target in scheduling order.
// Entries removed during a tick are not called afterwards in it; entries added during a tick start with
// the next one. A target is retained while it has any timer or update entry. A scheduler may itself be an
// update target of another, which drives it with its own scaled dt.

#include "CCObject.h"

#include <unordered_map>
#include <vector>

NS_CC_BEGIN

enum
{
    kCCPrioritySystem = INT_MIN,
    kCCPriorityNonSystemMin = kCCPrioritySystem + 1,
};

class CCScheduler : public CCObject
{
public:
    CCScheduler();
    ~CCScheduler();

    float getTimeScale() const { return m_fTimeScale; }
    void setTimeScale(float fTimeScale) { m_fTimeScale = fTimeScale; }

    virtual void update(float dt) override;

    // The first tick after scheduling only arms a timer; later ticks add dt and fire once elapsed reaches
    // the interval (or the delay first), passing the elapsed time. repeat n fires n + 1 times. Scheduling
    // a selector the target already has only changes its interval.
    void scheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget, float fInterval, unsigned int repeat,
                          float delay, bool bPaused);
    void scheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget, float fInterval, bool bPaused);
    void scheduleUpdateForTarget(CCObject* pTarget, int nPriority, bool bPaused);

    void unscheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget);
    void unscheduleUpdateForTarget(const CCObject* pTarget);
    void unscheduleAllForTarget(CCObject* pTarget);
    // Everything except entries of system priority (the action manager keeps stepping).
    void unscheduleAll();
    void unscheduleAllWithMinPriority(int nMinPriority);

    bool isScheduled(SEL_SCHEDULE pfnSelector, CCObject* pTarget);
    void pauseTarget(CCObject* pTarget);
    void resumeTarget(CCObject* pTarget);
    bool isTargetPaused(CCObject* pTarget);

private:
    struct Timer;
    struct TimerTarget;
    struct UpdateEntry;

    TimerTarget* findTimerTarget(const CCObject* pTarget);
    UpdateEntry* findUpdateEntry(const CCObject* pTarget);
    void runTimer(TimerTarget* pElement, Timer* pTimer, float dt);
    void removeTimer(TimerTarget* pElement, Timer* pTimer);
    void removeUpdateEntry(UpdateEntry* pEntry);
    // Releases the targets of removed entries and frees removed timers, once no tick walks them.
    void collectGarbage();
    void releaseTarget(CCObject*& pTarget);
    // Drops removed entries from the lists; only between ticks.
    void compactLists();

    float m_fTimeScale;
    bool m_bUpdating;
    unsigned int m_uTickSerial;
    std::vector<UpdateEntry*> m_updates;       // by priority, stable
    std::vector<TimerTarget*> m_timerTargets;  // in scheduling order
    std::unordered_map<const CCObject*, UpdateEntry*> m_updateByTarget;
    std::unordered_map<const CCObject*, TimerTarget*> m_timersByTarget;
    std::vector<UpdateEntry*> m_deadUpdates;
    std::vector<TimerTarget*> m_deadTimerTargets;
    std::vector<Timer*> m_deadTimers;
};

NS_CC_END

#endif
