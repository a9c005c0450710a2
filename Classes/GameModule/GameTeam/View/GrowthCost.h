#ifndef GAMEMODULE_GAMETEAM_VIEW_GROWTHCOST_H
#define GAMEMODULE_GAMETEAM_VIEW_GROWTHCOST_H

#include <string>

// What the star and quality boards show of a grow row's cost: a gold icon when the money text is a type
// and an amount ("2_1000"), and the first goods of the items text with the number its count starts with
// ("a_b|c_d" shows goods a needing b).
struct GrowthCost
{
    bool bMoney = false;
    int nMoney = 0;
    int nGoodsId = 0;
    int nNeed = 0;

    static GrowthCost parse(const std::string& strCostItems, const std::string& strCostMoneys);
};

#endif
