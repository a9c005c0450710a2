#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_WORLDMAPREWARDAUTOSIZENODE_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_WORLDMAPREWARDAUTOSIZENODE_H

#include "GameUI/SharedViews/TowerRewardAutosizeNode.h"

class TipsBoardTitle;

// The frame of a chest's reward preview: the shared reward frame, titled with the chest's star count
// instead of a plain caption (the caption is kept but never shown).
class WorldMapRewardAutosizeNode : public TowerRewardAutosizeNode
{
public:
    WorldMapRewardAutosizeNode() = default;
    ~WorldMapRewardAutosizeNode() override;
    CREATE_FUNC(WorldMapRewardAutosizeNode);
    bool init() override;

    void createNodeBg() override;

    TipsBoardTitle* getTitle() const { return m_pTitle; }

private:
    TipsBoardTitle* m_pTitle = nullptr;
};

#endif
