#ifndef GAMEMODULE_GAMEPOTENTIAL_VIEW_POTENTIAL_H
#define GAMEMODULE_GAMEPOTENTIAL_VIEW_POTENTIAL_H

#include "GameModule/GamePotential/View/PotentialMainView.h"
#include "GameUI/CommonUI/SingleViewPanel.h"

// The talent training window: the frame, its title and the talent list of the unit the talent module
// holds.
class Potential : public SingleViewPanel<PotentialMainView>
{
public:
    Potential() : SingleViewPanel("PotentialTitle", "Potential/Potential0") {}
};

#endif
