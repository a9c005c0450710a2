#ifndef GAMEMODULE_GAMETEAM_VIEW_UPGRADESTARNORMAL_H
#define GAMEMODULE_GAMETEAM_VIEW_UPGRADESTARNORMAL_H

#include "GameModule/GameTeam/View/UpgradeStarMax.h"

// The star-rise board of the monster king below its top star; its cost and rise come with the team
// screens.
class UpgradeStarNormal : public UpgradeStarMax
{
public:
    CREATE_FUNC(UpgradeStarNormal);
};

#endif
