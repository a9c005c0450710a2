#ifndef GAMEMODULE_GAMERANKING_VIEW_RANKINGLISTPANEL_H
#define GAMEMODULE_GAMERANKING_VIEW_RANKINGLISTPANEL_H

#include "GameUI/CommonUI/FramePanel.h"

// The rankings window. Its four lists come with the ranking feature; until then it opens as an empty
// module window.
class RankingListPanel : public FramePanel
{
};

#endif
