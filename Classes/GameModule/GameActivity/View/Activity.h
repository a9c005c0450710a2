#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_ACTIVITY_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_ACTIVITY_H

#include "GameUI/CommonUI/FramePanel.h"

// The activity centre. Its tabs and activities come with the activity screens; until then it opens as an
// empty module window.
class Activity : public FramePanel
{
};

#endif
