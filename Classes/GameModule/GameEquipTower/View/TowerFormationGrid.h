#ifndef GAMEMODULE_GAMEEQUIPTOWER_VIEW_TOWERFORMATIONGRID_H
#define GAMEMODULE_GAMEEQUIPTOWER_VIEW_TOWERFORMATIONGRID_H

#include "GameUI/SharedViews/Formation/FormatPlayerEnemyArea.h"
#include "GameUI/SharedViews/Formation/FormationSelfArea.h"

class FormationEditorLayer;
class FormationElementVo;
class HeadCompFormatEnemyWithHp;

// One cell of the player's tower grid: the head shows the hit points the unit keeps in the tower.
class TowerFormationSelfComp : public FormationSelfComp
{
public:
    bool init() override;

protected:
    // Five units fill the tower formation, whatever its level: a new unit may then only replace a hero.
    bool isFormationFull() const override;
    void fillHeadData(HeadIconData* pData) override;
};

// The player's tower grid. Edits go to the tower module's formation, locally; replacing a hero by a new
// one asks whether the new one takes over the old one's equipment, and places it either way.
class TowerFormatSelfArea : public FormationSelfArea
{
public:
    static TowerFormatSelfArea* create(cocos2d::ui::Widget* pGrid, FormationEditorLayer* pEditor);

    void onAlert(AlertBoard* pBoard, bool bOk) override;
    void setHeadDetail(long long llTargetId, int nType) override;
    void initHeadCompFormatDragging() override;

protected:
    FormationSelfComp* makeCell(cocos2d::ui::ImageView* pBackground, int nSite) override;
    // The tower formation's sites, whatever the id.
    DataEntry* shownSites(int nFormationId) override;
    FormationElementVo* editedFormation() const override;
    void dropSelectedOn(FormationSelfComp* pCell) override;
};

// One cell of the floor's enemy grid, with the enemy's kept hit points on its head.
class TowerFormatPlayerEnemyComp : public FormatPlayerEnemyComp
{
public:
    TowerFormatPlayerEnemyComp() = default;
    bool init() override;
    void setPlayerEnemyDetail(long long llTargetId, int nType, const std::string& strModel, int nBaseId) override;
    void setPositionDetail(long long llTargetId, int nType) override;

    HeadCompFormatEnemyWithHp* getEnemyHead() const { return m_pEnemyHead; }

private:
    HeadCompFormatEnemyWithHp* m_pEnemyHead = nullptr;
};

// The floor's enemy grid.
class TowerFormatPlayerEnemyArea : public FormatPlayerEnemyArea
{
public:
    static TowerFormatPlayerEnemyArea* create(cocos2d::ui::Widget* pGrid);

protected:
    FormatPlayerEnemyComp* createEnemyCell(cocos2d::ui::ImageView* pBackground, int nSite) override;
};

#endif
