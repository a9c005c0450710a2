/*
 * Decides whether a cost text can be paid, without taking anything away. everyEntry splits the
 * text and reads the numbers, while hasGoods and hasMoneys supply the comparison for one entry.
 * checkCost joins the two answers into one code.
 */
#include "GameModule/GameBackpack/CostCheck.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <functional>

#include "CCConsole.h"
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"

namespace CostCheck {
namespace {
// A whole decimal number of an int, nothing else.
bool readNumber(const std::string& strText, int& nValue)
{
    if (strText.empty()) return false;
    // strtol sets errno on overflow but never clears it, so an old error would otherwise reject a
    // good number.
    errno = 0;
    char* pEnd = nullptr;
    const long lValue = std::strtol(strText.c_str(), &pEnd, 10);
    // The end test rejects trailing text such as "12x"; the range test matters where long is wider
    // than int. On failure nValue keeps its value.
    if (errno != 0 || *pEnd != '\0' || lValue < INT_MIN || lValue > INT_MAX) return false;
    nValue = static_cast<int>(lValue);
    return true;
}

// Calls the check with the first two numbers of each entry until one fails; false then. An entry whose
// first two parts are not numbers cannot be paid: logged, and false.
bool everyEntry(const std::string& strCost, const std::function<bool(int, int)>& check)
{
    Utils::StringDeque entries;
    Utils::split(strCost, "|", entries, true);
    // For "101_5|102_1" the check gets (101, 5), then (102, 1). An empty text has nothing to fail
    // on, so it passes.
    for (const std::string& strEntry : entries) {
        Utils::StringDeque parts;
        Utils::split(strEntry, "_", parts, true);
        int nFirst = 0;
        int nSecond = 0;
        if (parts.size() < 2 || !readNumber(parts[0], nFirst) || !readNumber(parts[1], nSecond)) {
            cocos2d::CCLog("Cost \"%s\": entry \"%s\" is not two numbers; not paid", strCost.c_str(),
                           strEntry.c_str());
            return false;
        }
        if (!check(nFirst, nSecond)) return false;
    }
    return true;
}
}  // namespace

int getHeldItemCount(int nGoodsId)
{
    GridBackpack* pPackage = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
    // Without a main backpack the player counts as holding none.
    return pPackage ? pPackage->getGoodsNumBaseId(kGoodsTypeItem, nGoodsId) : 0;
}

bool hasGoods(const std::string& strCostItems)
{
    return everyEntry(strCostItems,
                      [](int nGoodsId, int nCount) { return getHeldItemCount(nGoodsId) >= nCount; });
}

bool hasMoneys(const std::string& strCostMoneys)
{
    return everyEntry(strCostMoneys, [](int nKind, int nAmount) {
        // For "2_500|3_20" the hero needs at least 500 gold and 20 crystal; holding exactly the
        // amount is enough.
        RoleDataEntry* pRole = Singleton<RoleManager>::instance()->getHero();
        if (nKind == 2) return pRole->getIntAttribute(RoleKey::kGold) >= nAmount;
        if (nKind == 3) return pRole->getIntAttribute(RoleKey::kCrystal) >= nAmount;
        return true;
    });
}

int checkCost(const std::string& strCostItems, const std::string& strCostMoneys)
{
    // Both costs are checked before an answer is chosen, so a malformed money entry can be logged
    // even when goods are short.
    const bool bGoods = hasGoods(strCostItems);
    const bool bMoneys = hasMoneys(strCostMoneys);
    if (!bGoods) return 2;
    return bMoneys ? 0 : 1;
}
}  // namespace CostCheck
