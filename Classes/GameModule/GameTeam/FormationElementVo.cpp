/*
 * Keeps a formation in three stores: the site entry with id and type texts, the target list of ids
 * on the grid, and the display records by site number. A state string fills the first two;
 * addFormatUnitVo fills the records from server units, makeupFormatPetData from the player's own
 * data. updatePetBySite and removePetBySite change all three and have the roster refresh the pets
 * involved. The getters for base id, quality, stars, speed, fight capacity, icon and model start
 * from the records, so these must be filled first. The map owns one reference per record.
 */
#include "GameModule/GameTeam/FormationElementVo.h"

#include <algorithm>
#include <cstdlib>

#include "CCConsole.h"
#include "Common/Units/Utils.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormatPetDataVo.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "SharedModule/GameTeam/UnitType.h"

const char* const kFormationSites[9] = {"11", "12", "13", "21", "22", "23", "31", "32", "33"};

// Site 23 gives 2 * 3 + 3 - 3 = 6. The argument is not checked; only a grid site is sure to give
// its own place from 1 to 9.
int getFormationSiteIndex(int nSite)
{
    return (nSite / 10) * 3 + (nSite % 10) - 3;
}

namespace {
const char* const kTypeKey = "targetType";
const char* const kNoUnitId = "0";
const char* const kNoUnitType = "-1";

std::string typeKey(const std::string& strSite)
{
    return kTypeKey + strSite;
}

bool isGridSite(const std::string& strSite)
{
    return std::find(std::begin(kFormationSites), std::end(kFormationSites), strSite) != std::end(kFormationSites);
}

// The leading decimal integer of an id text, all 64 bits; 0 when there is none.
long long readId(const std::string& strId)
{
    return std::strtoll(strId.c_str(), nullptr, 10);
}
}  // namespace

FormationElementVo::FormationElementVo()
    : m_nId(0), m_nLevel(0), m_pBaseVo(nullptr), m_pUpgradeVo(nullptr), m_siteEntry("")
{
}

FormationElementVo::~FormationElementVo()
{
    releaseSitePets();
}

// The map copy from getFormatDataVO holds no references of its own, so its pointers must not be
// used after this unless they were retained.
void FormationElementVo::releaseSitePets()
{
    for (auto& entry : m_sitePets) entry.second->release();
    m_sitePets.clear();
}

// The entry "11_345_2" stores id 345 and type 2 for site 11 and lists 345, while "12_0_-1" stores
// an empty site and lists nothing. Display records are untouched and need their own step.
void FormationElementVo::parseFormationStateStr(const std::string& strState)
{
    m_siteEntry.removeAllKeyValue();
    m_targetList.clear();
    Utils::StringDeque entries;
    Utils::split(strState, "#", entries, true);
    for (const std::string& strEntry : entries) {
        Utils::StringDeque fields;
        Utils::split(strEntry, "_", fields, true);
        if (fields.size() < 3) {
            cocos2d::CCLog("Formation state entry \"%s\" has fewer than three fields; skipped", strEntry.c_str());
            continue;
        }
        if (!isGridSite(fields[0])) {
            cocos2d::CCLog("Formation state entry \"%s\" names no grid site; skipped", strEntry.c_str());
            continue;
        }
        writeSite(fields[0], fields[1], fields[2]);
        if (fields[1] != kNoUnitId) m_targetList.push_back(fields[1]);
    }
}

// Empty sites are written too, as in "12_0_-1", so the string has nine entries and
// parseFormationStateStr reads the same layout back.
std::string FormationElementVo::assembleFormat() const
{
    std::string strState;
    for (const char* pszSite : kFormationSites) {
        if (!strState.empty()) strState += "#";
        // An empty site reads and writes as no unit of no type.
        const std::string strId = siteTargetId(pszSite);
        const std::string strType = getTargetTypeBySite(pszSite);
        strState += pszSite;
        strState += "_" + (strId.empty() ? std::string(kNoUnitId) : strId);
        strState += "_" + (strType.empty() ? std::string(kNoUnitType) : strType);
    }
    return strState;
}

