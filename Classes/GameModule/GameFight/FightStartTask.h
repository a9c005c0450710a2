#ifndef GAMEMODULE_GAMEFIGHT_FIGHTSTARTTASK_H
#define GAMEMODULE_GAMEFIGHT_FIGHTSTARTTASK_H

#include "CoreShared/Cocos2dEx/BaseObjcet/CCTask.h"
#include "GameModule/GameFight/IPlayMode.h"

// The battle scene's load task: it hands the preparation to the play mode and stays pending until the
// mode has the battle ready (SceneFight::completeTask).
class FightStartTask : public CCTask, public IGameFight
{
public:
    void startTaskAction() override;
};

#endif
