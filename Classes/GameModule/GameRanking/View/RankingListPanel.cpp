/*
 * Adds the ranking sheet's sprite frames to the shared cache, then runs the base panel's scene
 * load, and returns a fixed module name.
 */
#include "GameModule/GameRanking/View/RankingListPanel.h"

#include "Common/Common.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

void RankingListPanel::onSceneLoad()
{
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        (uiPath + "Arena/RankingList" + "0" + plistExtension).c_str());
    FramePanel::onSceneLoad();
}

const char* RankingListPanel::getModeuleName()
{
    return "RankingListTitle";
}
