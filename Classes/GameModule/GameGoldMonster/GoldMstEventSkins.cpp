/*
 * Completes the load task as it starts and relays scheduler ticks to the manager.
 */
#include "GameModule/GameGoldMonster/GoldMstEventSkins.h"

#include "GameModule/GameGoldMonster/GoldMstManager.h"

void TaskGoldMstLoad::startTaskAction()
{
    // Qualified, because this class's own completeTask() does nothing.
    CCTask::completeTask();
}

void GoldMstMgrHelper::updateTime(float fDelta)
{
    m_pManager->updateLeftTime(fDelta);
}
