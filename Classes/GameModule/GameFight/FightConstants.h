#ifndef GAMEMODULE_GAMEFIGHT_FIGHTCONSTANTS_H
#define GAMEMODULE_GAMEFIGHT_FIGHTCONSTANTS_H

// The values several of the sources of this folder share.
namespace FightConstants {

// The side of the field the enemy stands on.
const int kEnemySide = 1;

}  // namespace FightConstants

#endif
