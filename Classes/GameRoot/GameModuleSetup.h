#ifndef GAMEROOT_GAMEMODULESETUP_H
#define GAMEROOT_GAMEMODULESETUP_H

// Creates every module of the module table, and the data registry among them, in the table's order, the
// one that every load, start, stop and unload pass follows (each registers itself with the game
// controller as it is made). Modules that already exist are not made again.
void createGameModules();

#endif
