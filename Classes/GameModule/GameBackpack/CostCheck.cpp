#include "GameModule/GameBackpack/CostCheck.h"

#include <functional>

#include "CCConsole.h"
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameRole/RoleDataModel.h"
#include "GameModule/GameRole/RoleManager.h"

namespace CostCheck {
namespace {
// Calls the check with both numbers of each entry until one fails; false then.
bool everyEntry(const std::string& strCost, const std::function<bool(int, int)>& check)
{
    Utils::StringDeque entries;
    Utils::split(strCost, "|", entries, true);
    for (const std::string& strEntry : entries) {
        Utils::StringDeque parts;
        Utils::split(strEntry, "_", parts, true);
        if (parts.size() != 2) {
            cocos2d::CCLog("Cost \"%s\": entry \"%s\" is not two numbers; skipped", strCost.c_str(),
                           strEntry.c_str());
            continue;
        }
        if (!check(Utils::converToInt(parts[0]), Utils::converToInt(parts[1]))) return false;
    }
    return true;
}
}  // namespace

int getHeldItemCount(int nGoodsId)
{
    GridBackpack* pPackage = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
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
        RoleDataEntry* pRole = Singleton<RoleManager>::instance()->getHero();
        if (nKind == 2) return pRole->getIntAttribute(RoleKey::kGold) >= nAmount;
        if (nKind == 3) return pRole->getIntAttribute(RoleKey::kCrystal) >= nAmount;
        return true;
    });
}

int checkCost(const std::string& strCostItems, const std::string& strCostMoneys)
{
    const bool bGoods = hasGoods(strCostItems);
    const bool bMoneys = hasMoneys(strCostMoneys);
    if (!bGoods) return 2;
    return bMoneys ? 0 : 1;
}
}  // namespace CostCheck
