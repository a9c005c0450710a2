/*
 * Takes and releases holds on the interaction lock of the UIController singleton; no state is kept
 * here.
 */
#include "CoreController/UICtrl.h"

#include "Common/Singleton.h"
#include "CoreController/UIController.h"

void UICtrl::lockScreen()
{
    Singleton<UIController>::instance()->getDisableInteractLock()->lock();
}

void UICtrl::unlockScreen()
{
    Singleton<UIController>::instance()->getDisableInteractLock()->unlock();
}
