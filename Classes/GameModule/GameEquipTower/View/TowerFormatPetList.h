#ifndef GAMEMODULE_GAMEEQUIPTOWER_VIEW_TOWERFORMATPETLIST_H
#define GAMEMODULE_GAMEEQUIPTOWER_VIEW_TOWERFORMATPETLIST_H

#include <vector>

#include "GameModule/GameWorldMap/View/FormatHeadListHelperMgr.h"
#include "GameModule/GameWorldMap/View/FormatPetHead.h"
#include "GameModule/GameWorldMap/View/FormatPetListComp.h"
#include "GameModule/GameWorldMap/View/FormatPetPage.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

// A head of the tower's hero list: the hit points the unit keeps in the tower, and whether it stands on
// the tower formation.
class TowerFormatPetHead : public FormatPetHead
{
public:
    CREATE_FUNC(TowerFormatPetHead);
    // The first drawing of a record shows the upgrade mark; redrawings after a change do not.
    void updatePetDetail() override;
    void initHeadComp() override;

protected:
    void fillHeadData(HeadIconData* pData) override;

private:
    bool m_bShowUpgrade = false;
};

// A page of tower heads.
class TowerFormatPetPage : public FormatPetPage
{
public:
    static TowerFormatPetPage* create() { return createKept(new TowerFormatPetPage()); }
    FormatPetHead* createFormateHead() override;
};

// The cache of the tower's heads: a head made for a changed unit is a tower head.
class TowerFormatHeadListHelperMgr : public FormatHeadListHelperMgr
{
protected:
    FormatPetHead* createHead() override { return TowerFormatPetHead::create(); }
};

// The tower's hero list: the king first, then the heroes in the tower's order, eight a page; a hero is
// marked on battle when it stands on the tower formation.
class TowerFormatPetListComp : public FormatPetListComp
{
protected:
    FormatPetPage* createPetPage() override { return TowerFormatPetPage::create(); }
    FormationElementVo* markedFormation() const override;
};

#endif
