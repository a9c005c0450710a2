#ifndef GAMEMODULE_GAMEFRIEND_VIEW_FRIENDPANEL_H
#define GAMEMODULE_GAMEFRIEND_VIEW_FRIENDPANEL_H

#include "GameUI/CommonUI/FramePanel.h"

// The friends window. Its lists, requests and gifts come with the friends feature; until then it opens
// as an empty module window.
class FriendPanel : public FramePanel
{
};

#endif
