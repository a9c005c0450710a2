// The lottery window: what closing it does by how it was opened, and what leaving it resets.
#include "LotteryWorld.h"

#include "Common/Singleton.h"
#include "GameModule/GameActivity/View/DailyTaskBoard.h"
#include "GameModule/GameLuckDraw/LuckDrawManager.h"
#include "GameModule/GameLuckDraw/View/LuckyDraw.h"

namespace {

template <class Board>
bool isOpen()
{
    Board* pBoard = Singleton<Board>::peekInstance();
    return pBoard && pBoard->isOpened();
}

class LuckyDrawWindowTest : public LotteryWorld
{
};

TEST_F(LuckyDrawWindowTest, ClosingFollowsHowTheWindowWasOpened)
{
    const struct
    {
        int m_nCloseType;
        bool m_bWindowStays;
        bool m_bDailyTasksOpen;
        int m_nCloseTypeAfter;
    } cases[] = {
        {LuckyDraw::kCloseWindow, false, false, LuckyDraw::kCloseWindow},
        {LuckyDraw::kCloseToList, true, false, LuckyDraw::kCloseWindow},
        {LuckyDraw::kCloseToDailyTasks, false, true, LuckyDraw::kCloseToDailyTasks},
        {7, false, false, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_nCloseType);
        LuckyDraw* pWindow = Singleton<LuckyDraw>::instanceInit();
        push(pWindow);
        pWindow->setClosetype(c.m_nCloseType);
        pWindow->onCloseButton(nullptr);
        m_harness.step(30);
        EXPECT_EQ(isOpen<LuckyDraw>(), c.m_bWindowStays);
        EXPECT_EQ(isOpen<DailyTaskBoard>(), c.m_bDailyTasksOpen);
        EXPECT_EQ(pWindow->getClosetype(), c.m_nCloseTypeAfter);
        closeAll();
    }
}

TEST_F(LuckyDrawWindowTest, LeavingTheWindowForgetsTheModuleItWasOpenedOn)
{
    LuckDrawManager* pLottery = Singleton<LuckDrawManager>::instance();
    pLottery->setEnterLotteryType(3);
    LuckyDraw* pWindow = Singleton<LuckyDraw>::instanceInit();
    push(pWindow);
    pWindow->setClosetype(LuckyDraw::kCloseToDailyTasks);
    EXPECT_EQ(pLottery->getEnterLotteryType(), 3);
    pWindow->onCloseButton(nullptr);
    m_harness.step(30);
    EXPECT_EQ(pLottery->getEnterLotteryType(), 0);
}

}  // namespace
