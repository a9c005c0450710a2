/*
 * Loads the board's sprite frames before the base panel's own scene load runs, and gives the
 * module's name to callers.
 */
#include "GameModule/GameAchievement/View/AchievementSystem.h"

#include "Common/Common.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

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
