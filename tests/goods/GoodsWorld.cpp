#include "GoodsWorld.h"

#include "Common/Singleton.h"
#include "GameData/GameData.h"
#include "GameModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameRoot/GameDataSetup.h"
#include "GameModule/GameShop/ExchangeModel.h"
#include "CoreData/KeyValue.h"
#include "CoreNetwork/Net.h"
#include "GameModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameMainUI/MainUITipManager.h"
#include "GameModule/GameReward/RewardManager.h"
#include "GameModule/GameRole/RoleDataModel.h"
#include "GameModule/GameRole/RoleManager.h"
#include "GameUI/CommonUI/TipsManager.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "cocos2d.h"
#include "CoreUI/UIFace.h"
#include "GameScene/TouchModel.h"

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

void openStage(cocos2d::testing::Harness& harness)
{
    cocos2d::CCDirector::sharedDirector()->setFixedDeltaTime(1.0f / 30);
    Singleton<GameController>::instance()->autoScreenAdapt();
    cocos2d::CCSpriteFrameCache* pFrames = cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache();
    pFrames->addSpriteFramesWithFile("android/ui/Common/Common0.plist");
    pFrames->addSpriteFramesWithFile("android/ui/Common/Common2.plist");
    cocos2d::CCScene* pScene = cocos2d::CCScene::create();
    TouchRouteNode* pRoute = TouchRouteNode::create();
    pScene->addChild(pRoute);
    Singleton<UIController>::instance()->joinToRootNode(pRoute);
    harness.runScene(pScene);
}

int countBoards(bool (*isOfClass)(UIBoard*))
{
    UIController* pCtrl = Singleton<UIController>::instance();
    int nCount = 0;
    for (UIBoard* pBoard : pCtrl->getShownBoards()) nCount += isOfClass(pBoard);
    for (UIBoard* pBoard : pCtrl->getWaitingBoards()) nCount += isOfClass(pBoard);
    return nCount;
}

ExchangeVo* recipe(int nId)
{
    for (ExchangeVo* pRecipe : ExchangeVo::allRecipes())
        if (pRecipe->getId() == nId) return pRecipe;
    return nullptr;
}

std::vector<int> recipeIds(const std::vector<ExchangeVo*>& recipes)
{
    std::vector<int> ids;
    for (ExchangeVo* pRecipe : recipes) ids.push_back(pRecipe->getId());
    return ids;
}

void setRole(std::initializer_list<std::pair<int, int>> values)
{
    RoleDataEntry* pRole = Singleton<RoleManager>::instance()->getHero();
    for (const auto& value : values) pRole->addKeyValue(KeyValue(KeyValue::IntKey(value.first), value.second));
}

void destroySingletons()
{
    Singleton<BackpackManager>::destroyInstance();
    Singleton<EquipManager>::destroyInstance();
    Singleton<TipsManager>::destroyInstance();
    Singleton<MainUITipManager>::destroyInstance();
    Singleton<RewardManager>::destroyInstance();
    Singleton<SoundManager>::destroyInstance();
    Singleton<RoleManager>::destroyInstance();
    Singleton<NetWorkCtrl>::destroyInstance();
    // Board singletons go before the engine harness resets.
    Singleton<GameController>::destroyInstance();
    Singleton<UIController>::destroyInstance();
    Singleton<UIFace>::destroyInstance();
    Singleton<TouchModel>::destroyInstance();
    // The goods screens' resource bar makes the login module; kept into the next test, a put-on reply
    // there also sends the login module's guide step.
    Singleton<LoginManager>::destroyInstance();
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
