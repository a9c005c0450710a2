#ifndef GAMEMODULE_GAMEFIGHT_FIGHTSHARED_H
#define GAMEMODULE_GAMEFIGHT_FIGHTSHARED_H

#include "Common/Singleton.h"
#include "GameModule/GameFight/FightManager.h"

// What several of the sources of this folder share.
namespace FightShared {

// The side of the field the enemy stands on.
const int kEnemySide = 1;

inline FightManager* fightManager()
{
    return Singleton<FightManager>::instance();
}

}  // namespace FightShared

#endif
