// The tower formations: the kept hit points of both sides, the local edits of the player's formation,
// the tower's order of the heroes and the climb from floor to floor.

#include <algorithm>

#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "GameData/TableNames.h"
#include "GameModule/GameEquipTower/EquipTowerHpClass.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameEquipTower/EquipTowerModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationEvents.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/FrameTips/TipsManager.h"

namespace {
// Shown under Module_EquipTower, while kRoleStaysCode goes out under Module_Formation; each code
// has to stay with its module.
const int kNoHpCode = -10005;
const int kRoleStaysCode = -10100;
// Tower weights: on the formation well ahead, without hit points behind the rest.
const int kOnFormationWeight = 100000000;
// A tenth of the formation weight, so a dead hero on the formation still outranks the rest: a sort
// flag of 500 becomes 100000500 on the formation, 90000500 on it without hit points and -9999500
// off it without hit points.
const int kDeadWeight = 10000000;

// The unit on a site: id 0 when empty; the type as the entry holds it, or nEmptyType when it has none.
void siteUnit(FormationElementVo* pFormation, int nSite, long long& llId, int& nType, int nEmptyType)
{
    // A site takes two entries: for site 12 the id is under "12" and the unit type under
    // "targetType12". A missing id reads as 0, which the callers take for an empty site.
    DataEntry* pSites = pFormation->getFormationDetail();
    const std::string strSite = std::to_string(nSite);
    llId = pSites->valueForKeyRF(strSite).longlongValue(0);
    nType = pSites->valueForKeyRF("targetType" + strSite).intValue(nEmptyType);
}
}  // namespace

// Copies field by field because the tower's unit record and the formation's are separate protocol
// types. A field added to the tower's record reaches the formation only if it is copied here as
// well.
void FormatElementVoForEquipTower::addFormatUnitVoFromTower(const EquipTowerProtocol::FormationUnitVO& unit)
{
    FormationProtocol::FormationUnitVO record;
    record.present = unit.present;
    record.baseId = unit.baseId;
    record.fightCapacity = unit.fightCapacity;
    record.targetId = unit.targetId;
    record.petModel = unit.petModel;
    record.qualityId = unit.qualityId;
    record.site = unit.site;
    record.speedValue = unit.speedValue;
    record.starCount = unit.starCount;
    record.targetType = unit.targetType;
    addFormatUnitVo(record);
    // The display record alone does not place the unit; this second step enters its id and type,
    // as text, under its site.
    addKeyValueBySite(std::to_string(unit.site), std::to_string(unit.targetId), std::to_string(unit.targetType));
}

// The maximum can be 0: keepMyHpRecords stores the dead heroes with 0 of 0. A caller that divides
// by it has to test it first.
void EquipTowerManager::getPetHpDetail(long long llId, UnitType type, int& nMaxHp, int& nCurHp, bool bMine) const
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
    // The old records must go first: keepRecord skips a unit that already has one, so values from
    // an earlier reply would otherwise outlast the new ones.
    releaseRecords(m_myHps);
    RoleDataEntry* pRole = Singleton<RoleManager>::instance()->getHero();
    const long long llPlayerId = pRole->getLongAttribute(RoleKey::kPlayerId);
    // The reply gives one number for the role, used here as both current and maximum. The role
    // therefore never shows a partial loss: 80 is kept as 80 of 80.
    keepRecord(m_myHps, llPlayerId, kUnitRole, info.roleHp, info.roleHp);
    for (const EquipTowerProtocol::PetHpVO& pet : info.petHps)
        keepRecord(m_myHps, pet.petId, kUnitPet, pet.hp, pet.maxHp);
    // Runs after the heroes with hit points, so those win: a hero listed with 30 of 100 and again
    // among the dead stays at 30 of 100.
    for (long long llDeadId : info.deadPetIds) keepRecord(m_myHps, llDeadId, kUnitPet, 0, 0);
}

void EquipTowerManager::keepEnemyHpRecords(const std::vector<EquipTowerProtocol::FormationUnitWithHpVO>& units)
{
    releaseRecords(m_enemyHps);
    // The key takes the type from the unit itself, so a role and a hero with the same id on the
    // enemy side get separate records.
    for (const EquipTowerProtocol::FormationUnitWithHpVO& unit : units)
        keepRecord(m_enemyHps, unit.unit.targetId, static_cast<UnitType>(unit.unit.targetType), unit.hp, unit.maxHp);
}

// Stores one unit's hit points under its type and id. The map owns the single reference that new
// creates; releaseRecords gives it back.
void EquipTowerManager::keepRecord(HpRecords& records, long long llId, UnitType type, int nCurHp, int nMaxHp)
{
    const UnitKey key(type, llId);
    // Tested before the record is created, so a duplicate allocates nothing and the first record
    // stays.
    if (records.count(key)) return;
    EquipTowerHpClass* pRecord = new EquipTowerHpClass();
    pRecord->setTargetId(llId);
    pRecord->setTargetType(type);
    // The dead flag is derived here from the current value alone; the maximum plays no part.
    pRecord->setIsDead(nCurHp == 0);
    pRecord->setCurHpValue(nCurHp);
    pRecord->setMaxHpValue(nMaxHp);
    records.emplace(key, pRecord);
}

