#include "GameData/CostItems.h"

#include "Common/Units/Utils.h"

namespace CostItems {
namespace {
// The list cut at "_" only: the count piece reads its leading digits, so "5|1002" gives 5.
int readPiece(const std::string& strCostItems, std::size_t nIndex)
{
    Utils::StringDeque pieces;
    Utils::split(strCostItems, "_", pieces, true);
    return nIndex < pieces.size() ? Utils::converToInt(pieces[nIndex]) : 0;
}
}  // namespace

int getFirstGoodsId(const std::string& strCostItems)
{
    return readPiece(strCostItems, 0);
}

int getFirstGoodsCount(const std::string& strCostItems)
{
    return readPiece(strCostItems, 1);
}
}  // namespace CostItems
