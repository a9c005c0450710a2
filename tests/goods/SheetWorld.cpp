/*
 * Builds the starting state for tests of the hero sheet: a layer from the component layout, owned
 * heroes, and goods in the main backpack. The backpack functions turn short lists of pairs into
 * protocol records and hand them to updateBackpack in one go. holdItems empties the backpack first
 * while holdEquips does not, so a test that wants both calls holdItems first.
 */
#include "SheetWorld.h"

#include <vector>

#include "Common/Singleton.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GoodsWorld.h"
#include "UILayout.h"
#include "support/OwnedPets.h"

namespace sheettest {

CCWidgetLayer* componentLayer()
{
    return CCWidgetLayer::create("BackPackBoard/BackPackComponent.ExportJson");
}

// Gives null when the widget found is not a Layout, so callers check the result.
cocos2d::ui::Layout* layoutNamed(CCWidgetLayer* pLayer, const char* pszName)
{
    return dynamic_cast<cocos2d::ui::Layout*>(UIHelperX::seekWidgetByName(pLayer->getRootUIWidget(), pszName));
}

PetElementVo* ownPet(int nBaseId, long long llServerId, int nQualityIdentity, const std::string& strTalents,
                     std::initializer_list<std::pair<int, int>> attributes)
{
    return testsupport::ownPetRecord(
        testsupport::petRecord(nBaseId, llServerId, 1, nQualityIdentity, strTalents, attributes));
}

void holdItems(std::initializer_list<std::pair<int, int>> stacks)
{
    GridBackpack* pMain = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
    pMain->removeAllGoods();
    std::vector<ItemProtocol::ItemVO> items;
    // Server ids are handed out from 901 upwards, so two pairs with the same item id still become
    // separate stacks.
    long long llId = 900;
    for (const auto& stack : stacks) items.push_back(goodstest::itemRecord(0, stack.first, ++llId, stack.second));
    pMain->updateBackpack(goodstest::backpackOf({}, items));
}

void holdEquips(std::initializer_list<std::pair<int, long long>> pieces)
{
    GridBackpack* pMain = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
    std::vector<ItemProtocol::EquipVO> equips;
    for (const auto& piece : pieces) equips.push_back(goodstest::equipRecord(0, piece.first, piece.second));
    pMain->updateBackpack(goodstest::backpackOf(equips));
}

}  // namespace sheettest
