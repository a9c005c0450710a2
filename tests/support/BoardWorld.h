#pragma once

#include <string>

class UIController;
namespace cocos2d {
namespace testing {
class Harness;
}
}  // namespace cocos2d

// The world board tests run in: the resources under the root and their tables, the frame interval, the screen adapted,
// the common sprite sheets, and a running engine scene whose route node holds the board controller's
// tree, so touches reach widgets as in the game's scenes. Returns the board controller.
UIController* startBoardWorld(cocos2d::testing::Harness& harness, const char* pszResourceRoot, float fFrameSeconds);

// Puts the folder first in the file search paths, so its files are found before the shipped ones.
void searchFirst(const std::string& strFolder);
