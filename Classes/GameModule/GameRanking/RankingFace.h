#ifndef GAMEMODULE_GAMERANKING_RANKINGFACE_H
#define GAMEMODULE_GAMERANKING_RANKINGFACE_H

// What the other features use of this one: the ranking manager, its records and the ranking list panel.
// They include this header only; the composition root reaches past it.

#include "GameModule/GameRanking/RankManager.h"
#include "GameModule/GameRanking/RankingModel.h"
#include "GameModule/GameRanking/View/RankingListPanel.h"

#endif
