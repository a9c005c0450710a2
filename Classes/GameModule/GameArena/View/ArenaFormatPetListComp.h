#ifndef GAMEMODULE_GAMEARENA_VIEW_ARENAFORMATPETLISTCOMP_H
#define GAMEMODULE_GAMEARENA_VIEW_ARENAFORMATPETLISTCOMP_H

#include "GameModule/GameWorldMap/View/FormatPetListComp.h"
#include "GameModule/GameWorldMap/View/FormatPetPage.h"

class DefenseFormatComponent;

// The defence editor's hero list: the pre-battle list's pages of eight, the king first, with defence
// heads marked by the guard formation; page touches go to the defence editor.
class ArenaFormatPetListComp : public FormatPetListComp
{
public:
    void setDefenseFormat(DefenseFormatComponent* pEditor) { m_pDefenseFormat = pEditor; }
    void updateSelectState() override;

protected:
    FormatPetPage* createPetPage() override;
    ISelectPageGridEvent* pageDelegate() const override;
    FormationElementVo* markedFormation() const override;

private:
    DefenseFormatComponent* m_pDefenseFormat = nullptr;
};

#endif
