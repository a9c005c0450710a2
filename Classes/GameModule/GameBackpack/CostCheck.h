#ifndef GAMEMODULE_GAMEBACKPACK_COSTCHECK_H
#define GAMEMODULE_GAMEBACKPACK_COSTCHECK_H

#include <string>

// Whether the player can pay a growth cost now. Goods costs ("goodsId_count|...") are items of the main
// backpack; money costs ("kind_amount|...") are gold (kind 2) and crystal (kind 3), other kinds always
// pass. Each entry is read by its first two parts; one without two numbers there is a data error: logged,
// and the cost is not paid.
namespace CostCheck {
// Items of that base id in the main backpack.
int getHeldItemCount(int nGoodsId);
// True when every goods entry is held; an empty cost is always met.
bool hasGoods(const std::string& strCostItems);
// True when no gold or crystal entry is short; gold and crystal are read afresh for each entry.
bool hasMoneys(const std::string& strCostMoneys);
// 0 payable, 1 money short, 2 goods short (goods are told first).
int checkCost(const std::string& strCostItems, const std::string& strCostMoneys);
}  // namespace CostCheck

#endif
