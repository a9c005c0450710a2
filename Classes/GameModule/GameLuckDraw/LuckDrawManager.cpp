#include "GameModule/GameLuckDraw/LuckDrawManager.h"

#include "CoreNetwork/Protocol/LotteryProtocol.h"
#include "GameModule/GameMainUI/MainUITipManager.h"

void LuckDrawManager::checkLuckDrawNeedHandle()
{
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipLottery, checkCanLotter());
}

void LuckDrawManager::reqSendGetLotteryInfo()
{
    LotteryProtocol::SendGetLotteryInfo().send([](const LotteryProtocol::LotteryInfoVO&) {
        Singleton<LuckDrawManager>::instance()->m_luckDrawEvents.notifyInterface(
            [](ILuckDrawEvent* p) { p->backGetLotteryInfo(); });
    });
}
