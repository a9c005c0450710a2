#ifndef GAMEMODULE_GAMEEQUIPTOWER_VIEW_EQUIPTOWERFORMATALTERBOARD_H
#define GAMEMODULE_GAMEEQUIPTOWER_VIEW_EQUIPTOWERFORMATALTERBOARD_H

#include "GameModule/GameEquipTower/IGameEquipTowerEvent.h"
#include "GameModule/GameEquipTower/View/TowerSiteFormatComponent.h"
#include "GameUI/CommonUI/EditorHostPanel.h"

// The board on which the player prepares the fight against a floor: it hosts the tower's formation
// editor and, while open, starts the tower battle when the challenge is accepted.
class EquipTowerFormatAlterBoard : public EditorHostPanel<TowerSiteFormatComponent>, public IGameEquipTowerEvent
{
public:
    EquipTowerFormatAlterBoard();
    ~EquipTowerFormatAlterBoard() override;

    bool init() override;
    void initPanel() override;
    void initShowStyle() override;
    void onOpen() override;
    void onClose() override;
    const char* getModeuleName() override { return "EquipTowerTitle"; }

    void onEquipTowerChanllenge(int nResult) override;

private:
    cocos2d::ui::Widget* m_pBoxContentParent = nullptr;
    bool m_bListening = false;
};

#endif
