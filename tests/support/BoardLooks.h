#ifndef TESTS_SUPPORT_BOARDLOOKS_H
#define TESTS_SUPPORT_BOARDLOOKS_H

#include <string>
#include <vector>

#include "cocos2d.h"

class UIBoard;
class FramePanel;
class GameResBar;
namespace cocos2d {
namespace ui {
class Widget;
}
}  // namespace cocos2d

namespace testsupport {
// Whether the board is on the board controller's stack.
bool isBoardShown(UIBoard* pBoard);
// Whether the board is on the stack or waiting for its turn.
bool isBoardPushed(UIBoard* pBoard);
// Boards shown or waiting to show that the test accepts.
int countBoards(bool (*isAccepted)(UIBoard*));
// Boards of the class shown or waiting to show.
template <class Board>
int boardsOf()
{
    return countBoards([](UIBoard* pBoard) { return dynamic_cast<Board*>(pBoard) != nullptr; });
}
// How many effects played since the last look have a file name ending with the suffix; the call log is
// emptied.
int takePlayedEffects(const std::string& strSuffix);
// The world point at the middle of the widget's rectangle.
cocos2d::CCPoint widgetWorldCentre(cocos2d::ui::Widget* pWidget);
// The widget's rectangle in world points (unrotated widgets).
cocos2d::CCRect widgetWorldRect(cocos2d::ui::Widget* pWidget);
// The node's content rectangle in world points (unrotated nodes).
cocos2d::CCRect nodeWorldRect(cocos2d::CCNode* pNode);
// The shown boxes of the resource bar, by box index, that meet the board's module title, its return or
// cross button, or leave the screen.
std::vector<int> resBoxesOffFrame(FramePanel* pBoard, GameResBar* pBar);
}  // namespace testsupport

#endif
