#ifndef GAMEMODULE_GAMERANKING_VIEW_RANKINGLISTPANEL_H
#define GAMEMODULE_GAMERANKING_VIEW_RANKINGLISTPANEL_H

#include "GameModule/GameRanking/View/RankingMainView.h"
#include "GameUI/CommonUI/SingleViewPanel.h"

// The rankings window: the frame, its title and the ranking board, which keeps the rows it shows until
// the scene unloads.
class RankingListPanel : public SingleViewPanel<RankingMainView>
{
public:
    RankingListPanel() : SingleViewPanel("RankingListTitle", "Arena/RankingList0") {}
};

#endif