void FormationElementVo::parseFormatCombinationIdList(const std::string& strCombinations)
{
    Utils::StringDeque pieces;
    Utils::split(strCombinations, "_", pieces, true);
    m_combinationIds.clear();
    for (const std::string& strPiece : pieces) m_combinationIds.push_back(Utils::converToInt(strPiece));
}

// Changes only the list and does not look for duplicates; the next updateTargetsIsList rebuilds it
// from the site entry and drops an id that has no site.
void FormationElementVo::addTargetId(long long llTargetId)
{
    m_targetList.push_back(std::to_string(llTargetId));
}

void FormationElementVo::removeTargetId(long long llTargetId)
{
    auto found = std::find(m_targetList.begin(), m_targetList.end(), std::to_string(llTargetId));
    if (found != m_targetList.end()) m_targetList.erase(found);
}

void FormationElementVo::updateTargetsIsList()
{
    m_targetList.clear();
    for (const char* pszSite : kFormationSites) {
        const std::string strId = siteTargetId(pszSite);
        if (strId != kNoUnitId) m_targetList.push_back(strId);
    }
}

std::string FormationElementVo::siteTargetId(const std::string& strSite) const
{
    return KeyValue::stringValue(m_siteEntry.valueForKey(strSite), kNoUnitId);
}

long long FormationElementVo::siteTargetIdValue(const std::string& strSite) const
{
    return readId(siteTargetId(strSite));
}

void FormationElementVo::writeSite(const std::string& strSite, const std::string& strTargetId,
                                   const std::string& strType)
{
    m_siteEntry.addKeyValue(KeyValue(strSite, strTargetId));
    m_siteEntry.addKeyValue(KeyValue(typeKey(strSite), strType));
}

bool FormationElementVo::isOnFormation(const std::string& strTargetId, const std::string& strType) const
{
    return !getSiteByTargetId(strTargetId, strType).empty();
}

// Both texts must match, since a pet and the role may share an id. Asking for "0" with "-1" finds
// the first empty site, so pass a real unit.
std::string FormationElementVo::getSiteByTargetId(const std::string& strTargetId, const std::string& strType) const
{
    for (const char* pszSite : kFormationSites)
        if (siteTargetId(pszSite) == strTargetId && getTargetTypeBySite(pszSite) == strType) return pszSite;
    return "";
}

std::string FormationElementVo::getTargetTypeBySite(const std::string& strSite) const
{
    return KeyValue::stringValue(m_siteEntry.valueForKey(typeKey(strSite)), kNoUnitType);
}

bool FormationElementVo::hasPetOnSite(const std::string& strSite) const
{
    return getTargetTypeBySite(strSite) == std::to_string(kUnitPet);
}

// Works for any unit type, not just pets. An empty site fails first, so a target id of 0 never
// matches.
bool FormationElementVo::checkHasPetOnCertainSite(const std::string& strSite, long long llTargetId, int nType) const
{
    const long long llOnSite = siteTargetIdValue(strSite);
    return llOnSite != 0 && llOnSite == llTargetId && Utils::converToInt(getTargetTypeBySite(strSite)) == nType;
}

std::string FormationElementVo::getCurrentPlayerId() const
{
    for (const char* pszSite : kFormationSites)
        if (getTargetTypeBySite(pszSite) == std::to_string(kUnitRole)) return siteTargetId(pszSite);
    return "";
}

// On a free site only the site entry is written; the target list and display records stay as they
// were. An occupied site goes through the full placement, which updates all three.
void FormationElementVo::addKeyValueBySite(const std::string& strSite, const std::string& strTargetId,
                                           const std::string& strType)
{
    if (strSite.empty()) return;
    if (siteTargetId(strSite) != kNoUnitId)
        updatePetBySite(strSite, strTargetId, strType);
    else
        writeSite(strSite, strTargetId, strType);
}

