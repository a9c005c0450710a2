#ifndef GAMEMODULE_GAMEDRAMA_DRAMABOARD_H
#define GAMEMODULE_GAMEDRAMA_DRAMABOARD_H

#include "CoreUI/UIBoard.h"

// The story dialogue board. Its dialogues come with the story feature; until then it is an empty board.
class DramaBoard : public UIBoard
{
};

#endif
