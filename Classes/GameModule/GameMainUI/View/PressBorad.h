#ifndef GAMEMODULE_GAMEMAINUI_VIEW_PRESSBORAD_H
#define GAMEMODULE_GAMEMAINUI_VIEW_PRESSBORAD_H

#include "GameUI/CommonUI/FramePanel.h"

// The gold press. Its price, presses left and purchase come with the gold press; until then it opens as an
// empty module window.
class PressBorad : public FramePanel
{
};

#endif
