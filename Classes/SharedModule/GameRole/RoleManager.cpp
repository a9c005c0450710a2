#include "SharedModule/GameRole/RoleManager.h"

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "SharedModule/GameRole/RoleDataModel.h"

RoleManager::RoleManager()
    : m_pHero(new RoleDataEntry()), m_bIsRole(false), m_llPreEquipId(0), m_llCurrentPlayerId(0)
{
}

RoleManager::~RoleManager()
{
    m_pHero->release();
}

void RoleManager::unload()
{
    m_pHero->removeAllKeyValue();
    m_pHero->setOwnerId(0);
    m_pHero->setOwnerValue(0);
    m_bIsRole = false;
    m_llPreEquipId = 0;
    m_llCurrentPlayerId = 0;
}

int RoleManager::getAttribute(int nKey) const
{
    return m_pHero->getIntAttribute(nKey);
}

int RoleManager::getGoldNum() const
{
    return m_pHero->getIntAttribute(RoleKey::kGold);
}

int RoleManager::getCrystalNum() const
{
    return m_pHero->getIntAttribute(RoleKey::kCrystal);
}

int RoleManager::getLevel() const
{
    return m_pHero->getIntAttribute(RoleKey::kLevel);
}

int RoleManager::getVipLevel() const
{
    return m_pHero->getIntAttribute(RoleKey::kVipLevel);
}

void RoleManager::updateAttributes(const std::vector<KeyValue>& vecCells)
{
    if (vecCells.empty()) return;
    std::vector<int> vecKeys;
    vecKeys.reserve(vecCells.size());
    for (const KeyValue& cell : vecCells) {
        m_pHero->addKeyValue(cell);
        vecKeys.push_back(Utils::converToInt(cell.getKey()));
    }
    RoleDataEntry* pHero = m_pHero;
    m_attributeNotify.notifyInterface([pHero, &vecKeys](IRoleAttributeEvent* pListener) {
        pListener->onRoleAttributesChanged(pHero, vecKeys);
    });
}

RoleDataEntry* ownRole()
{
    return Singleton<RoleManager>::instance()->getHero();
}
