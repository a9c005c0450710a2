/*
 * Pushes, finds and closes boards by stepping the harness. Both pushing helpers wait in
 * stepUntilOpened, which gives up after 200 steps, so a board that does not open yields false or
 * null instead of a hang.
 */
#include "support/BoardSteps.h"

#include "CCDirector.h"
#include "CCScene.h"
#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "CoreUI/UIBoard.h"
#include "UILayout.h"
#include "testing/Harness.h"

namespace testsupport {

bool pushBoardAndWait(cocos2d::testing::Harness& harness, UIBoard* pBoard)
{
    pBoard->pushUIBoard(false, nullptr, true, true);
    return stepUntilOpened(harness, pBoard);
}

bool stepUntilOpened(cocos2d::testing::Harness& harness, UIBoard* pBoard)
{
    // isOpened is asked before each step, so a board already open gets only the five settling
    // steps.
    for (int i = 0; i < 200 && !pBoard->isOpened(); ++i) harness.step(1);
    if (!pBoard->isOpened()) return false;
    harness.step(5);
    return true;
}

cocos2d::CCNode* stageRoute()
{
    cocos2d::CCScene* pScene = cocos2d::CCDirector::sharedDirector()->getRunningScene();
    cocos2d::CCObject* pObject = nullptr;
    // The macro accepts a null array, so with no running scene the loop is skipped and null
    // returned.
    CCARRAY_FOREACH(pScene ? pScene->getChildren() : nullptr, pObject)
    {
        if (TouchRouteNode* pRoute = dynamic_cast<TouchRouteNode*>(pObject)) return pRoute;
    }
    return nullptr;
}

UIBoard* pushWindowCover(cocos2d::testing::Harness& harness)
{
    UIBoard* pBoard = new UIBoard();
    pBoard->autorelease();
    cocos2d::ui::Layout* pPlate = cocos2d::ui::Layout::create();
    pPlate->setSize(cocos2d::CCDirector::sharedDirector()->getWinSize());
    pPlate->setTouchEnabled(true);
    pBoard->getUIRootLayer()->addChild(pPlate);
    return pushBoardAndWait(harness, pBoard) ? pBoard : nullptr;
}

void closeShownBoards(cocos2d::testing::Harness& harness)
{
    harness.step(5);
    // Ten rounds at most, so a board that stays on top after close cannot loop for ever.
    for (int i = 0; i < 10; ++i) {
        UIBoard* pTop = Singleton<UIController>::instance()->getTopBoard();
        if (!pTop) break;
        pTop->close();
        harness.step(5);
    }
    harness.step(20);
}

}  // namespace testsupport
