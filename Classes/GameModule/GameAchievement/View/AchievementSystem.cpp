#include "GameModule/GameAchievement/View/AchievementSystem.h"

#include "Common/Common.h"

USING_NS_CC;

void AchievementSystem::onSceneLoad()
{
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        (uiPath + "AchievementBoard/TeamAchievement" + "0" + plistExtension).c_str());
    FramePanel::onSceneLoad();
}

const char* AchievementSystem::getModeuleName()
{
    return "TeamAchievement";
}
