#ifndef GAMEMODULE_GAMETEAM_TEAMBOARD_H
#define GAMEMODULE_GAMETEAM_TEAMBOARD_H

// The team board as the screen that hears the stage entry's reply opens it; the board is the team
// feature's own view (View/Team.h).
namespace TeamBoard {
// Pushes the team board over the screen, on the page its last enter type chose.
void show();
}  // namespace TeamBoard

#endif
