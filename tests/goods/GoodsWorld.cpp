/*
 * Supplies the goods tests with their world and their data: it loads the tables, opens the stage
 * and builds the protocol records that a package's updateBackpack takes. goodOf fills the part
 * that equipment and item records share, and backpackOf gathers both kinds into one message. The
 * remaining functions turn recipes and package contents into plain ids and keys that a test can
 * compare in one step.
 */
#include "GoodsWorld.h"

#include "Common/Singleton.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameShop/ExchangeModel.h"
#include "cocos2d.h"
#include "support/GameWorld.h"
#include "TestPaths.h"

namespace goodstest {

void loadTables(cocos2d::testing::Harness& harness)
{
    testsupport::loadWorldTables(harness, GAME_RESOURCE_ROOT);
    // Set on every call, because each test brings its own harness even when the tables are already
    // there.
    harness.setResourceRoot(GAME_RESOURCE_ROOT);
}

namespace {
ItemProtocol::GoodVO goodOf(int nPackage, int nBaseId, long long llId, int nCount)
{
    ItemProtocol::GoodVO goods;
    // Each level of a message has its own mark: goods, record and backpack all set present.
    goods.present = 1;
    // The message fields are narrower than the parameters: a package number must fit a signed char
    // (up to 127) and a count a short (up to 32767).
    goods.packageType = static_cast<signed char>(nPackage);
    goods.baseId = nBaseId;
    goods.count = static_cast<short>(nCount);
    goods.goodsId = llId;
    return goods;
}
}  // namespace

ItemProtocol::EquipVO equipRecord(int nPackage, int nBaseId, long long llId, int nCount, int nNew, long long llWearer,
                                  int nWearerType, int nFightCapacity)
{
    ItemProtocol::EquipVO equip;
    equip.present = 1;
    equip.goods = goodOf(nPackage, nBaseId, llId, nCount);
    equip.isNew = static_cast<signed char>(nNew);
    equip.wearerId = llWearer;
    equip.wearerType = static_cast<signed char>(nWearerType);
    equip.fightCapacity = nFightCapacity;
    return equip;
}

ItemProtocol::ItemVO itemRecord(int nPackage, int nBaseId, long long llId, int nCount)
{
    ItemProtocol::ItemVO item;
    item.present = 1;
    item.goods = goodOf(nPackage, nBaseId, llId, nCount);
    return item;
}

ItemProtocol::BackpackVO backpackOf(std::vector<ItemProtocol::EquipVO> equips, std::vector<ItemProtocol::ItemVO> items)
{
    ItemProtocol::BackpackVO backpack;
    backpack.present = 1;
    // The lists are taken by value and moved in, so a temporary passed by the caller is not copied
    // again.
    backpack.equips = std::move(equips);
    backpack.items = std::move(items);
    return backpack;
}

void openStage(cocos2d::testing::Harness& harness)
{
    testsupport::WorldOptions options;
    options.resourceRoot = GAME_RESOURCE_ROOT;
    options.stage = true;
    options.commonSheets = true;
    testsupport::startGameWorld(harness, options);
}

ExchangeVo* recipe(int nId)
{
    // A plain search in list order; should two recipes share an id, the first is returned.
    for (ExchangeVo* pRecipe : ExchangeVo::allRecipes())
        if (pRecipe->getId() == nId) return pRecipe;
    return nullptr;
}

std::vector<int> recipeIds(const std::vector<ExchangeVo*>& recipes)
{
    std::vector<int> ids;
    // Keeps the order of the recipes, and the list must not hold null.
    for (ExchangeVo* pRecipe : recipes) ids.push_back(pRecipe->getId());
    return ids;
}

std::vector<std::string> gridKeys(GridBackpack* pPackage, int nGrids)
{
    std::vector<std::string> keys;
    // Runs from grid 0 to nGrids - 1 and adds one entry per grid, so an entry's place is its grid
    // index. With 0 grids the list is empty.
    for (int i = 0; i < nGrids; ++i) {
        Goods* pGoods = pPackage->getGoodsByGridIndex(i);
        keys.push_back(pGoods ? pGoods->indentification() : "-");
    }
    return keys;
}

}  // namespace goodstest
