#ifndef PLATFORM_LINUX_SCREENTOUCH_H
#define PLATFORM_LINUX_SCREENTOUCH_H

// A finger on the screen at a frame pixel (from the top left, as on a screenshot), handed to the view as
// a device hands it over: the director's touch dispatch sends it from the top of the scene down. The
// shell's --tap and --drag, the window's mouse and the scenario runner's taps all come this way.

// The finger goes down, moves, and comes up (or is taken away, when the window loses it).
void touchScreenDown(float fX, float fY);
void touchScreenMove(float fX, float fY);
void touchScreenUp(float fX, float fY);
void touchScreenCancel(float fX, float fY);
// Down and up at once.
void tapScreen(float fX, float fY);
// Step nStep (1 to nSteps) of a straight drag begun with touchScreenDown at from: the finger moves its
// share of the way to to, and comes up there at the last step.
void dragScreenStep(const float from[2], const float to[2], int nStep, int nSteps);

#endif