// With unit 7 on site 11 and unit 9 on 12, placing 7 on 12 takes both records out, files 9 under
// 11 and 7 under 12, and writes the site entry to match. A unit new to the formation has no old
// site to offer, so the occupant's record is released and its id overwritten.
void FormationElementVo::updatePetBySite(const std::string& strSite, const std::string& strTargetId,
                                         const std::string& strType)
{
    const int nSite = Utils::converToInt(strSite);
    const long long llTargetId = readId(strTargetId);
    const int nType = Utils::converToInt(strType);
    const std::string strOldSite = getSiteByTargetId(strTargetId, strType);
    const bool bHasOldSite = !strOldSite.empty();
    // Has to come before any record is taken out, because a unit would otherwise be swapped with
    // itself.
    if (strOldSite == strSite) return;

    // The destination as it was, for the unit that leaves it.
    const std::string strDestType = getTargetTypeBySite(strSite);
    const std::string strDestId = siteTargetId(strSite);
    const long long llDestId = readId(strDestId);
    const int nDestType = Utils::converToInt(strDestType);

    // The record travels with its unit and keeps its values; a new one is filled from the player's
    // own data only when the unit is new or its record is missing.
    FormatPetDataVo* pPlaced = bHasOldSite ? takeSitePet(Utils::converToInt(strOldSite)) : nullptr;
    if (!pPlaced) {
        if (bHasOldSite) cocos2d::CCLog("Formation %d: site %s had no record of unit %s", m_nId, strOldSite.c_str(),
                                        strTargetId.c_str());
        pPlaced = new FormatPetDataVo();
        setSelfFormatPetVo(pPlaced, llTargetId, nType);
    }
    pPlaced->setSite(nSite);

    // References pass from takeSitePet to holdSitePet without a retain or release; only an
    // occupant with no site to go to is released. An id below 1 means the destination is empty.
    if (llDestId >= 1) {
        FormatPetDataVo* pOccupant = takeSitePet(nSite);
        if (pOccupant && bHasOldSite) {
            pOccupant->setSite(Utils::converToInt(strOldSite));
            holdSitePet(pOccupant->getSite(), pOccupant);
        } else if (pOccupant) {
            pOccupant->release();
        }
    }
    writeSite(strSite, strTargetId, strType);
    holdSitePet(nSite, pPlaced);
    // When the destination was empty, the saved values are "0" and "-1", so this same write clears
    // the old site.
    if (bHasOldSite) writeSite(strOldSite, strDestId, strDestType);
    updateTargetsIsList();

    // The refreshes come last, once the site entry, the records and the target list agree on the
    // new layout. The role is left out, as the roster holds pets.
    PetEnlistManager* pRoster = Singleton<PetEnlistManager>::instance();
    if (llDestId >= 1 && nDestType == kUnitPet) pRoster->refreshSinglePetStateByFormat(llDestId);
    if (nType == kUnitPet) pRoster->refreshSinglePetStateByFormat(llTargetId);
}

void FormationElementVo::removePetBySite(const std::string& strSite)
{
    const std::string strId = siteTargetId(strSite);
    auto found = std::find(m_targetList.begin(), m_targetList.end(), strId);
    if (found != m_targetList.end()) m_targetList.erase(found);
    // Id and type are read before writeSite overwrites them, because the refresh below still needs
    // both.
    const long long llId = readId(strId);
    const int nType = Utils::converToInt(getTargetTypeBySite(strSite));
    writeSite(strSite, kNoUnitId, kNoUnitType);
    if (llId >= 1 && nType == kUnitPet) Singleton<PetEnlistManager>::instance()->refreshSinglePetStateByFormat(llId);
    removeFormatPet(Utils::converToInt(strSite));
}

FormatPetDataVo* FormationElementVo::findSitePet(const std::string& strSite) const
{
    auto found = m_sitePets.find(Utils::converToInt(strSite));
    return found == m_sitePets.end() ? nullptr : found->second;
}

FormatPetDataVo* FormationElementVo::takeSitePet(int nSite)
{
    auto found = m_sitePets.find(nSite);
    if (found == m_sitePets.end()) return nullptr;
    FormatPetDataVo* pRecord = found->second;
    m_sitePets.erase(found);
    return pRecord;
}

