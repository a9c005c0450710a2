#ifndef GAMEMODULE_GAMEARENA_VIEW_DEFENCEFORMATPETHEAD_H
#define GAMEMODULE_GAMEARENA_VIEW_DEFENCEFORMATPETHEAD_H

#include "GameModule/GameWorldMap/View/FormatHeadListHelperMgr.h"
#include "GameModule/GameWorldMap/View/FormatPetHead.h"
#include "GameModule/GameWorldMap/View/FormatPetPage.h"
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

// A page of the defence editor's list: it makes defence heads.
class DefenceFormatPetPage : public FormatPetPage
{
public:
    static DefenceFormatPetPage* create() { return createKept(new DefenceFormatPetPage()); }
    FormatPetHead* createFormateHead() override;
};

// The defence list's head cache: the heads it makes again after a change are defence heads.
class DefenceHeadListHelperMgr : public FormatHeadListHelperMgr
{
public:
    DefenceHeadListHelperMgr() { setHeadListHelperEnum(kFormatHeadListDefence); }

protected:
    FormatPetHead* createHead() override { return DefenceFormatPetHead::create(); }
};

#endif
