#ifndef TESTS_SUPPORT_BOARDSINGLETONS_H
#define TESTS_SUPPORT_BOARDSINGLETONS_H

// Destroys the controller singletons the board code creates (the game and board controllers, the face,
// the touch model, the tips), while the engine they hold nodes of is still alive. Left to the process's
// exit, the board controller's destructor reaches for a director the last test's engine reset has gone.
void destroyBoardSingletons();

#endif
