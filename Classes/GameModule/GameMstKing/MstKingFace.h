#ifndef GAMEMODULE_GAMEMSTKING_MSTKINGFACE_H
#define GAMEMODULE_GAMEMSTKING_MSTKINGFACE_H

// What the other features use of this one: the king manager, the king, star, growth and skill records, the
// king board, its skill page and skill tip. They include this header only; the composition root reaches past
// it.

#include "SharedModule/GameMstKing/MstKingGrowModel.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "SharedModule/GameMstKing/MstKingSkillModel.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "GameModule/GameMstKing/View/MstKing.h"
#include "GameUI/SharedViews/MstKingSkill.h"
#include "GameUI/SharedViews/MstKingSkillTipPanel.h"

#endif
