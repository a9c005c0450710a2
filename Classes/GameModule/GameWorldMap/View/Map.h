#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_MAP_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_MAP_H

#include "GameUI/CommonUI/FramePanel.h"

// The world-map window. Its maps, areas and stages come with the world-map feature; until then it opens
// as an empty module window.
class Map : public FramePanel
{
};

#endif
