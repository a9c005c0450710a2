#ifndef GAMEMODULE_GAMELIMITACTIVITY_VIEW_LIMITACTIVITY_H
#define GAMEMODULE_GAMELIMITACTIVITY_VIEW_LIMITACTIVITY_H

#include "GameUI/CommonUI/FramePanel.h"

// The time-limited dungeons. Their stages and open windows come with the dungeon feature; until then it
// opens as an empty module window.
class LimitActivity : public FramePanel
{
};

#endif
