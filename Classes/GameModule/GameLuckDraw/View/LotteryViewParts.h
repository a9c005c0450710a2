#ifndef GAMEMODULE_GAMELUCKDRAW_VIEW_LOTTERYVIEWPARTS_H
#define GAMEMODULE_GAMELUCKDRAW_VIEW_LOTTERYVIEWPARTS_H

#include <string>
#include "cocos-fwd.h"

// What the module card, the module page and the result view show alike.

class UICoolDown;

namespace LotteryViewParts {

// The lottery modules with a fixed role.
constexpr int kHeroModule = 1;
constexpr int kMonsterModule = 2;
constexpr int kEquipModule = 3;

// The player's crystal.
int ownCrystal();
// A price: the amount, in gold yellow when the held amount covers it, else in red.
void showPrice(cocos2d::ui::Label* pLabel, int nCost, int nHeld);
// The free text in green.
void showFree(cocos2d::ui::Label* pLabel);
// Restarts the cool-down inside the time label on the seconds left to the module's next free single draw.
void startFreeCountdown(UICoolDown* pCoolDown, cocos2d::ui::Widget* pTimeLabel, int nModuleId);
// A layout path of the lottery's folder, "LuckyDraw/<name>.ExportJson".
std::string layoutPath(const char* pszName);

}  // namespace LotteryViewParts

#endif
