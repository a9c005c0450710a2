#ifndef GAMEMODULE_GAMEACHIEVEMENT_ACHIEVEMENTFACE_H
#define GAMEMODULE_GAMEACHIEVEMENT_ACHIEVEMENTFACE_H

// What the other features use of this one: the pet-achievement manager, its records and the achievement
// board. They include this header only; the composition root reaches past it.

#include "GameModule/GameAchievement/AchievementManager.h"
#include "GameModule/GameAchievement/AchievementModel.h"
#include "GameModule/GameAchievement/View/AchievementSystem.h"

#endif