void FormationElementVo::holdSitePet(int nSite, FormatPetDataVo* pRecord)
{
    FormatPetDataVo*& pHeld = m_sitePets[nSite];
    // Holding the same record again must not release it, since the map's reference may be its
    // last.
    if (pHeld && pHeld != pRecord) pHeld->release();
    pHeld = pRecord;
}

void FormationElementVo::removeFormatPet(int nSite)
{
    if (FormatPetDataVo* pRecord = takeSitePet(nSite)) pRecord->release();
}

// Changes the display record only; the unit's id and type reach the site entry through
// parseFormationStateStr or addKeyValueBySite.
void FormationElementVo::addFormatUnitVo(const FormationProtocol::FormationUnitVO& unit)
{
    FormatPetDataVo* pRecord = findSitePet(std::to_string(unit.site));
    if (!pRecord) {
        pRecord = new FormatPetDataVo();
        holdSitePet(unit.site, pRecord);
    }
    pRecord->setBaseId(unit.baseId);
    pRecord->setTargetId(unit.targetId);
    pRecord->setTargetType(unit.targetType);
    pRecord->setSite(unit.site);
    pRecord->setQualityId(unit.qualityId);
    pRecord->setPetModel(unit.petModel);
    pRecord->setSpeedValue(unit.speedValue);
    pRecord->setFightCapacity(unit.fightCapacity);
    pRecord->setStarCount(unit.starCount);
}

void FormationElementVo::makeupFormatPetData()
{
    RoleDataEntry* pHero = Singleton<RoleManager>::instance()->getHero();
    // Another player's formation keeps the records it has, since the local roster and role record
    // do not describe its units. With no role on the grid the id reads as 0, which matches no real
    // player.
    if (readId(getCurrentPlayerId()) != pHero->getLongAttribute(RoleKey::kPlayerId)) return;
    // The records are rebuilt from the site entry, so that must be filled first; releasing them
    // all also drops those of sites that are now empty.
    releaseSitePets();
    for (const char* pszSite : kFormationSites) {
        const long long llId = siteTargetIdValue(pszSite);
        if (llId == 0) continue;
        FormatPetDataVo* pRecord = new FormatPetDataVo();
        setSelfFormatPetVo(pRecord, llId, KeyValue::intValue(m_siteEntry.valueForKey(typeKey(pszSite)), 0));
        pRecord->setSite(Utils::converToInt(pszSite));
        holdSitePet(pRecord->getSite(), pRecord);
    }
}

void FormationElementVo::setSelfFormatPetVo(FormatPetDataVo* pRecord, long long llTargetId, int nType)
{
    pRecord->setTargetId(llTargetId);
    pRecord->setTargetType(nType);
    // Starting from 0 lets a pet missing from the roster, or a unit of another type, overwrite old
    // values in a reused record. The site is not set here; the callers do that.
    int nBaseId = 0, nModel = 0, nQualityId = 0, nStarCount = 0, nFightCapacity = 0, nSpeed = 0;
    if (nType == kUnitPet) {
        PetElementVo* pPet = Singleton<PetEnlistManager>::instance()->getPetElementVoByTargetIdFromServer(llTargetId);
        if (pPet) {
            if (pPet->pPetClientData) {
                nBaseId = pPet->pPetClientData->getId();
                nModel = Utils::converToInt(pPet->pPetClientData->getModel());
            }
            nQualityId = pPet->pPetServerData->m_nQualityIdentity;
            nStarCount = pPet->pPetServerData->m_nStar;
            nFightCapacity = pPet->getIntAttribute(RoleKey::kFightCapacity);
            nSpeed = pPet->getIntAttribute(RoleKey::kSpeed);
        } else {
            cocos2d::CCLog("Formation unit %lld is no hero of the roster; shown empty", llTargetId);
        }
    } else if (nType == kUnitRole) {
        RoleDataEntry* pHero = Singleton<RoleManager>::instance()->getHero();
        // The king id is read first because it is also the key of the star lookup below; without a
        // matching king the star count is 0.
        nBaseId = pHero->getIntAttribute(RoleKey::kKingId);
        MstKingStarVo* pSkin = MstKingLookup::getCurrentMstKingStarVo();
        nModel = pSkin ? Utils::converToInt(pSkin->getModel()) : 0;
        nQualityId = pHero->getIntAttribute(RoleKey::kKingQuality);
        MstKingVo* pKing = MstKingLookup::getMstKingVoByKingId(nBaseId);
        nStarCount = pKing ? pKing->getStarCount() : 0;
        nFightCapacity = pHero->getIntAttribute(RoleKey::kFightCapacity);
        nSpeed = pHero->getIntAttribute(RoleKey::kSpeed);
    }
    pRecord->setBaseId(nBaseId);
    pRecord->setPetModel(nModel);
    pRecord->setQualityId(nQualityId);
    pRecord->setStarCount(nStarCount);
    pRecord->setFightCapacity(nFightCapacity);
    pRecord->setSpeedValue(nSpeed);
}

