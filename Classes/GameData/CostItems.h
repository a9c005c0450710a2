#ifndef GAMEDATA_COSTITEMS_H
#define GAMEDATA_COSTITEMS_H

#include <string>

// The goods of a cost list ("goodsId_count|goodsId_count"): rising a star or a quality step costs the
// stone of its first entry. Both answer 0 for an empty list and for a first entry without "_" (logged).
namespace CostItems {
int getFirstGoodsId(const std::string& strCostItems);
int getFirstGoodsCount(const std::string& strCostItems);
}  // namespace CostItems

#endif
