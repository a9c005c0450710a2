#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_MAP_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_MAP_H

#include "GameModule/GameLogin/UpgradeLevel.h"
#include "GameUI/CommonUI/FramePanel.h"

class ChallengeSiteBoard;
class WorldMap;

// The world-map window. Its maps, areas and stages come with the world-map feature; until then it opens
// as a module window around the world map that points the guide at its team toggle and button after a
// level-up.
class Map : public FramePanel, public IUpgredeAction
{
public:
    // The map inside the window hangs under the board for its life.
    Map();
    ~Map() override;

    void onEnter() override;
    void onExit() override;
    void upgredeActionOver() override;

    // The area name over the map; the stage boards hide it while they show.
    void setAreaNameVisible(bool bVisible) { m_bAreaNameVisible = bVisible; }
    bool isAreaNameVisible() const { return m_bAreaNameVisible; }
    // The mark of an evil monster woken on the map.
    void monsterTip(bool bShow) { m_bMonsterTip = bShow; }
    bool isMonsterTipShown() const { return m_bMonsterTip; }
    // Switches the shown stages to the kind of the stage; the stages come with the world-map feature.
    void changePosType(int nPositionId) { m_nShownPositionId = nPositionId; }
    int getShownPositionId() const { return m_nShownPositionId; }
    // The monster-king screen was opened: the hero figure takes the king's look when the map next shows.
    virtual bool getIsOpenMstKing() const { return m_bIsOpenMstKing; }
    virtual void setIsOpenMstKing(bool bOpen) { m_bIsOpenMstKing = bOpen; }
    // The area whose title shows over the map (the first value is unused).
    void setAreaName(int, int nAreaId) { m_nAreaId = nAreaId; }
    int getAreaId() const { return m_nAreaId; }
    // Opens the selected stage's challenge board over the map, whose view waits meanwhile.
    void openChallenge();
    WorldMap* getWorldMap() const { return m_pWorldMap; }
    ChallengeSiteBoard* getChallengeBoard() const { return m_pChallengeBoard; }
    // A stage to show when the map opens (an item source's stage); 0 for none.
    virtual long long getTargetStonePosId() const { return m_llTargetStonePosId; }
    virtual void setTargetStonePosId(long long llPositionId) { m_llTargetStonePosId = llPositionId; }
    // Whether the map was entered from its own button.
    virtual bool getMapEnterance() const { return m_bMapEnterance; }
    virtual void setMapEnterance(bool bEnterance) { m_bMapEnterance = bEnterance; }

private:
    bool m_bAreaNameVisible = true;
    bool m_bMonsterTip = false;
    int m_nShownPositionId = 0;
    bool m_bMapEnterance = true;
    bool m_bIsOpenMstKing = false;
    int m_nAreaId = 0;
    long long m_llTargetStonePosId = 0;
    WorldMap* m_pWorldMap = nullptr;
    ChallengeSiteBoard* m_pChallengeBoard = nullptr;
};

#endif
