#ifndef GAMEMODULE_GAMEFIGHT_VIEW_FIGHTLAYER_H
#define GAMEMODULE_GAMEFIGHT_VIEW_FIGHTLAYER_H

#include "cocos2d.h"

// The battlefield, held as Singleton<FightLayer>. So far it carries the action lock: a count of running
// hit-point bar animations that the battle waits on before its next action.
class FightLayer : public cocos2d::CCNode
{
public:
    FightLayer();

    void lockAction();
    // Taking off a lock that nobody holds is the caller's bug (asserted).
    void unlockAction();
    bool emptyLock() const;
    int getLockCount() const { return m_lockCount; }

private:
    int m_lockCount = 0;
};

#endif
