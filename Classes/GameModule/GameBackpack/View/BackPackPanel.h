#ifndef GAMEMODULE_GAMEBACKPACK_VIEW_BACKPACKPANEL_H
#define GAMEMODULE_GAMEBACKPACK_VIEW_BACKPACKPANEL_H

#include "GameUI/CommonUI/FramePanel.h"

// The backpack window. Its grid, tabs and hero sheet come with the backpack board; until then it opens
// as an empty module window.
class BackPackPanel : public FramePanel
{
};

#endif
