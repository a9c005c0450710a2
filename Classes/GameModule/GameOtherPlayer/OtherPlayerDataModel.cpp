/*
 * Stores what is known of one viewed player and answers lookups on it. Heroes are made on demand
 * in a map by id, while the formation is a separate record that names units by site.
 * getPetIdVector reads that record alone, so an id it returns need not have an entry in the map
 * yet.
 */
#include "GameModule/GameOtherPlayer/OtherPlayerDataModel.h"

#include <string>

#include "CoreData/KeyValue.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameFriend/FriendElementVo.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameModule/GameFriend/LeaveMsgClientVo.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/PetElementVo.h"

namespace {
// A site's unit type for a hero.
const int kSiteHero = 2;
// The package type of another player's worn equipment; it is never one of the player's own.
const int kViewedEquipPackage = -1;
}  // namespace

OtherPlayerDataModel::OtherPlayerDataModel()
    : m_pHero(new RoleDataEntry()), m_pFormation(new FormationElementVo()),
      m_pEquipBackpack(NoneGridBackpack::create(kViewedEquipPackage))
{
    m_pEquipBackpack->retain();
}

OtherPlayerDataModel::~OtherPlayerDataModel()
{
    m_pHero->release();
    // A plain object without a reference count, so it is deleted where its neighbours are
    // released.
    delete m_pFormation;
    m_pEquipBackpack->release();
    for (auto& pet : m_pets) pet.second->release();
    LeaveMsgClientVo::releaseMessages(m_messages);
}

PetElementVo* OtherPlayerDataModel::getPetElementByPetId(long long llPetId)
{
    auto found = m_pets.find(llPetId);
    if (found != m_pets.end()) return found->second;
    // The reference that new gives is the one the map keeps until the destructor, so callers get a
    // borrowed pointer. Asking adds an entry; hasPet tests without adding.
    PetElementVo* pPet = new PetElementVo(nullptr);
    m_pets.emplace(llPetId, pPet);
    return pPet;
}

void OtherPlayerDataModel::getPetIdVector(std::vector<long long>& ids) const
{
    ids.clear();
    DataEntry* pSites = m_pFormation->getFormationDetail();
    for (const char* pszSite : kFormationSites) {
        const std::string strUnit = KeyValue::stringValue(pSites->valueForKey(std::string(pszSite)), "");
        if (strUnit.empty() || strUnit == "0") continue;
        // The type stands under its own key beside the unit: for site "11" the unit is read from
        // "11" and its type from "targetType11". A type of 2 adds the id, another or a missing one
        // skips the site.
        const int nType = KeyValue::intValue(pSites->valueForKey("targetType" + std::string(pszSite)), 0);
        if (nType != kSiteHero) continue;
        ids.push_back(KeyValue::longlongValue(pSites->valueForKey(std::string(pszSite)), 0));
    }
}

void OtherPlayerDataModel::parseMsgVoList(const std::vector<FriendProtocol::FriendLeaveMsgVO>& messages)
{
    LeaveMsgClientVo::replaceMessages(m_messages, messages);
}
