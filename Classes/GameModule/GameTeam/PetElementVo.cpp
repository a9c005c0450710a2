/*
 * Keeps one hero's table row, server state and attributes together and derives its fight capacity
 * and sort flag from them. A server record goes through applyServerRecord, which fills the server
 * part, replaces the attributes and then recalculates the capacity. Formation membership is cached
 * separately, so updatePetFormatState must run after a formation change before getSortFlag
 * reflects it.
 */
#include "GameModule/GameTeam/PetElementVo.h"

#include "CCConsole.h"
#include "Common/Units/Utils.h"
#include "GameLuaExport/PowerFormula.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "SharedModule/GameTeam/UnitType.h"

PetElementVo::PetElementVo(PetBaseAttrVo* pClientData)
    : pPetClientData(pClientData),
      pPetServerData(new PetServerData()),
      m_nFightCapacity(0),
      m_bOnFormation(false)
{
}

PetElementVo::~PetElementVo()
{
    // The entry owns only its server part; the table row is borrowed. Copying is deleted, so no
    // second entry can free the same part.
    delete pPetServerData;
}

void PetElementVo::calcFightCapacity()
{
    const PowerAttributes attributes{
        {getIntAttribute(RoleKey::kHpMax), getIntAttribute(RoleKey::kPhysicAttack),
         getIntAttribute(RoleKey::kPhysicDefence), getIntAttribute(RoleKey::kHit),
         getIntAttribute(RoleKey::kDodge), getIntAttribute(RoleKey::kCritical),
         getIntAttribute(RoleKey::kCriticalResist), getIntAttribute(RoleKey::kFocus),
         getIntAttribute(RoleKey::kBlock), getIntAttribute(RoleKey::kSpeed)}};
    m_nFightCapacity = 0;
    if (!evalPowerFormula(attributes, m_nFightCapacity))
        cocos2d::CCLog("calcFightCapacity: formula 10014 missing, hero %lld left at 0",
                       pPetServerData->m_llServerId);
}

void PetElementVo::updatePetFormatState()
{
    FormationManager* pFormations = Singleton<FormationManager>::instance();
    FormationElementVo* pFormation = pFormations->getFormationDetailById(pFormations->getUserFormationId());
    m_bOnFormation = pFormation && pFormation->isOnFormation(std::to_string(pPetServerData->m_llServerId),
                                                             std::to_string(kUnitPet));
}

int PetElementVo::getSortFlag() const
{
    const int nStar = pPetClientData ? pPetClientData->getStarCount() : 0;
    const int nQuality = pPetClientData ? pPetClientData->getQuality() : 0;
    // Star 3, quality 4 and capacity 5200 on the formation give 300000 + 40000 + 5200 + 1000000 =
    // 1345200. Capacity is added unscaled, so 10000 of it weighs as much as one quality step.
    return nStar * 100000 + nQuality * 10000 + m_nFightCapacity + (m_bOnFormation ? 1000000 : 0);
}

void PetElementVo::resetFightAttrs()
{
    removeAllKeyValue();
    m_nFightCapacity = 0;
}

void PetElementVo::setPetOwnerAndPlayer(long long llServerId, long long llOwnerId, int nModel, int nQuality,
                                        int nStar, int nQualityIdentity, const std::string& strTalents)
{
    PetServerData& server = *pPetServerData;
    server.m_llServerId = llServerId;
    server.m_llOwnerId = llOwnerId;
    server.m_nModel = nModel;
    server.m_nQuality = nQuality;
    server.m_nStar = nStar;
    server.m_nQualityIdentity = nQualityIdentity;
    server.m_strTalents = strTalents;
    server.m_bRecruited = true;
}

void PetElementVo::applyServerRecord(const PetProtocol::PetVO& pet)
{
    setPetOwnerAndPlayer(pet.petId, pet.ownerId, pet.modelId, QualityUpgradeClientTable::getQuality(pet.qualityIdentity),
                         pet.star, pet.qualityIdentity, pet.talents);
    // Clearing comes before filling, so an attribute absent from the new record does not survive
    // from the old one; the capacity is computed last because it reads the new values.
    resetFightAttrs();
    Utils::dataEntryFromIkIvVector(pet.attributes, *this);
    calcFightCapacity();
}
