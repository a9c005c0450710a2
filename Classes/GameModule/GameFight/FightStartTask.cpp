/*
 * Starting the load task passes straight on to the battle manager.
 */
#include "GameModule/GameFight/FightStartTask.h"

#include "Common/Singleton.h"
#include "GameModule/GameFight/FightManager.h"

void FightStartTask::startTaskAction()
{
    Singleton<FightManager>::instance()->startFightTask();
}
