#include "GameModule/GameRanking/View/RankingListPanel.h"

#include "Common/Common.h"

USING_NS_CC;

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
