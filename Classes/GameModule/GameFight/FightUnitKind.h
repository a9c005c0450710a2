#ifndef GAMEMODULE_GAMEFIGHT_FIGHTUNITKIND_H
#define GAMEMODULE_GAMEFIGHT_FIGHTUNITKIND_H

#include "SharedModule/GameTeam/UnitType.h"

// The kinds of unit a battle's records name: a formation's kinds, with the other side's role beside the
// player's own.
enum FightUnitKind
{
    kFightOwnRole = kUnitRole,
    kFightEnemyRole = 1,
    kFightPet = kUnitPet,
    kFightMonster = kUnitMonster,
};

// Whether a record's unit type is one of them.
inline bool isFightUnitKind(int nType)
{
    return nType == kFightOwnRole || nType == kFightEnemyRole || nType == kFightPet || nType == kFightMonster;
}

#endif
