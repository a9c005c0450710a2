#ifndef GAMEMODULE_GAMEEQUIP_VIEW_EQUIPSYNTHESIS_H
#define GAMEMODULE_GAMEEQUIP_VIEW_EQUIPSYNTHESIS_H

#include "GameUI/CommonUI/FramePanel.h"

// The equipment synthesis window. Its recipes and forge come with the synthesis feature; until then it
// opens as an empty module window.
class EquipSynthesis : public FramePanel
{
};

#endif
