#ifndef GAMEMODULE_GAMEEQUIPTOWER_VIEW_EQUIPTOWERFORMATALTERBOARD_H
#define GAMEMODULE_GAMEEQUIPTOWER_VIEW_EQUIPTOWERFORMATALTERBOARD_H

#include "GameModule/GameEquipTower/IGameEquipTowerEvent.h"
#include "GameUI/CommonUI/TipPanel.h"

class CCAutoUILayer;
class TowerSiteFormatComponent;

// The board on which the player prepares the fight against a floor: it hosts the tower's formation
// editor and, while open, starts the tower battle when the challenge is accepted.
class EquipTowerFormatAlterBoard : public TipPanel, public IGameEquipTowerEvent
{
public:
    EquipTowerFormatAlterBoard();
    ~EquipTowerFormatAlterBoard() override;

    bool init() override;
    void initPanel() override;
    void initShowStyle() override;
    void onOpen() override;
    void onClose() override;
    void doEnable() override;
    void doDisable() override;
    const char* getModeuleName() override { return "EquipTowerTitle"; }

    void onEquipTowerChanllenge(int nResult) override;

    TowerSiteFormatComponent* getEditor() const { return m_pEditor; }

private:
    CCAutoUILayer* m_pLayer = nullptr;
    cocos2d::ui::Widget* m_pBoxContentParent = nullptr;
    TowerSiteFormatComponent* m_pEditor = nullptr;
    bool m_bListening = false;
};

#endif
