#ifndef GAMEMODULE_GAMEACTIVITY_TASKSHORTCUTS_H
#define GAMEMODULE_GAMEACTIVITY_TASKSHORTCUTS_H

// Where a daily or loop task's "go" button leads, by the task's goto value: a board opened at once, or
// a request whose reply opens the place. The daily cell knows goto 1 to 19 and leads the tutorial's
// campaign step (9) to the map; the loop cell also knows 20 to 22. Any other value leads nowhere.
namespace TaskShortcuts {

enum Owner
{
    kDailyCell,
    kLoopCell,
};

// Plays the button sound, then follows the shortcut.
void go(int nGoto, Owner owner);

}  // namespace TaskShortcuts

#endif
