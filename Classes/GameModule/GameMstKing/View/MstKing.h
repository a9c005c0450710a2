#ifndef GAMEMODULE_GAMEMSTKING_VIEW_MSTKING_H
#define GAMEMODULE_GAMEMSTKING_VIEW_MSTKING_H

#include "GameUI/CommonUI/FramePanel.h"

// The monster king's window. Its main view, skins and skills come with the king's screen; until then it
// opens as an empty module window.
class MstKing : public FramePanel
{
};

#endif
