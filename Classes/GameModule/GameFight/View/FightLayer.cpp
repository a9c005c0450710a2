#include "GameModule/GameFight/View/FightLayer.h"

FightLayer::FightLayer()
{
    init();
}

void FightLayer::lockAction()
{
    ++m_lockCount;
}

void FightLayer::unlockAction()
{
    CCAssert(m_lockCount - 1 > -1, "m_lockCount > -1");
    if (m_lockCount > 0) --m_lockCount;
}

bool FightLayer::emptyLock() const
{
    CCAssert(m_lockCount > -1, "m_lockCount > -1");
    return m_lockCount == 0;
}
