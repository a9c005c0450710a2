/*
 * Joins module and code into the tip's key, so module 3 with code 81 looks up "3_81", and floats
 * that row's text in the row's colour.
 */
#include "GameModule/GameLogin/LoginTips.h"

#include <string>

#include "CCConsole.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "CoreController/UIController.h"
#include "GameUI/CommonUI/TipsManager.h"

void showLoginNetTip(int nModule, int nCode)
{
    const std::string strCode = std::to_string(nModule) + "_" + std::to_string(nCode);
    TipVo* pTip = Singleton<TipsManager>::instance()->getTipVoByCode(strCode);
    // Both text and colour are read through this pointer.
    if (!pTip) {
        cocos2d::CCLog("TipConfig has no tip %s", strCode.c_str());
        return;
    }
    Singleton<UIController>::instance()->showTextTip(pTip->getTips().c_str(),
                                                     ColorUtils::getColor3BByType(pTip->getColor()));
}
