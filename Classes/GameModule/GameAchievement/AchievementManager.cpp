#include "GameModule/GameAchievement/AchievementManager.h"

#include "CoreNetwork/Protocol/PetProtocol.h"

void AchievementManager::reqSendGetPetAchievements()
{
    PetProtocol::SendGetPetAchievements().send([](const PetProtocol::PlayerPetAchievementsVO&) {
        Singleton<AchievementManager>::instance()->m_achievementEvents.notifyInterface(
            [](IGameAchievementsEvent* p) { p->onUpdatePetAchievementsList(); });
    });
}
