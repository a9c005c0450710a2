#ifndef GAMEMODULE_GAMEACHIEVEMENT_ACHIEVEMENTMANAGER_H
#define GAMEMODULE_GAMEACHIEVEMENT_ACHIEVEMENTMANAGER_H

#include "Common/CommonImp.h"

// The pet achievements module. Its achievements and rewards come with the team screens; for now no
// reward waits.
class AchievementManager : public IModule
{
public:
    std::string getModuleName() override { return "AchievementManager"; }

    // A gain, star or quality achievement reached and not rewarded.
    bool checkNewReward() const { return false; }
    // A complete hero combination not rewarded.
    bool checkNewConbination() const { return false; }
};

#endif
