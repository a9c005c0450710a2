#ifndef GAMEMODULE_GAMESHOP_VIEW_MALLSHOPPANEL_H
#define GAMEMODULE_GAMESHOP_VIEW_MALLSHOPPANEL_H

#include "GameUI/CommonUI/FramePanel.h"

// The shops window. Its shops and refreshes come with the shop feature; until then it opens as an empty
// module window.
class MallShopPanel : public FramePanel
{
};

#endif
