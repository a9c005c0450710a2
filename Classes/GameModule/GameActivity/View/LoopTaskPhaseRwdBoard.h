#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_LOOPTASKPHASERWDBOARD_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_LOOPTASKPHASERWDBOARD_H

#include <string>
#include <vector>

#include "GameUI/SharedViews/TowerAllRwdBoardToday.h"
#include "SharedModule/GameReward/RewardVo.h"

// What a loop phase's box holds, shown before the phase is reached: the goods in rows of four under a
// title, in the tower's reward frame; a tap outside it closes it.
class LoopTaskPhaseRwdBoard : public TowerAllRwdBoardToday
{
public:
    CREATE_FUNC(LoopTaskPhaseRwdBoard);

    // Items and equipment get their icons; a reward of another kind keeps an empty place.
    virtual void setRwdList(std::vector<CRewardVo>& rewards);
    virtual void setRwdBoardTitle(std::string& strTitle);
};

#endif
