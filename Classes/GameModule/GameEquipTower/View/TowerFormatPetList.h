#ifndef GAMEMODULE_GAMEEQUIPTOWER_VIEW_TOWERFORMATPETLIST_H
#define GAMEMODULE_GAMEEQUIPTOWER_VIEW_TOWERFORMATPETLIST_H

#include <vector>

#include "GameUI/SharedViews/Formation/FormatHeadListHelperMgr.h"
#include "GameUI/SharedViews/Formation/FormatPetHead.h"
#include "GameUI/SharedViews/Formation/FormatPetListComp.h"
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

// The cache of the tower's heads: the list's pages and the redrawing of a changed unit make tower heads.
using TowerFormatHeadListHelperMgr = FormatHeadListOf<TowerFormatPetHead>;

// The tower's hero list: the king first, then the heroes in the tower's order, eight a page; a hero is
// marked on battle when it stands on the tower formation.
class TowerFormatPetListComp : public FormatPetListComp
{
protected:
    bool markedInBattle(long long llPetId) const override;
};

#endif
