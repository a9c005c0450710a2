#include "GameModule/GameBackpack/BackpackManager.h"

#include "CCConsole.h"
#include "GameModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"

BackpackManager::BackpackManager() : m_packages{}
{
    for (int nType : {kPackageMain, kPackageShop, kPackageDressed}) {
        m_packages[nType] = new NoneGridBackpack(nType);
        m_packages[nType]->init();
    }
}

BackpackManager::~BackpackManager()
{
    for (GridBackpack* pPackage : m_packages) CC_SAFE_RELEASE(pPackage);
}

GridBackpack* BackpackManager::getPackage(int nPackageType) const
{
    if (nPackageType < 0 || nPackageType >= kPackageSlots) return nullptr;
    return m_packages[nPackageType];
}

void BackpackManager::removeAllBackpacks()
{
    for (GridBackpack* pPackage : m_packages) {
        if (pPackage) pPackage->removeAllGoods();
    }
}

bool BackpackManager::checkHaveNewGoods() const
{
    for (const auto& entry : m_packages[kPackageMain]->getGoodsMap()) {
        if (entry.second->getIsNewGoods()) return true;
    }
    return false;
}

void BackpackManager::removeNewGoodsState()
{
    for (const auto& entry : m_packages[kPackageMain]->getGoodsMap()) entry.second->setIsNewGoods(false);
}

void BackpackManager::reqQueryUserEquip(const std::vector<long long>& goodsIds)
{
    ItemProtocol::SendQueryUserEquip request;
    request.goodsIds = goodsIds;
    request.send([this](const std::vector<ItemProtocol::EquipVO>& equips) {
        m_backServeNotify.notifyInterface([&](IBackServeEvent* pListener) { pListener->backQueryEquipUpdate(equips); });
    });
}

void BackpackManager::reqQueryUserItem(const std::vector<long long>& goodsIds)
{
    ItemProtocol::SendQueryUserItem request;
    request.goodsIds = goodsIds;
    request.send([this](const std::vector<ItemProtocol::ItemVO>& items) {
        m_backServeNotify.notifyInterface([&](IBackServeEvent* pListener) { pListener->backQueryItemUpdate(items); });
    });
}
