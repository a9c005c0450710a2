#include "GameModule/GameLuckDraw/LuckDrawManager.h"

#include "GameModule/GameMainUI/MainUITipManager.h"

void LuckDrawManager::checkLuckDrawNeedHandle()
{
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipLottery, checkCanLotter());
}
