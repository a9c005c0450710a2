#ifndef GAMEMODULE_GAMEPOTENTIAL_POTENTIAL_H
#define GAMEMODULE_GAMEPOTENTIAL_POTENTIAL_H

#include "GameUI/CommonUI/FramePanel.h"

// The talent training window. Its talent list comes with the talent screen; until then it opens as an
// empty module window.
class Potential : public FramePanel
{
};

#endif
