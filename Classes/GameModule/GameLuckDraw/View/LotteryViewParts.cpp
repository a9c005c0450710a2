/*
 * Supplies the small pieces the lottery screens share: prices and the free mark on a label, the
 * countdown to the next free single draw, and layout paths. It keeps no state of its own. Widgets,
 * amounts and module id come from the caller, and everything else is read from the role, text,
 * clock and lottery singletons at the moment of the call.
 */
#include "GameModule/GameLuckDraw/View/LotteryViewParts.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Time.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameLuckDraw/LuckDrawManager.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/Component/UICoolDown.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const char* const kFreeText = "24_Free";
// Hours, minutes and seconds.
const int kCountdownFormat = 6;
const CCPoint kCountdownAnchor(0.6f, 0.5f);
const CCPoint kCountdownPlace(20, 0);
}  // namespace

namespace LotteryViewParts {

int ownCrystal()
{
    return Singleton<RoleManager>::instance()->getCrystalNum();
}

void showPrice(ui::Label* pLabel, int nCost, int nHeld)
{
    pLabel->setText(std::to_string(nCost));
    // Holding exactly the cost is enough: cost 100 with 100 held shows gold yellow, with 99 held
    // red.
    pLabel->setColor(nHeld >= nCost ? gGoldYellowLabelTitle : gRedColor);
}

void showFree(ui::Label* pLabel)
{
    pLabel->setText(Singleton<LocalString>::instance()->getStringByKey(kFreeText));
    pLabel->setColor(gQualityGreen);
}

void startFreeCountdown(UICoolDown* pCoolDown, ui::Widget* pTimeLabel, int nModuleId)
{
    if (ui::Label* pText = dynamic_cast<ui::Label*>(pTimeLabel)) pText->setText("");
    pCoolDown->stop();
    // Removal drops the old parent's reference, so the caller must hold one of its own across this
    // call.
    pCoolDown->removeFromParentAndCleanup(false);
    pTimeLabel->removeAllNodes();
    long long llNextFree = 0;
    Singleton<LuckDrawManager>::instance()->getLotteryTypeFreeTime(nModuleId, kLuckDrawSingle, llNextFree);
    const long long llNow = Singleton<Clock>::instance()->getServerUtcTimeNow();
    pCoolDown->setAnchorPoint(kCountdownAnchor);
    pCoolDown->setTimeType(kCountdownFormat);
    // The free time is in milliseconds and the clock in seconds, hence the division: 90500000 ms
    // against a clock of 90440 leaves 60 seconds.
    pCoolDown->setTotalTime(static_cast<float>(llNextFree / 1000 - llNow));
    pCoolDown->setDeparteTime(0);
    pCoolDown->star();
    pCoolDown->setPosition(kCountdownPlace);
    pTimeLabel->addNode(pCoolDown);
}

std::string layoutPath(const char* pszName)
{
    return std::string("LuckyDraw/") + pszName + ejExtension;
}

}  // namespace LotteryViewParts