void EquipTowerManager::releaseRecords(HpRecords& records)
{
    // Drops the map's one reference to each record. The map must be cleared right after, or its
    // pointers could lead to destroyed objects.
    for (auto& record : records) record.second->release();
    records.clear();
}

// Walks the nine sites 11 to 33 and looks up the kept hit points of each unit it finds. A unit
// with no record at all counts as dead too, so a formation edited before any floor reply has come
// in blocks the challenge.
bool EquipTowerManager::checkTowerFormatPetDead() const
{
    bool bDead = false;
    for (int nRow = 1; nRow <= 3; ++nRow) {
        for (int nColumn = 1; nColumn <= 3; ++nColumn) {
            long long llId = 0;
            int nType = 0;
            // Row and column form the site number: row 2, column 3 is site 23.
            siteUnit(m_pMyFormation, nRow * 10 + nColumn, llId, nType, 0);
            // An empty site must be skipped: id 0 has no record, would read as 0 hit points and
            // make the whole formation count as dead.
            if (llId == 0) continue;
            int nMaxHp = 0;
            int nCurHp = 0;
            getPetHpDetail(llId, static_cast<UnitType>(nType), nMaxHp, nCurHp, true);
            if (nCurHp == 0) {
                bDead = true;
                // Leaves the inner loop only. The remaining rows are still walked, but nothing
                // sets the flag back, so the result stands.
                break;
            }
        }
    }
    return bDead;
}

// Tests places only, not hit points; updateTowerFormatSite does the reverse and does not test the
// limit of units. A caller placing a unit needs both.
bool EquipTowerManager::checkCanOnload(int nSite, long long llId, UnitType type) const
{
    const std::string strId = std::to_string(llId);
    const std::string strType = std::to_string(static_cast<int>(type));
    if (m_pMyFormation->checkHasPetOnCertainSite(std::to_string(nSite), llId, type)) return false;
    // With five units placed, one of them may still move to another site, while a sixth is refused
    // even when the target site is occupied.
    return m_pMyFormation->isOnFormation(strId, strType) || m_pMyFormation->getOnFormationCount() < kMaxFormatUnits;
}

// Places a unit in three stages: both refusals come first and leave everything untouched, then the
// affected units are reported as changed, and last the site is rewritten and the speed helper
// refreshed.
void EquipTowerManager::updateTowerFormatSite(int nSite, long long llId, UnitType type)
{
    // Both formations exist from construction on; a stop leaves empty ones.
    FormatElementVoForEquipTower* pFormation = m_pMyFormation;
    TipsManager* pTips = Singleton<TipsManager>::instance();
    int nMaxHp = 0;
    int nCurHp = 0;
    getPetHpDetail(llId, type, nMaxHp, nCurHp, true);
    // Covers a unit without a kept record as well, since getPetHpDetail gives it 0 current hit
    // points.
    if (nCurHp == 0) {
        pTips->showNetOptTip(Module_EquipTower, kNoHpCode, -1);
        return;
    }
    long long llOccupant = 0;
    int nOccupantType = 0;
    siteUnit(pFormation, nSite, llOccupant, nOccupantType, 1);
    const std::string strId = std::to_string(llId);
    const std::string strType = std::to_string(static_cast<int>(type));
    // The role can be moved, never replaced.
    if (nOccupantType == kUnitRole && !pFormation->isOnFormation(strId, strType)) {
        pTips->showNetOptTip(Module_Formation, kRoleStaysCode, -1);
        return;
    }
    // Two units can change state here, the one that held the site and the one arriving. An empty
    // site has id 0 and reports only the newcomer.
    if (llOccupant > 0) Singleton<PetEnlistManager>::instance()->insertPetListChanged(llOccupant, static_cast<UnitType>(nOccupantType));
    Singleton<PetEnlistManager>::instance()->insertPetListChanged(llId, type);
    pFormation->updatePetBySite(std::to_string(nSite), strId, strType);
    Singleton<FormationManager>::instance()->refreshTowerSelfSpeedHelper();
}

void EquipTowerManager::removeTowerFormatSite(long long llId, UnitType type)
{
    FormatElementVoForEquipTower* pFormation = m_pMyFormation;
    const std::string strSite = pFormation->getSiteByTargetId(std::to_string(llId), std::to_string(static_cast<int>(type)));
    Singleton<PetEnlistManager>::instance()->insertPetListChanged(llId, type);
    // A unit that stands on no site leaves the formation as it is, yet it is still reported as
    // changed and the speed helper still refreshed.
    if (!strSite.empty()) pFormation->removePetBySite(strSite);
    Singleton<FormationManager>::instance()->refreshTowerSelfSpeedHelper();
}

