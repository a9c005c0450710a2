#ifndef GAMEMODULE_GAMEACHIEVEMENT_ACHIEVEMENTSYSTEM_H
#define GAMEMODULE_GAMEACHIEVEMENT_ACHIEVEMENTSYSTEM_H

#include "GameUI/CommonUI/FramePanel.h"

// The pet achievement window. Its two tabs come with the achievement feature; until then it opens as an
// empty module window.
class AchievementSystem : public FramePanel
{
};

#endif
