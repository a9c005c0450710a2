#include "GameModule/GameLuckDraw/View/LuckyDraw.h"

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameModule/GameActivity/View/DailyTaskBoard.h"
#include "GameModule/GameLuckDraw/LuckDrawManager.h"

USING_NS_CC;

void LuckyDraw::onCloseButton(CCObject*)
{
    switch (m_nCloseType) {
        case kCloseToList:
            m_nCloseType = kCloseWindow;
            break;
        case kCloseToDailyTasks:
            Singleton<UIController>::instance()->closeUIBoard(this, true, true);
            Singleton<DailyTaskBoard>::instanceInit()->pushUIBoard(false, nullptr, true, true);
            break;
        default:
            Singleton<UIController>::instance()->closeUIBoard(this, true, true);
            break;
    }
}

void LuckyDraw::onExit()
{
    if (LuckDrawManager* pManager = Singleton<LuckDrawManager>::peekInstance()) pManager->setEnterLotteryType(0);
    FramePanel::onExit();
}
