#include "GameModule/GameEquipTower/EquipTowerManager.h"

#include "Common/Singleton.h"
#include "GameModule/GameEquipTower/EquipTowerHpClass.h"
#include "GameModule/GameEquipTower/View/EquipTowerPanel.h"
#include "GameModule/GameRole/RoleDataModel.h"
#include "GameModule/GameRole/RoleManager.h"
#include "GameUI/CommonUI/TipsManager.h"

EquipTowerManager::~EquipTowerManager()
{
    delete m_pMyFormation;
    delete m_pEnemyFormation;
    releaseRecords(m_myHps);
    releaseRecords(m_enemyHps);
}

void EquipTowerManager::reqEquipTowerEnter()
{
    // The manager lives for the process, so the reply always finds it.
    EquipTowerProtocol::SendEnter().send([](const EquipTowerProtocol::EquipTowerVO& reply) {
        Singleton<EquipTowerManager>::instance()->respEquipTowerEnter(reply);
    });
}

void EquipTowerManager::respEquipTowerEnter(const EquipTowerProtocol::EquipTowerVO& reply)
{
    if (!reply.present) {
        cocos2d::CCLog("EquipTowerManager: the tower's enter reply holds no record; the tower stays closed");
        return;
    }
    Singleton<TipsManager>::instance()->showNetOptTip(Module_EquipTower, reply.result, -1);
    if (reply.result != 0) return;
    m_nResetCount = reply.resetCount;
    m_nMyLayer = reply.layer;
    Singleton<EquipTowerPanel>::instanceInit()->pushUIBoard(false, nullptr, true, true);
}

void EquipTowerManager::setMyFormatElementTower(FormatElementVoForEquipTower* pFormation)
{
    if (pFormation == m_pMyFormation) return;
    delete m_pMyFormation;
    m_pMyFormation = pFormation;
}

void EquipTowerManager::setEnemyFormatTower(FormatElementVoForEquipTower* pFormation)
{
    if (pFormation == m_pEnemyFormation) return;
    delete m_pEnemyFormation;
    m_pEnemyFormation = pFormation;
}

void EquipTowerManager::getPetHpDetail(long long llId, UnitType type, int& nMaxHp, int& nCurHp,
                                       bool bMine) const
{
    const HpRecords& records = bMine ? m_myHps : m_enemyHps;
    auto found = records.find(UnitKey(type, llId));
    if (found == records.end()) {
        nMaxHp = 1;
        nCurHp = 0;
        return;
    }
    nMaxHp = found->second->getMaxHpValue();
    nCurHp = found->second->getCurHpValue();
}

void EquipTowerManager::keepMyHpRecords(const EquipTowerProtocol::EquipTowerLayerInfoVO& info)
{
    releaseRecords(m_myHps);
    RoleDataEntry* pRole = Singleton<RoleManager>::instance()->getHero();
    const long long llPlayerId = pRole->getLongAttribute(RoleKey::kPlayerId);
    keepRecord(m_myHps, llPlayerId, kUnitRole, info.roleHp, info.roleHp);
    for (const EquipTowerProtocol::PetHpVO& pet : info.petHps)
        keepRecord(m_myHps, pet.petId, kUnitPet, pet.hp, pet.maxHp);
    for (long long llDeadId : info.deadPetIds) keepRecord(m_myHps, llDeadId, kUnitPet, 0, 0);
}

void EquipTowerManager::keepEnemyHpRecords(
    const std::vector<EquipTowerProtocol::FormationUnitWithHpVO>& units)
{
    releaseRecords(m_enemyHps);
    for (const EquipTowerProtocol::FormationUnitWithHpVO& unit : units)
        keepRecord(m_enemyHps, unit.unit.targetId, static_cast<UnitType>(unit.unit.targetType), unit.hp,
                   unit.maxHp);
}

void EquipTowerManager::keepRecord(HpRecords& records, long long llId, UnitType type, int nCurHp, int nMaxHp)
{
    const UnitKey key(type, llId);
    if (records.count(key)) return;
    EquipTowerHpClass* pRecord = new EquipTowerHpClass();
    pRecord->setTargetId(llId);
    pRecord->setTargetType(type);
    pRecord->setIsDead(nCurHp == 0);
    pRecord->setCurHpValue(nCurHp);
    pRecord->setMaxHpValue(nMaxHp);
    records.emplace(key, pRecord);
}

void EquipTowerManager::releaseRecords(HpRecords& records)
{
    for (auto& record : records) record.second->release();
    records.clear();
}

void EquipTowerManager::TowerFightResult(bool bWin)
{
    if (!bWin) return;
    if (m_nCurrentLayer == 0) {
        m_nCurrentLayer = m_layerIds.empty() ? 0 : *m_layerIds.begin();
        return;
    }
    std::set<int>::const_iterator found = m_layerIds.find(m_nCurrentLayer);
    if (found == m_layerIds.end() || ++found == m_layerIds.end())
        m_nCurrentLayer = 0;
    else
        m_nCurrentLayer = *found;
}
