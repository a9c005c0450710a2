#include "support/BoardSteps.h"

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreUI/UIBoard.h"
#include "testing/Harness.h"

namespace testsupport {

bool pushBoardAndWait(cocos2d::testing::Harness& harness, UIBoard* pBoard)
{
    pBoard->pushUIBoard(false, nullptr, true, true);
    return stepUntilOpened(harness, pBoard);
}

bool stepUntilOpened(cocos2d::testing::Harness& harness, UIBoard* pBoard)
{
    for (int i = 0; i < 200 && !pBoard->isOpened(); ++i) harness.step(1);
    if (!pBoard->isOpened()) return false;
    harness.step(5);
    return true;
}

void closeShownBoards(cocos2d::testing::Harness& harness)
{
    harness.step(5);
    for (int i = 0; i < 10; ++i) {
        UIBoard* pTop = Singleton<UIController>::instance()->getTopBoard();
        if (!pTop) break;
        pTop->close();
        harness.step(5);
    }
    harness.step(20);
}

}  // namespace testsupport
