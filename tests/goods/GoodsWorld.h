#ifndef TESTS_GOODS_GOODSWORLD_H
#define TESTS_GOODS_GOODSWORLD_H

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "support/BoardLooks.h"
#include "support/GameWorld.h"
#include "testing/Harness.h"

class ExchangeVo;
class GridBackpack;
class UIBoard;

// The shipped tables loaded once (the game world's), and records of the item module built field by field.
namespace goodstest {
void loadTables(cocos2d::testing::Harness& harness);

ItemProtocol::EquipVO equipRecord(int nPackage, int nBaseId, long long llId, int nCount = 1, int nNew = 0,
                                  long long llWearer = 0, int nWearerType = 0, int nFightCapacity = 0);
ItemProtocol::ItemVO itemRecord(int nPackage, int nBaseId, long long llId, int nCount);
ItemProtocol::BackpackVO backpackOf(std::vector<ItemProtocol::EquipVO> equips,
                                    std::vector<ItemProtocol::ItemVO> items = {});

// The game world's stage: a running scene whose route node holds the board controller's root, at a fixed
// frame time, with the common sprite sheets.
void openStage(cocos2d::testing::Harness& harness);
// The "ExchangeConfig" recipe of the id; null when there is none.
ExchangeVo* recipe(int nId);
std::vector<int> recipeIds(const std::vector<ExchangeVo*>& recipes);

// The keys of the goods held, grid by grid ("-" for an empty grid), up to the grid given.
std::vector<std::string> gridKeys(GridBackpack* pPackage, int nGrids);
}  // namespace goodstest

#endif
