#include "GameModule/GameTeam/PetEnlistManager.h"

#include <algorithm>

#include "CCConsole.h"
#include "CoreNetwork/Protocol/PetProtocol.h"
#include "GameModule/GameMainUI/MainUITipManager.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetModel.h"

PetEnlistManager::~PetEnlistManager()
{
    for (auto& entry : m_roster) entry.second->release();
}

int PetEnlistManager::getMaxStarNormal()
{
    PetStarConfigTable* pTable = PetStarConfigTable::sharedTable();
    return pTable ? pTable->getFirstStarWithoutCost() : 0;
}

void PetEnlistManager::reqUpgradeAllPetRecruited()
{
    PetProtocol::SendListAllPet().send();
}

void PetEnlistManager::checkPetNeedHandle()
{
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipHeroes, false);
}

PetElementVo* PetEnlistManager::getPetElementVoById(int nBaseId)
{
    auto found = m_roster.find(nBaseId);
    if (found != m_roster.end()) return found->second;
    PetBaseAttrVo* pClientData = PetBaseAttrTable::indexRecord(nBaseId);
    if (!pClientData) {
        cocos2d::CCLog("Table PetConfig has no hero id = %d", nBaseId);
        return nullptr;
    }
    PetElementVo* pEntry = new PetElementVo(pClientData);
    m_roster.emplace(nBaseId, pEntry);
    return pEntry;
}

PetElementVo* PetEnlistManager::getPetElementVoByTargetIdFromServer(long long llServerId)
{
    for (auto& entry : m_roster)
        if (entry.second->isOwned() && entry.second->pPetServerData->m_llServerId == llServerId) return entry.second;
    return nullptr;
}

void PetEnlistManager::getPetListByTabIndex(int nTab, std::vector<long long>& serverIds)
{
    std::vector<PetElementVo*> owned;
    for (auto& entry : m_roster)
        if (entry.second->isOwned()) owned.push_back(entry.second);
    std::stable_sort(owned.begin(), owned.end(),
                     [](PetElementVo* pA, PetElementVo* pB) { return pA->getSortFlag() > pB->getSortFlag(); });
    for (PetElementVo* pPet : owned)
        if (nTab == 0 || (pPet->pPetClientData && pPet->pPetClientData->getGenre() == nTab))
            serverIds.push_back(pPet->pPetServerData->m_llServerId);
}

void PetEnlistManager::handlerPushPetVo(const PetProtocol::PetVO& pet)
{
    PetElementVo* pEntry = getPetElementVoById(pet.baseId);
    if (!pEntry) return;
    PetServerData& server = *pEntry->pPetServerData;
    server.m_llServerId = pet.petId;
    server.m_nModel = pet.modelId;
    server.m_bRecruited = true;
    server.m_nQuality = QualityUpgradeClientTable::getQuality(pet.qualityIdentity);
    server.m_nStar = pet.star;
    server.m_nQualityIdentity = pet.qualityIdentity;
    server.m_strTalents = pet.talents;
    pEntry->removeAllKeyValue();
    for (const PetProtocol::IkIvVO& attribute : pet.attributes)
        pEntry->addKeyValue(KeyValue(KeyValue::IntKey(attribute.key), attribute.value));
    pEntry->calcFightCapacity();
    pEntry->updatePetFormatState();
    Singleton<FormationManager>::instance()->refreshSelfSpeedHelper();
    insertPetListChanged(pet.petId, kUnitPet);
}

void PetEnlistManager::insertPetListChanged(long long llTargetId, UnitType type)
{
    if (!getPetElementVoByTargetIdFromServer(llTargetId)) return;
    m_changeEvents.notifyInterface(
        [llTargetId, type](IPetChangeRecordEvent* pListener) { pListener->recordPetChangeData(llTargetId, type); });
}

void PetEnlistManager::refreshPetDataByFormatChange()
{
    for (auto& entry : m_roster) entry.second->updatePetFormatState();
}

void PetEnlistManager::refreshSinglePetStateByFormat(long long llServerId)
{
    if (PetElementVo* pPet = getPetElementVoByTargetIdFromServer(llServerId)) pPet->updatePetFormatState();
}
