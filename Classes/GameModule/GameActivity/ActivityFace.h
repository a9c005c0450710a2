#ifndef GAMEMODULE_GAMEACTIVITY_ACTIVITYFACE_H
#define GAMEMODULE_GAMEACTIVITY_ACTIVITYFACE_H

// What the other features use of this one: the activity centre, the daily-task board and the seven-day
// login board. They include this header only; the composition root reaches past it.

#include "GameModule/GameActivity/View/Activity.h"
#include "GameModule/GameActivity/View/DailyTaskBoard.h"
#include "GameModule/GameActivity/View/WeekLogin.h"

#endif
