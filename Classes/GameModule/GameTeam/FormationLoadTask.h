#ifndef GAMEMODULE_GAMETEAM_FORMATIONLOADTASK_H
#define GAMEMODULE_GAMETEAM_FORMATIONLOADTASK_H

#include "CoreShared/Cocos2dEx/BaseObjcet/CCTask.h"

// The formation module's first-data task: asks for the formations and the player's current formation,
// and ends when the formations have arrived.
class TaskLoadFormation : public CCTask
{
public:
    void startTaskAction() override;
};

#endif
