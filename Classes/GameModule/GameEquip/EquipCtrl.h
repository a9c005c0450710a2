#ifndef GAMEMODULE_GAMEEQUIP_EQUIPCTRL_H
#define GAMEMODULE_GAMEEQUIP_EQUIPCTRL_H

#include "GameUI/CommonUI/FramePanel.h"

// The equipment enhancement window. Its four tabs come with the enhancement feature; until then it opens
// as an empty module window.
class EquipCtrl : public FramePanel
{
};

#endif
