#ifndef TESTS_SUPPORT_BOARDSTEPS_H
#define TESTS_SUPPORT_BOARDSTEPS_H

class UIBoard;
namespace cocos2d {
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
// Closes the boards on show from the top, one at a time (a closed board may take others with it), and
// steps until their closing has run.
void closeShownBoards(cocos2d::testing::Harness& harness);

}  // namespace testsupport

#endif
