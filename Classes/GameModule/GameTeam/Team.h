#ifndef GAMEMODULE_GAMETEAM_TEAM_H
#define GAMEMODULE_GAMETEAM_TEAM_H

#include "GameUI/CommonUI/FramePanel.h"

// The team window. Its hero list and hero detail come with the team screens; until then it opens as an
// empty module window.
class Team : public FramePanel
{
};

#endif