// Adds up the display records, not the site entry, so a unit without a record counts for nothing.
int FormationElementVo::calcTotalFightCapacity() const
{
    int nTotal = 0;
    for (const auto& entry : m_sitePets) nTotal += entry.second->getFightCapacity();
    return nTotal;
}

// A site without a display record gives 0 even when the site entry names a unit there; the four
// getters below follow the same rule.
int FormationElementVo::getTargetBaseIdBySite(const std::string& strSite) const
{
    FormatPetDataVo* pRecord = findSitePet(strSite);
    return pRecord ? pRecord->getBaseId() : 0;
}

int FormationElementVo::getQualityIdBySite(const std::string& strSite) const
{
    FormatPetDataVo* pRecord = findSitePet(strSite);
    return pRecord ? pRecord->getQualityId() : 0;
}

int FormationElementVo::getStarCountBySite(const std::string& strSite) const
{
    FormatPetDataVo* pRecord = findSitePet(strSite);
    return pRecord ? pRecord->getStarCount() : 0;
}

int FormationElementVo::getSpeedValueBySite(const std::string& strSite) const
{
    FormatPetDataVo* pRecord = findSitePet(strSite);
    return pRecord ? pRecord->getSpeedValue() : 0;
}

int FormationElementVo::getFightCapacity(const std::string& strSite) const
{
    FormatPetDataVo* pRecord = findSitePet(strSite);
    return pRecord ? pRecord->getFightCapacity() : 0;
}

// The role's icon depends on base id and star count, a pet's on base id alone. No record, an
// unknown pet or another unit type gives 0.
int FormationElementVo::getTargetIconBySite(const std::string& strSite) const
{
    FormatPetDataVo* pRecord = findSitePet(strSite);
    if (!pRecord) return 0;
    if (pRecord->getTargetType() == kUnitRole)
        return MstKingLookup::getMstKingIconByHeroIdAndStar(pRecord->getBaseId(), pRecord->getStarCount());
    if (pRecord->getTargetType() != kUnitPet) return 0;
    PetBaseAttrVo* pHero = PetBaseAttrTable::indexRecord(pRecord->getBaseId());
    return pHero ? Utils::converToInt(pHero->getHeadIcon()) : 0;
}

// Looks the model up by the same keys as the icon and does not use the model number stored in the
// record, so changing that number has no effect here.
std::string FormationElementVo::getTargetModelBySite(const std::string& strSite) const
{
    FormatPetDataVo* pRecord = findSitePet(strSite);
    if (!pRecord) return "";
    if (pRecord->getTargetType() == kUnitRole) {
        MstKingStarVo* pSkin =
            MstKingLookup::getMstStarVoByIdAndStar(pRecord->getBaseId(), pRecord->getStarCount());
        return pSkin ? pSkin->getModel() : "";
    }
    if (pRecord->getTargetType() != kUnitPet) return "";
    PetBaseAttrVo* pHero = PetBaseAttrTable::indexRecord(pRecord->getBaseId());
    return pHero ? pHero->getModel() : "";
}
