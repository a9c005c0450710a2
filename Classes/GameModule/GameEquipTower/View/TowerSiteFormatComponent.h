#ifndef GAMEMODULE_GAMEEQUIPTOWER_VIEW_TOWERSITEFORMATCOMPONENT_H
#define GAMEMODULE_GAMEEQUIPTOWER_VIEW_TOWERSITEFORMATCOMPONENT_H

#include "GameModule/GameWorldMap/CustomSecondTimer.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameUI/SharedViews/Formation/FormatVsCompArena.h"
#include "GameUI/SharedViews/Formation/FormatHeadListHelperMgr.h"
#include "GameUI/SharedViews/Formation/FormatPetListComp.h"

class TowerFormatSelfArea;

// The editor before a tower fight: the floor's enemies and the player's tower formation, both with the
// hit points they keep, five units at most, the hero list in the tower's order and the fight button that
// sends the challenge with the whole formation. Edits stay with the tower module until the challenge;
// the editor's refreshes come at most one at once and one more 0.5 s later, however many changes ask.
class TowerSiteFormatComponent : public FormatVsCompArena
{
public:
    static const float kRefreshPause;

    TowerSiteFormatComponent();
    CREATE_FUNC(TowerSiteFormatComponent);

    bool init() override;
    std::string getLayoutFile() const override { return "EquipTower/EquipTowerFormatAlter"; }
    void initButtonEvents(CCWidgetLayer* pLayer) override;
    void onUIButton(cocos2d::ui::Button* pButton) override;
    // Not the arena's listeners: the tower's editor hears the formation, role, worn equipment and roster.
    void onEnter() override;
    void onExit() override;

    void onUpdateFormationMainView() override;
    void onUpdatePositionView() override;
    void onUpdateFormationError() override;
    void delayTimeCallback() override;
    void onGoodsUpdate(GridBackpack* pPackage) override;
    void onGameGuideOnEnter() override {}

    void updateSiteFormatComp() override;
    void updateMyPower() override;
    virtual void updateEnemyPower();
    void onTouchMoveHandleUnloadFormat() override;
    // Nothing while a refresh runs, nothing for the role.
    void handleUnloadFormat(long long llTargetId, int nType) override;
    void onBtnFightClick() override;
    void initFormatSelfArea() override;
    void initFormatEnemyArea() override;

    virtual void setFormatUpdating(bool bUpdating) { m_bFormatUpdating = bUpdating; }
    virtual void setDelayUpdatePetList(bool bDelay) { m_bDelayUpdatePetList = bDelay; }

    TowerFormatSelfArea* getTowerSelfArea() const;

protected:
    FormatPetListComp* newPetListComp() override;
    FormatHeadListHelperMgr* newHeadListCache() override;
    // On the tower formation first, the dead last.
    void orderPetIds(std::vector<long long>& petIds) override;

private:
    // Refreshes now unless a refresh ran in the last 0.5 s; then once more when that pause ends.
    void requestRefresh();
    void endRefreshPause();

    cocos2d::ui::Widget* m_pLabelEnemyNum = nullptr;
    bool m_bFormatUpdating = false;
    bool m_bDelayUpdatePetList = false;
};

#endif
