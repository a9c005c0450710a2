/*
 * Turns a list of rewards into one icon each, in the list's order, and hands them to the inherited
 * frame, as it does the title; nothing of the list is kept here.
 */
#include "GameModule/GameActivity/View/LoopTaskPhaseRwdBoard.h"

#include "GameUI/SharedViews/TowerAllRwdBoardToday.h"
#include "GameUI/SharedViews/TowerRewardAutosizeNode.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

void LoopTaskPhaseRwdBoard::setRwdList(std::vector<CRewardVo>& rewards)
{
    std::vector<CCNode*> icons;
    for (const CRewardVo& reward : rewards)
        icons.push_back(goodsIcon(reward.getKind(), reward.getBaseId(), reward.getExtra(), reward.getCount()));
    showRewardIcons(icons);
}

void LoopTaskPhaseRwdBoard::setRwdBoardTitle(std::string& strTitle)
{
    getRewardNode()->setTitleStr(strTitle);
}
