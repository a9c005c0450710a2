#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_DAILYTASKBOARD_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_DAILYTASKBOARD_H

#include "GameUI/CommonUI/FramePanel.h"

// The daily tasks. Their list and rewards come with the daily-task screens; until then it opens as an empty
// module window.
class DailyTaskBoard : public FramePanel
{
};

#endif
