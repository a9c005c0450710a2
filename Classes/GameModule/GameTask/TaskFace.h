#ifndef GAMEMODULE_GAMETASK_TASKFACE_H
#define GAMEMODULE_GAMETASK_TASKFACE_H

// What the other features use of this one: the task manager, its events and records, and the task board.
// They include this header only; the composition root reaches past it.

#include "GameModule/GameTask/TaskEvents.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameTask/TaskModel.h"
#include "GameModule/GameTask/View/Task.h"

#endif
