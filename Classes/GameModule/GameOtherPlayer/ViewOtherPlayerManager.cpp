#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"

#include "CCConsole.h"
#include "GameModule/GameFriend/LeaveMsgClientVo.h"
#include "GameModule/GameRole/RoleDataModel.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetModel.h"

ViewOtherPlayerManager::ViewOtherPlayerManager()
    : m_pOtherPlayerHero(new RoleDataEntry()), m_pOtherPlayerFormation(new FormationElementVo())
{
}

ViewOtherPlayerManager::~ViewOtherPlayerManager()
{
    m_pOtherPlayerHero->release();
    delete m_pOtherPlayerFormation;
    releasePets();
    LeaveMsgClientVo::releaseMessages(m_messages);
}

void ViewOtherPlayerManager::setPlayerIdViewing(long long llPlayerId)
{
    if (llPlayerId != m_llPlayerIdViewing) {
        releasePets();
        LeaveMsgClientVo::releaseMessages(m_messages);
    }
    m_llPlayerIdViewing = llPlayerId;
}

RoleDataEntry* ViewOtherPlayerManager::getOtherPlayerHero() const
{
    return m_llPlayerIdViewing != 0 ? m_pOtherPlayerHero : nullptr;
}

PetElementVo* ViewOtherPlayerManager::getPetDetailById(long long llPetId)
{
    auto found = m_pets.find(llPetId);
    if (found != m_pets.end()) return found->second;
    PetElementVo* pPet = new PetElementVo(nullptr);
    m_pets.emplace(llPetId, pPet);
    return pPet;
}

void ViewOtherPlayerManager::respPetListFromOther(const std::vector<PetProtocol::PetVO>& pets)
{
    for (const PetProtocol::PetVO& pet : pets) {
        if (!pet.present) continue;
        PetBaseAttrVo* pClientData = PetBaseAttrTable::indexRecord(pet.baseId);
        if (!pClientData) {
            cocos2d::CCLog("Table PetConfig has no hero id = %d; the viewed player's hero %lld skipped",
                           pet.baseId, pet.petId);
            continue;
        }
        PetElementVo* pPet = getPetDetailById(pet.petId);
        pPet->pPetClientData = pClientData;
        pPet->applyServerRecord(pet);
    }
}

void ViewOtherPlayerManager::releasePets()
{
    for (auto& pet : m_pets) pet.second->release();
    m_pets.clear();
}

void ViewOtherPlayerManager::respMsgVosFromOther(const std::vector<FriendProtocol::FriendLeaveMsgVO>& messages)
{
    if (m_llPlayerIdViewing == 0) return;
    LeaveMsgClientVo::replaceMessages(m_messages, messages);
    m_detailEvents.notifyInterface([](IViewOtherDetailEvent* p) { p->onUpdateLeaveMsgList(); });
}
