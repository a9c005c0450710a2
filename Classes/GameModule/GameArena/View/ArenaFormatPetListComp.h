#ifndef GAMEMODULE_GAMEARENA_VIEW_ARENAFORMATPETLISTCOMP_H
#define GAMEMODULE_GAMEARENA_VIEW_ARENAFORMATPETLISTCOMP_H

#include "GameUI/SharedViews/Formation/FormatPetListComp.h"

// The defence editor's hero list: the pre-battle list's pages of eight, the king first, with defence
// heads marked by the guard formation.
class ArenaFormatPetListComp : public FormatPetListComp
{
protected:
    bool markedInBattle(long long llPetId) const override;
};

#endif
