#ifndef TESTS_SUPPORT_BOARDSINGLETONS_H
#define TESTS_SUPPORT_BOARDSINGLETONS_H

// Ends every game singleton but the tables now (destroyAllSingletons), while the engine the boards hold
// nodes of is alive; the harness's reset would end them at the end of the test anyway.
void destroyBoardSingletons();

#endif
