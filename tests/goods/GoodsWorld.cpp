#include "GoodsWorld.h"

#include "Common/Singleton.h"
#include "GameData/GameData.h"
#include "GameModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameDataSetup.h"

namespace goodstest {

void loadTables(cocos2d::testing::Harness& harness)
{
    harness.setResourceRoot(GAME_RESOURCE_ROOT);
    GameModuleData* pData = Singleton<GameModuleData>::instanceInit();
    if (pData->getLoadedTableCount() == 0) registerAndLoadTables(*pData);
    harness.captureLog().clear();
}

namespace {
ItemProtocol::GoodVO goodOf(int nPackage, int nBaseId, long long llId, int nCount)
{
    ItemProtocol::GoodVO goods;
    goods.present = 1;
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
    backpack.equips = std::move(equips);
    backpack.items = std::move(items);
    return backpack;
}

std::vector<std::string> gridKeys(GridBackpack* pPackage, int nGrids)
{
    std::vector<std::string> keys;
    for (int i = 0; i < nGrids; ++i) {
        Goods* pGoods = pPackage->getGoodsByGridIndex(i);
        keys.push_back(pGoods ? pGoods->indentification() : "-");
    }
    return keys;
}

}  // namespace goodstest
