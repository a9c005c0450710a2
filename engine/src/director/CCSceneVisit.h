#ifndef ENGINE_DIRECTOR_CCSCENEVISIT_H
#define ENGINE_DIRECTOR_CCSCENEVISIT_H

// [H] Who visits the running scene at the end of each frame. The director does, unless a screen that
// visits the scene itself after every frame (to learn what it shows) says so: the scene is then walked
// once a frame rather than twice, and what a visit does besides drawing (children sorted by order,
// sizes a node keeps up to date in its visit) happens in the screen's visit, before anything is shown.

#include "CCPlatformMacros.h"

NS_CC_BEGIN

// A screen that visits the running scene after every frame of the director's sets this for as long as
// it does so.
void ccSetSceneVisitedByScreen(bool visited);
bool ccIsSceneVisitedByScreen();

NS_CC_END

#endif
