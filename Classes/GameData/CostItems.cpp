#include "GameData/CostItems.h"

#include "CCConsole.h"
#include "Common/Units/Utils.h"

namespace CostItems {
namespace {
// The list cut at "_" only: the count piece reads its leading digits, so "5|1002" gives 5. A first entry
// without "_" has no count to go with its id, so neither is taken.
int readPiece(const std::string& strCostItems, std::size_t nIndex)
{
    if (strCostItems.substr(0, strCostItems.find('|')).find('_') == std::string::npos) {
        if (!strCostItems.empty())
            cocos2d::CCLog("Cost items \"%s\": first entry has no count; read as none", strCostItems.c_str());
        return 0;
    }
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
