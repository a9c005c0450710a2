#ifndef GAMEMODULE_GAMEEQUIP_SYNTHESISRECIPES_H
#define GAMEMODULE_GAMEEQUIP_SYNTHESISRECIPES_H

#include <vector>

class ExchangeVo;

// How the synthesis screen groups the recipes of "ExchangeConfig" into pages: equipment (type 1) by the
// minimum levels the player can see, gems (type 2) by kind, luck stones (type 3) on one page.
namespace SynthesisRecipes {
enum SynthesisType
{
    kEquip = 1,
    kStone = 2,
    kLuckStone = 3,
};

// Recipe types below this make items, the others equipment.
const int kFirstEquipType = 12;
// The lowest minimum level of the equipment recipes, listed on page 0; from this role level the
// equipment pages start further on.
const int kFirstStartLevel = 20;

// The minimum levels of the equipment recipes shown at that role level, in table order, each once.
std::vector<int> levelList(int nRoleLevel);
// The equipment page a role of that level starts on: (level - 3) / 10 from level 20, at most the last
// of the pages; 0 below level 20 or without pages.
int startPage(int nRoleLevel, int nPageCount);
// The recipes of a page of the type, in table order: equipment of minimum level 30 + 10 x page (20 too on
// page 0) shown at the role's level; gems of type page + 2; luck stones of type 1.
std::vector<ExchangeVo*> recipesOfPage(int nType, int nPage, int nRoleLevel);
// Whether the recipe makes a piece of equipment.
bool makesEquipment(const ExchangeVo* pRecipe);
}  // namespace SynthesisRecipes

#endif
