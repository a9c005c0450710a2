#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_WORLDMAP_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_WORLDMAP_H

#include "GameModule/GameWorldMap/GameWorldMapEvent.h"
#include "cocos2d.h"

// The map of areas and stages inside the world-map window. Its maps and stages come with the world-map
// feature; for now it listens to the map module while it is in the scene and starts the stage battle
// whose challenge the server accepted.
class WorldMap : public cocos2d::CCNode, public IGameWorldMapEvent
{
public:
    static WorldMap* create();

    void onEnter() override;
    void onExit() override;
    void onChallenge(int nResult) override;
};

#endif
