#ifndef TESTS_GOODS_GOODSWORLD_H
#define TESTS_GOODS_GOODSWORLD_H

#include <string>
#include <vector>

#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "testing/Harness.h"

class GridBackpack;

// The shipped tables loaded once, and records of the item module built field by field.
namespace goodstest {
void loadTables(cocos2d::testing::Harness& harness);

ItemProtocol::EquipVO equipRecord(int nPackage, int nBaseId, long long llId, int nCount = 1, int nNew = 0,
                                  long long llWearer = 0, int nWearerType = 0, int nFightCapacity = 0);
ItemProtocol::ItemVO itemRecord(int nPackage, int nBaseId, long long llId, int nCount);
ItemProtocol::BackpackVO backpackOf(std::vector<ItemProtocol::EquipVO> equips,
                                    std::vector<ItemProtocol::ItemVO> items = {});

// The keys of the goods held, grid by grid ("-" for an empty grid), up to the grid given.
std::vector<std::string> gridKeys(GridBackpack* pPackage, int nGrids);
}  // namespace goodstest

#endif
