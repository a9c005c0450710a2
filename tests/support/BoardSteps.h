#ifndef TESTS_SUPPORT_BOARDSTEPS_H
#define TESTS_SUPPORT_BOARDSTEPS_H

class UIBoard;
namespace cocos2d {
class CCNode;
namespace testing {
class Harness;
}
}  // namespace cocos2d

namespace testsupport {

// Pushes the board as the game's openers do (false, none, true, true) and steps until it is open, a few
// frames more for its opening; false when it did not open within 200 frames.
bool pushBoardAndWait(cocos2d::testing::Harness& harness, UIBoard* pBoard);
// Steps until a board pushed already is open, as above.
bool stepUntilOpened(cocos2d::testing::Harness& harness, UIBoard* pBoard);
// The route node of the world's stage (WorldOptions::stage), which holds the board controller's tree and
// offers touches to what it holds as drawn; null in a world without the stage.
cocos2d::CCNode* stageRoute();
// Pushes a board drawn above every other, whose plate over the whole window takes every touch (as a
// pop-up's veil does), and waits until it is open; null when it did not open. What lies under it must not
// hear a touch there.
UIBoard* pushWindowCover(cocos2d::testing::Harness& harness);
// Closes the boards on show from the top, one at a time (a closed board may take others with it), and
// steps until their closing has run.
void closeShownBoards(cocos2d::testing::Harness& harness);

}  // namespace testsupport

#endif
