#include "GameModule/GameLuckDraw/LuckDrawManager.h"

#include "CoreNetwork/Protocol/LotteryProtocol.h"
#include "GameModule/GameMainUI/MainUITipManager.h"

void LuckDrawManager::checkLuckDrawNeedHandle()
{
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipLottery, checkCanLotter());
}

void LuckDrawManager::reqSendGetLotteryInfo()
{
    // Without a callback: the lottery listeners hear the reply.
    LotteryProtocol::SendGetLotteryInfo().send();
}
