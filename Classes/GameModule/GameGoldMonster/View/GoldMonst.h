#ifndef GAMEMODULE_GAMEGOLDMONSTER_VIEW_GOLDMONST_H
#define GAMEMODULE_GAMEGOLDMONSTER_VIEW_GOLDMONST_H

#include "GameUI/CommonUI/FramePanel.h"

// The gold-monster tower. Its monster lists and fights come with the tower feature; until then it opens
// as an empty module window.
class GoldMonst : public FramePanel
{
};

#endif