// Only reads the sites and reports; the formation itself is not emptied. It has to run while the
// old units are still in place, which is why parseMyFormation calls it before it parses the new
// state.
void EquipTowerManager::unloadFormatPetList()
{
    for (const char* pszSite : kFormationSites) {
        long long llId = 0;
        int nType = 0;
        siteUnit(m_pMyFormation, std::stoi(pszSite), llId, nType, 0);
        // The role is left out because the change list belongs to PetEnlistManager, which deals in
        // pets.
        if (llId != 0 && nType != kUnitRole) Singleton<PetEnlistManager>::instance()->insertPetListChanged(llId, static_cast<UnitType>(nType));
    }
}

// Goes through the kept hit points, not through the list to be sorted. New weights go to heroes
// that are on the formation or have no hit points left; a hero without a kept record gets none
// here.
void EquipTowerManager::refreshPetWeightForTower()
{
    for (const auto& entry : m_myHps) {
        // The role's record is keyed by the player id, which must not be looked up as a hero id.
        if (entry.first.first == kUnitRole) continue;
        const long long llPetId = entry.first.second;
        PetElementVo* pPet = Singleton<PetEnlistManager>::instance()->getPetElementVoByTargetIdFromServer(llPetId);
        if (!pPet) {
            cocos2d::CCLog("EquipTowerManager: kept hit points name hero %lld, which the player does not own; "
                           "its tower weight is left",
                           llPetId);
            continue;
        }
        const int nCurHp = entry.second->getCurHpValue();
        const bool bOn = m_pMyFormation->isOnFormation(std::to_string(llPetId), std::to_string(static_cast<int>(kUnitPet)));
        if (!bOn && nCurHp != 0) continue;
        // Starts from the general sort flag, not from the tower flag written below, so repeated
        // refreshes do not add the weights up.
        int nWeight = pPet->getSortFlag();
        if (bOn) nWeight += kOnFormationWeight;
        if (nCurHp == 0) nWeight -= kDeadWeight;
        pPet->setSortFlagTower(nWeight);
    }
}

// Weights are refreshed before sorting, because the comparison reads only the tower flags. Heroes
// of equal weight keep the order the caller passed in.
void EquipTowerManager::getPetListForTower(std::vector<long long>& petIds)
{
    refreshPetWeightForTower();
    auto weight = [](long long llId) {
        PetElementVo* pPet = Singleton<PetEnlistManager>::instance()->getPetElementVoByTargetIdFromServer(llId);
        // An id the player does not own weighs 0 and stays in the list.
        return pPet ? pPet->getSortFlagTower() : 0;
    };
    std::stable_sort(petIds.begin(), petIds.end(),
                     [&weight](long long llLeft, long long llRight) { return weight(llLeft) > weight(llRight); });
}

// Steps through the floor map, which is ordered by id, so gaps do not matter: with floors 1, 2 and
// 5, the floor after 2 is 5. With no floor won it gives the lowest one.
int EquipTowerManager::getTowerNextLayerIndex() const
{
    if (m_account.nMyLayer == 0) return m_positions.empty() ? 0 : m_positions.begin()->first;
    auto found = m_positions.find(m_account.nMyLayer);
    // The order of the tests matters: the iterator is advanced only once it is known to point at a
    // floor, since advancing the end iterator is undefined.
    if (found == m_positions.end() || ++found == m_positions.end()) return 0;
    return found->first;
}

void EquipTowerManager::TowerFightResult(bool bWin)
{
    // Must run once per won battle, as each call moves on a floor. A win on the last floor stores
    // 0, the same value as no floor won.
    if (bWin) m_account.nMyLayer = getTowerNextLayerIndex();
}

void EquipTowerManager::getTowerElitePosList(std::vector<int>& floorIds) const
{
    floorIds.clear();
    for (const auto& entry : m_positions)
        if (entry.second->getTroopType() == EquipTowerPositionBaseVo::kTroopElite) floorIds.push_back(entry.first);
}

// Depends on the map that startRun fills and stopRun clears, so outside a run every id gives null.
EquipTowerPositionBaseVo* EquipTowerManager::getTowerPositionBaseVo(int nFloorId) const
{
    auto found = m_positions.find(nFloorId);
    return found == m_positions.end() ? nullptr : found->second;
}

// Reads the table directly and therefore works without a running manager, unlike
// getTowerPositionBaseVo.
EquipTowerPositionBaseVo* EquipTowerManager::getTowerPositonVo(int nFloorId)
{
    return findGameRecord<EquipTowerPositionBaseVo>(EquipTowerPositionConfig, nFloorId);
}
