#ifndef GAMEUI_COMPONENT_COMMONSECONDTIMER_H
#define GAMEUI_COMPONENT_COMMONSECONDTIMER_H

#include "cocos2d.h"

// Runs a number of ticks at a fixed interval on the director's scheduler, calling a per-tick action on
// each and a completion action once per run: right after the last tick, or on the frame after an early
// stop. A new run may begin before that frame: the stopped run's completion still runs, not the new
// run's. Main thread only.
class CommonSecondTimer : public cocos2d::CCObject
{
public:
    // Stopped, without actions.
    static CommonSecondTimer* create(int nCount, float fInterval);
    ~CommonSecondTimer() override;

    // Retain the new action, release the old one; null clears.
    void setSecondCallBack(cocos2d::CCCallFunc* pAction);
    void setCompletetCallBack(cocos2d::CCCallFunc* pAction);

    // Needs ticks left and a stopped timer (a paused one counts as running): both are asserted.
    void startTimer();
    // With ticks left, the completion runs on the next frame; the ticks are dropped.
    void stopTimer();
    // Stops the ticks but keeps the run: only resetTimer leads out of a pause.
    void pauseTimer();
    // Stops a running or paused timer first, then takes the new count and interval; stays stopped.
    void resetTimer(int nCount, float fInterval);
    bool isRunning() const { return m_bIsRunning; }
    int getCount() const { return m_count; }

    void update(float dt) override;
    void breakTimer(float dt);

private:
    CommonSecondTimer(int nCount, float fInterval);

    int m_count;
    float m_fInterval;
    cocos2d::CCCallFunc* m_pSecondCallBack = nullptr;
    cocos2d::CCCallFunc* m_pCompleteCallBack = nullptr;
    // Retained from an early stop until the next frame runs it.
    cocos2d::CCCallFunc* m_pBreakCallBack = nullptr;
    bool m_bIsRunning = false;
    bool m_bBreakPending = false;
};

#endif
