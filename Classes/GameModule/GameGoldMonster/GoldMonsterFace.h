#ifndef GAMEMODULE_GAMEGOLDMONSTER_GOLDMONSTERFACE_H
#define GAMEMODULE_GAMEGOLDMONSTER_GOLDMONSTERFACE_H

// What the other features use of this one: the gold-monster and monster managers, the monster records, the
// gold-monster board and the evil monster's board and badge. They include this header only; the composition
// root reaches past it.

#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "SharedModule/GameGoldMonster/MonsterManager.h"
#include "SharedModule/GameGoldMonster/MonsterModel.h"
#include "GameUI/SharedViews/EvilMonster.h"
#include "GameUI/SharedViews/EvilMonsterBadge.h"
#include "GameModule/GameGoldMonster/View/GoldMonst.h"

#endif
