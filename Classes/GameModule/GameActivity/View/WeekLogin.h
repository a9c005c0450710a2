#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_WEEKLOGIN_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_WEEKLOGIN_H

#include "GameUI/CommonUI/FramePanel.h"

// The seven-day login. Its days and rewards come with the activity screens; until then it opens as an
// empty module window.
class WeekLogin : public FramePanel
{
};

#endif
