#ifndef GAMEMODULE_GAMEACHIEVEMENT_ACHIEVEMENTMANAGER_H
#define GAMEMODULE_GAMEACHIEVEMENT_ACHIEVEMENTMANAGER_H

#include "Common/CommonImp.h"
#include "Common/Notify.h"

// What the screens hear of the pet achievements.
class IGameAchievementsEvent
{
public:
    // The pet achievements arrived.
    virtual void onUpdatePetAchievementsList() {}

protected:
    ~IGameAchievementsEvent() = default;
};

// The pet achievements module. Its achievements and rewards come with the team screens; for now it asks
// for them, tells its listeners when they arrive and knows of no reward that waits.
class AchievementManager : public IModule
{
public:
    std::string getModuleName() override { return "AchievementManager"; }

    // A gain, star or quality achievement reached and not rewarded.
    bool checkNewReward() const { return false; }
    // A complete hero combination not rewarded.
    bool checkNewConbination() const { return false; }
    void reqSendGetPetAchievements();

    NotifyContainer<IGameAchievementsEvent> m_achievementEvents;
};

#endif
