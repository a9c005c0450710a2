#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_MAP_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_MAP_H

#include "GameModule/GameLogin/UpgradeLevel.h"
#include "GameUI/CommonUI/FramePanel.h"

// The world-map window. Its maps, areas and stages come with the world-map feature; until then it opens
// as a module window around the world map that points the guide at its team toggle and button after a
// level-up.
class Map : public FramePanel, public IUpgredeAction
{
public:
    // The map inside the window hangs under the board for its life.
    Map();

    void onEnter() override;
    void onExit() override;
    void upgredeActionOver() override;
};

#endif
