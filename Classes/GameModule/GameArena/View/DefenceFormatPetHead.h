#ifndef GAMEMODULE_GAMEARENA_VIEW_DEFENCEFORMATPETHEAD_H
#define GAMEMODULE_GAMEARENA_VIEW_DEFENCEFORMATPETHEAD_H

#include "GameUI/SharedViews/Formation/FormatHeadListHelperMgr.h"
#include "GameUI/SharedViews/Formation/FormatPetHead.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

// A head of the defence editor's list: the defence head component, marked in battle when the unit
// stands in the guard formation.
class DefenceFormatPetHead : public FormatPetHead
{
public:
    CREATE_FUNC(DefenceFormatPetHead);
    void initHeadComp() override;

protected:
    void fillHeadData(HeadIconData* pData) override;
};

// The defence list's head cache: the list's pages and the redrawing of a changed unit make defence heads.
using DefenceHeadListHelperMgr = FormatHeadListOf<DefenceFormatPetHead>;

#endif
