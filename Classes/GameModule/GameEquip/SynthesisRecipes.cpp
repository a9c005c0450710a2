/*
 * Filters the full recipe list afresh on each call into the levels, the start page and the page
 * contents of the synthesis screen. No state is kept, and the returned pointers are the list's own
 * records.
 */
#include "GameModule/GameEquip/SynthesisRecipes.h"
#include "SharedModule/GameShop/ExchangeModel.h"

#include <algorithm>


namespace SynthesisRecipes {

namespace {
const int kFirstPageLevel = 30;
const int kLevelsPerPage = 10;
const int kFirstStoneType = 2;
const int kLuckStoneType = 1;
}  // namespace

bool makesEquipment(const ExchangeVo* pRecipe)
{
    return pRecipe && pRecipe->getType() >= kFirstEquipType;
}

std::vector<int> levelList(int nRoleLevel)
{
    std::vector<int> levels;
    for (ExchangeVo* pRecipe : ExchangeVo::allRecipes()) {
        if (!makesEquipment(pRecipe) || pRecipe->getShowLevel() > nRoleLevel) continue;
        if (std::find(levels.begin(), levels.end(), pRecipe->getMinLevel()) == levels.end())
            levels.push_back(pRecipe->getMinLevel());
    }
    return levels;
}

int startPage(int nRoleLevel, int nPageCount)
{
    if (nRoleLevel < kFirstStartLevel || nPageCount < 1) return 0;
    // Level 32 gives 29 / 10 = page 2 and level 33 gives page 3; with only three pages both end on
    // page 2, the last index.
    return std::min((nRoleLevel - 3) / kLevelsPerPage, nPageCount - 1);
}

std::vector<ExchangeVo*> recipesOfPage(int nType, int nPage, int nRoleLevel)
{
    std::vector<ExchangeVo*> recipes;
    for (ExchangeVo* pRecipe : ExchangeVo::allRecipes()) {
        bool bKeep = false;
        if (nType == kEquip) {
            const int nLevel = pRecipe->getMinLevel();
            // Page 2 takes minimum level 50. Level 20 lies below the first step of 30, so without
            // the extra case it would be on no page.
            bKeep = makesEquipment(pRecipe) && nRoleLevel >= pRecipe->getShowLevel() &&
                    (nLevel == kFirstPageLevel + kLevelsPerPage * nPage || (nPage == 0 && nLevel == kFirstStartLevel));
        } else if (nType == kStone) {
            bKeep = pRecipe->getType() == nPage + kFirstStoneType;
        } else if (nType == kLuckStone) {
            bKeep = pRecipe->getType() == kLuckStoneType;
        }
        if (bKeep) recipes.push_back(pRecipe);
    }
    return recipes;
}

}  // namespace SynthesisRecipes
