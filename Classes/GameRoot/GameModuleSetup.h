#ifndef GAMEROOT_GAMEMODULESETUP_H
#define GAMEROOT_GAMEMODULESETUP_H

// Creates the module managers the launch creates, and the data registry among them, in the one fixed
// order that every load, start, stop and unload pass follows (each registers itself with the game
// controller as it is made). A feature adds its manager here, at its place in the order, when it lands.
// Modules that already exist are not made again.
void createGameModules();

#endif
