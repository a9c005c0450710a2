/*
 * Splits each cost text on underscores and fills a half only when enough pieces come out, leaving
 * its zeros otherwise.
 */
#include "GameModule/GameTeam/View/GrowthCost.h"

#include "Common/Units/Utils.h"

GrowthCost GrowthCost::parse(const std::string& strCostItems, const std::string& strCostMoneys)
{
    GrowthCost cost;
    Utils::StringDeque money;
    Utils::split(strCostMoneys, "_", money, false);
    if (money.size() == 2) {
        cost.bMoney = true;
        cost.nMoney = Utils::converToInt(money[1]);
    }
    Utils::StringDeque items;
    Utils::split(strCostItems, "_", items, false);
    if (items.size() >= 2 && !items[0].empty()) {
        cost.nGoodsId = Utils::converToInt(items[0]);
        // For "5_3|6_2" the second piece is "3|6", and the need is read from that.
        cost.nNeed = Utils::converToInt(items[1]);
    }
    return cost;
}
