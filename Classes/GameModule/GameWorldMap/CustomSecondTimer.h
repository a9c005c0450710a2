#ifndef GAMEMODULE_GAMEWORLDMAP_CUSTOMSECONDTIMER_H
#define GAMEMODULE_GAMEWORLDMAP_CUSTOMSECONDTIMER_H

#include "CCObject.h"

namespace cocos2d {
class CCCallFunc;
}

// A countdown on the director's scheduler: each tick takes one off the count and runs the tick action;
// once the count is down to 0 the completion action runs and the timer stops.
class CustomSecondTimer : public cocos2d::CCObject
{
public:
    // Autoreleased and not running.
    static CustomSecondTimer* create(int nCount, float fInterval);
    ~CustomSecondTimer() override;

    // The actions are retained; null clears one.
    void setSecondCallBack(cocos2d::CCCallFunc* pAction);
    void seCompletetCallBack(cocos2d::CCCallFunc* pAction);
    // Needs a count above 0 and a timer that is not running; otherwise logged and nothing happens.
    void startTimer();
    // Count 0, not running.
    void stopTimer();
    // Stops a running timer and sets count and interval.
    void resetTimer(int nCount, float fInterval);
    bool isRunning() const { return m_bRunning; }
    int getCount() const { return m_nCount; }
    float getInterval() const { return m_fInterval; }
    // One tick of the scheduler.
    void update(float fDelta) override;

private:
    CustomSecondTimer(int nCount, float fInterval);

    int m_nCount;
    float m_fInterval;
    bool m_bRunning = false;
    cocos2d::CCCallFunc* m_pSecondAction = nullptr;
    cocos2d::CCCallFunc* m_pCompleteAction = nullptr;
};

#endif
