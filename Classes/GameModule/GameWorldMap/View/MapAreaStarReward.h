#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_MAPAREASTARREWARD_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_MAPAREASTARREWARD_H

#include <vector>

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class CCWidgetBoxSwitch;
class MapStarRewardElementVo;
class MapStarRewardsVo;
class RewardsProgressBar;
class WorldMapRewardsBoard;

// The star bar of the area in view: the stars collected in its stages against its three chests. A chest
// is closed while the stars are below its count, available (a turning light behind it and a shake) once
// they reach it, and open once claimed. Tapping an available chest claims it; tapping any other chest
// shows a preview of its rewards.
class MapAreaStarReward : public CCWidgetLayer
{
public:
    static const int kChestCount = 3;

    enum ChestState
    {
        kChestHidden = 0,
        kChestClosed,
        kChestAvailable,
        kChestOpen,
    };

    MapAreaStarReward();
    ~MapAreaStarReward() override;

    static MapAreaStarReward* create() { return createKept(new MapAreaStarReward()); }
    // False when the layout lacks a widget: the bar then stays empty and ignores areas.
    bool init() override;
    void onExit() override;
    void onUIButton(cocos2d::ui::Button* pButton) override;

    // Shows the area of the element; null only resets the bar.
    void setDetial(MapStarRewardElementVo* pElement);
    // No chest rows, every chest closed without light or shake.
    void reset();

    int getStars() const { return m_nStars; }
    // The rows of the area's chests in table order, at most three.
    const std::vector<MapStarRewardsVo*>& getChestRows() const { return m_chestRows; }
    ChestState getChestState(int nIndex) const;
    cocos2d::ui::Widget* getProgressImage() const { return m_pProgressImg; }
    cocos2d::ui::Widget* getPanel() const { return m_pPanel; }
    cocos2d::ui::Widget* getHighlight(int nIndex) const { return m_pHighlights[nIndex]; }
    cocos2d::ui::Widget* getClosedChest(int nIndex) const { return m_pChests[nIndex]; }
    cocos2d::ui::Widget* getOpenChest(int nIndex) const { return m_pOpenChests[nIndex]; }
    RewardsProgressBar* getLabelBar() const { return m_pLabelBar; }
    WorldMapRewardsBoard* getRewardsBoard() const { return m_pRewardsBoard; }

private:
    bool findWidgets();
    void showStarProgress(int nStars);
    void showChestHighLight(int nIndex);
    void showChest(int nIndex);
    void hideChest(int nIndex);
    void claimChest(int nIndex);
    void previewChest(int nIndex);
    void stopChestActions();

    int m_nStars = 0;
    // Owned by the table registry.
    std::vector<MapStarRewardsVo*> m_chestRows;
    cocos2d::ui::Widget* m_pPanel = nullptr;
    cocos2d::ui::Widget* m_pProgressImg = nullptr;
    cocos2d::ui::Widget* m_pHighlights[kChestCount] = {};
    cocos2d::ui::Widget* m_pChests[kChestCount] = {};
    cocos2d::ui::Widget* m_pOpenChests[kChestCount] = {};
    CCWidgetBoxSwitch* m_pChestSwitches[kChestCount] = {};
    WorldMapRewardsBoard* m_pRewardsBoard = nullptr;
    RewardsProgressBar* m_pLabelBar = nullptr;
    bool m_bReady = false;
};

#endif
