#ifndef GAMEMODULE_GAMEBATTELSPACE_BATTLESPACE_H
#define GAMEMODULE_GAMEBATTELSPACE_BATTLESPACE_H

#include "GameUI/CommonUI/FramePanel.h"

// The battle hub. Its entries come with the battle hub feature; until then it opens as an empty module
// window.
class Battlespace : public FramePanel
{
};

#endif
