#ifndef GAMEGUIDER_STEPS_GROUPA_H
#define GAMEGUIDER_STEPS_GROUPA_H

// The built-in tutorial: builds its 23 step groups and registers each with the guide controller in
// running order. Every start of the guide builds them anew.
void makeGroupA();

// The saved guide progress of the player the role manager holds: which main-line group is due (6001 to
// 6018), 6001 while none is stored.
int getGuiderProgress();
void setpGuiderProgress(int nProgress);

#endif
