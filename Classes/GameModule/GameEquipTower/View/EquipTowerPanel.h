#ifndef GAMEMODULE_GAMEEQUIPTOWER_VIEW_EQUIPTOWERPANEL_H
#define GAMEMODULE_GAMEEQUIPTOWER_VIEW_EQUIPTOWERPANEL_H

#include "GameUI/CommonUI/FramePanel.h"

// The equipment tower. Its floors and resets come with the tower feature; until then it opens as an empty
// module window.
class EquipTowerPanel : public FramePanel
{
};

#endif
