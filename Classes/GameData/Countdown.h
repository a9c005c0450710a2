#ifndef GAMEDATA_COUNTDOWN_H
#define GAMEDATA_COUNTDOWN_H

#include <string>

#include "CCObject.h"

namespace cocos2d {
class CCCallFunc;
}

// Counts seconds down on the director's scheduler, once a second: the per-second action runs after each
// second taken off, the completion action one tick after the count reached 0. The scheduler keeps the
// countdown alive until it completes.
class Countdown : public cocos2d::CCObject
{
public:
    static Countdown* create(long lSeconds);
    ~Countdown() override;

    void update(float dt) override;
    virtual long getSecondsLeft() const { return m_lSecondsLeft; }
    virtual void setSecondsLeft(long lSeconds) { m_lSecondsLeft = lSeconds; }

    // Retained; null clears.
    void setSecondCallBack(cocos2d::CCCallFunc* pAction);
    void seCompletetCallBack(cocos2d::CCCallFunc* pAction);

    // "" below 1 second, else the seconds left in time style 0.
    std::string toDigitalTime();

private:
    explicit Countdown(long lSeconds);
    void stop();

    long m_lSecondsLeft;
    cocos2d::CCCallFunc* m_pSecondAction;
    cocos2d::CCCallFunc* m_pCompleteAction;
    bool m_bScheduled;
};

#endif
