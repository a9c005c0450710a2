// The parts of the frame that belong to features: the frame declares them, the root makes them.

#include "CoreController/UIController.h"
#include "GameModule/GameMainUI/View/ScrollNoticeBar.h"

USING_NS_CC;

ScrollNoticeBar* UIController::addNoticeBar(CCNode* pHolder)
{
    ScrollNoticeBar* pNoticeBar = new ScrollNoticeBar();
    if (!pNoticeBar->init()) {
        delete pNoticeBar;
        return nullptr;
    }
    pNoticeBar->autorelease();
    pNoticeBar->setAnchorPoint(ccp(0.5f, 0.5f));
    pHolder->addChild(pNoticeBar);
    return pNoticeBar;
}
