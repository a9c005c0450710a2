#ifndef GAMEMODULE_GAMEACHIEVEMENT_VIEW_ACHIEVEMENTSYSTEM_H
#define GAMEMODULE_GAMEACHIEVEMENT_VIEW_ACHIEVEMENTSYSTEM_H

#include "GameModule/GameAchievement/View/AchievementBoard.h"
#include "GameUI/CommonUI/SingleViewPanel.h"

// The pet achievement window: the frame, its title and the achievement board.
class AchievementSystem : public SingleViewPanel<AchievementBoard>
{
public:
    AchievementSystem() : SingleViewPanel("TeamAchievement", "AchievementBoard/TeamAchievement0") {}
};

#endif
