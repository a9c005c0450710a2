#include "GameModule/GameEquip/EquipManager.h"

#include "GameModule/GameMainUI/MainUITipManager.h"

void EquipManager::checkForge()
{
    // No goods are held before the items feature keeps them, so nothing can be forged.
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipForge, false);
}
