#ifndef CORESHARED_COCOS2DEX_UTILS_STAGETICK_H
#define CORESHARED_COCOS2DEX_UTILS_STAGETICK_H

#include "CCObject.h"

namespace cocos2d {
class CCNode;
}

// A repeating tick of a node that runs only while the node is on stage. The scheduler holds the target it
// calls, so a node left scheduled off stage would never be freed: a tick started off stage waits for the
// node to enter, and one running when the node leaves is due again when it comes back. The node calls
// `onExit` from its own exit and asks `takeDueOnEnter` in its own enter.
class StageTick
{
public:
    StageTick(cocos2d::CCNode* pNode, cocos2d::SEL_SCHEDULE selector, float fInterval);
    StageTick(const StageTick&) = delete;
    StageTick& operator=(const StageTick&) = delete;

    // Schedules the tick; a second start only restarts the interval.
    void start();
    void stop();
    bool isTicking() const { return m_bTicking; }

    void onExit();
    // True once after the node comes back to a tick it had running or asked for while away.
    bool takeDueOnEnter();

private:
    cocos2d::CCNode* m_pNode;
    cocos2d::SEL_SCHEDULE m_selector;
    float m_fInterval;
    bool m_bTicking = false;
    bool m_bDueOnEnter = false;
};

#endif
