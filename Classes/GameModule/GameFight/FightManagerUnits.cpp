// The units of a battle: built from the start record, given their models and bars, placed on the grid,
// and the look-ups other battle views make of them later.

#include <set>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreData/DataStore.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/FightUnitKind.h"
#include "GameModule/GameFight/View/FightLayer.h"
#include "GameModule/GameFight/View/FightSite.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "GameModule/GameFight/View/UIFight.h"
#include "GameModule/GameFight/View/UnitBloodProgress.h"
#include "GameModule/GameFight/View/UnitStatusBar.h"
#include "GameModule/GameFight/View/ValueProgress.h"
#include "SharedModule/GameGoldMonster/MonsterManager.h"
#include "SharedModule/GameGoldMonster/MonsterModel.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameModule/GameTeam/FormatPetDataVo.h"
#include "SharedModule/GameTeam/PetModel.h"

USING_NS_CC;

namespace {

// Table sizes are in thousandths of the normal scale: a model size of 1500 gives a scale of 1.5.
const float kModelSizeUnit = 1000.0f;

const int kLeftSide = 0;
const int kRightSide = 1;

// "cr": column and row digits 1 to 3; anything else would index past the grid's site nodes.
bool isGridPosition(int nPosition)
{
    // The tens digit is the column and the units digit the row: 23 is column 2, row 3. 40 fails on
    // both digits, and 123 gives column 12, which is refused too.
    const int nColumn = nPosition / 10;
    const int nRow = nPosition % 10;
    return nPosition > 0 && nColumn >= 1 && nColumn <= 3 && nRow >= 1 && nRow <= 3;
}

void logLeftOut(const FightProtocol::UnitAttributesVO& unit, const std::string& strReason)
{
    CCLog("FightManager: unit %lld of type %d is left out of the battle: %s", unit.unit.unitId,
          unit.unit.unitType, strReason.c_str());
}

// A king's row is found by base id and star together. An attribute the record lacks reads as 0,
// and the result can be null, so callers test it before use.
MstKingStarVo* findKingStar(const DataEntry& entry)
{
    return MstKingLookup::getMstStarVoByIdAndStar(entry[RoleKey::kBaseId].intValue(0),
                                                  entry[RoleKey::kStar].intValue(0));
}

}  // namespace

// Own units are placed before enemy units, each in record order. That order decides which unit
// wins when two share a key or two pets share a base id.
void FightManager::setUnits(const FightProtocol::StartFightVO& startFight)
{
    // Both lists are copied because getDataByUnitAttributes searches them long after this call.
    // They hold every unit of the record, including those placeUnit leaves out.
    m_ownUnits = startFight.ownUnits;
    m_enemyUnits = startFight.enemyUnits;
    // These must be emptied before placing: placeUnit inserts without overwriting, so a site left
    // from the last battle would win over the new one.
    m_ownPetSites.clear();
    m_enemyPetSites.clear();
    // One entry serves all units and is emptied for each. The set of placed keys spans both sides,
    // so an enemy with the type and id of a placed own unit is left out as a duplicate.
    DataEntry entry("FightUnit");
    std::set<std::string> placed;

    // Nothing returns between this call and endFightMode. A bad unit is reported through
    // placeUnit's result, which the loops ignore, so the director gets its own scheduler and
    // action manager back.
    beginFightMode();
    for (const FightProtocol::UnitAttributesVO& unit : startFight.ownUnits)
        placeUnit(unit, kLeftSide, entry, placed);
    for (const FightProtocol::UnitAttributesVO& unit : startFight.enemyUnits)
        placeUnit(unit, kRightSide, entry, placed);
    endFightMode();
}

// Decodes the attributes, runs the checks, builds the model, and only then places the unit and
// records it in the indexes. Each failing path returns before the grid, the key set or the pet
// indexes are touched, so a refused unit leaves no trace there.
bool FightManager::placeUnit(const FightProtocol::UnitAttributesVO& unit, int nSide, DataEntry& entry,
                             std::set<std::string>& placed)
{
    // Without this, an attribute missing from this unit would keep the value of the unit decoded
    // before it.
    entry.removeAllKeyValue();
    Utils::dataEntryFromIkIvVector(unit.attributes, entry);
    const int nType = unit.unit.unitType;
    // A record without a site reads as 0, which the grid check below refuses.
    const int nPosition = entry[RoleKey::kUnitSite].intValue(0);
    const std::string strKey = makeUnitID(nType, unit.unit.unitId);
    // The record comes from the server: a unit it gets wrong stays out, the others fight on.
    if (!isFightUnitKind(nType)) {
        logLeftOut(unit, "unknown unit type");
        return false;
    }
    if (!isGridPosition(nPosition)) {
        logLeftOut(unit, "position " + Utils::convertToString(nPosition) + " is off the grid");
        return false;
    }
    if (placed.count(strKey)) {
        logLeftOut(unit, "unit key " + strKey + " is already placed");
        return false;
    }

    HeroUnit* pUnit = HeroUnit::create();
    pUnit->setUnitId(unit.unit.unitId, nType);
    pUnit->setName(unit.name);
    // On failure the unit is dropped without a release, which relies on the cocos2d-x convention
    // that create returns an autoreleased object.
    if (!setupHeroUnitModel(pUnit, nType, entry, unit.name.c_str())) {
        logLeftOut(unit, "its table row is missing");
        return false;
    }
    // This applies to every kind on the right side, so an enemy pet or role also carries its base
    // id as monster id.
    if (nSide == kRightSide) {
        pUnit->setLeftTORight(false);
        pUnit->setMonsterId(entry[RoleKey::kBaseId].longlongValue(0));
    }

    // The record counts columns and rows from 1, the grid from 0: position 23 becomes column 1,
    // row 2.
    FightSite* pSite = Singleton<FightLayer>::instance()->generateFightSiteByHeroUnit(
        pUnit, nSide, nPosition / 10 - 1, nPosition % 10 - 1, true);
    // The key is taken only once the unit stands on the grid, so one that failed for a missing
    // table row does not block a later record with the same key.
    placed.insert(strKey);
    const int nBaseId = entry[RoleKey::kBaseId].intValue(0);
    if (nType == kFightPet) {
        std::map<int, FightSite*>& petSites = nSide == kLeftSide ? m_ownPetSites : m_enemyPetSites;
        // insert keeps an existing entry: with two pets of base id 7 on one side, look-ups return
        // the site of the first one placed.
        petSites.insert(std::make_pair(nBaseId, pSite));
    } else if (nType == kFightOwnRole && nSide == kLeftSide) {
        // Both the type and the side must match; an own-role type listed among the enemies does
        // not move the role's site.
        m_pRoleSite = pSite;
    }

    // Health is read as a float for the bar's ratio, so 300 of 1200 fills it to 0.25, and as an
    // integer for the unit's hit points below.
    const float fHp = entry[RoleKey::kHp].floatValue(0);
    const float fMaxHp = entry[RoleKey::kHpMax].floatValue(0);
    ValueProgress* pBar = pSite->getUnitStatusBar()->getHPProgress();
    pBar->setHp(fHp);
    pBar->setMaxHp(fMaxHp);
    // A record without a maximum shows an empty bar rather than a division by zero.
    pBar->setPercent(fMaxHp > 0 ? fHp / fMaxHp : 0.0f, false);
    pUnit->setHitPoint(entry[RoleKey::kHp].intValue(0));
    return true;
}

// Each case looks up its table row before it touches the unit, the HUD or the player pointers,
// which is what lets a false result mean that nothing changed. Keep any new step below the null
// check of its case.
bool FightManager::setupHeroUnitModel(HeroUnit* pUnit, int nType, const DataEntry& entry, const char* pszName)
{
    UIFight* pHud = Singleton<UIFight>::instance();
    switch (nType) {
        case kFightOwnRole:
        case kFightEnemyRole: {
            MstKingStarVo* pStar = findKingStar(entry);
            if (!pStar) {
                CCLog("Table MstKingStarConfig has no row of king %d at star %d",
                      entry[RoleKey::kBaseId].intValue(0), entry[RoleKey::kStar].intValue(0));
                return false;
            }
            pUnit->loadSkin(playerSkinPath, pStar->getModel());
            pUnit->setEyesId(pStar->getEyes());
            // The HUD side follows the unit's type, not the list it came from: an enemy role fills
            // the right head icon and bar, an own role the left ones.
            UnitBloodProgress* pBar = nullptr;
            if (nType == kFightEnemyRole) {
                m_pPlayerRight = pUnit;
                pHud->setRightHeadIcon(pStar->getHeadIcon());
                pBar = pHud->getUnitProgressRight();
            } else {
                m_pPlayerLeft = pUnit;
                pHud->setLeftHeadIcon(pStar->getHeadIcon());
                pBar = pHud->getUnitProgressLeft();
            }
            // A null name keeps whatever name the unit already has.
            if (pszName) pUnit->setName(pszName);
            pUnit->setLevel(entry[RoleKey::kLevel].intValue(0));
            // The HUD may have no bar to give; the model is still complete then and the call
            // succeeds.
            if (pBar)
                pBar->updateBossHP(entry[RoleKey::kHp].floatValue(0), entry[RoleKey::kHpMax].floatValue(0),
                                   false);
            return true;
        }
        case kFightPet: {
            // Pets are looked up by the text form of the base id, while kings and monsters use the
            // number.
            PetBaseAttrVo* pPet =
                PetBaseAttrTable::indexRecordForKey(entry[RoleKey::kBaseId].stringValue(""));
            if (!pPet) {
                CCLog("Table PetConfig has no row %s", entry[RoleKey::kBaseId].stringValue("").c_str());
                return false;
            }
            pUnit->setScale(pPet->getModelSize() / kModelSizeUnit);
            pUnit->loadSkin(petSkinPath, pPet->getModel());
            return true;
        }
        case kFightMonster: {
            // The registry logs the table and the id of a missing row.
            MonsterVo* pMonster = Singleton<MonsterManager>::instance()->getMonsterVoVoById(
                entry[RoleKey::kBaseId].intValue(0));
            if (!pMonster) return false;
            pUnit->loadSkin(monsterSkinPath, pMonster->getModel());
            // Only a boss takes over the HUD. It shares the right player pointer with an enemy
            // role, so whichever of the two is set up last holds it. An ordinary monster changes
            // nothing but its skin.
            if (pMonster->getType() == MonsterVo::kTypeBoss) {
                m_pPlayerRight = pUnit;
                pHud->changeToFightBoss(pMonster);
                pUnit->flagBoss();
                pUnit->setLevel(entry[RoleKey::kLevel].intValue(0));
                // The bar is asked for after the HUD has switched to its boss view; keep that
                // order.
                if (UnitBloodProgress* pBar = pHud->getUnitProgressBoss())
                    pBar->updateBossHP(entry[RoleKey::kHp].floatValue(0),
                                       entry[RoleKey::kHpMax].floatValue(0), false);
            }
            return true;
        }
        // placeUnit has already refused unknown types, so this branch serves direct callers.
        default:
            CCLog("FightManager: unit type %d has no model", nType);
            return false;
    }
}

// Searches the kept records rather than the placed units, so a unit that was left out of the
// battle still gets an answer.
int FightManager::getDataByUnitAttributes(int nUnitType, bool bEnemySide, long long llUnitId) const
{
    const std::vector<FightProtocol::UnitAttributesVO>& units = bEnemySide ? m_enemyUnits : m_ownUnits;
    for (const FightProtocol::UnitAttributesVO& unit : units) {
        if (unit.unit.unitId != llUnitId || unit.unit.unitType != nUnitType) continue;
        // Each unit's own attributes: a key it lacks reads as absent, not as another unit's value.
        DataEntry entry("FightUnit");
        Utils::dataEntryFromIkIvVector(unit.attributes, entry);
        if (nUnitType == kFightOwnRole || nUnitType == kFightEnemyRole) {
            MstKingStarVo* pStar = findKingStar(entry);
            // A role whose king row is missing gives 0, the same answer as a unit that is not
            // found.
            return pStar ? pStar->getId() : 0;
        }
        return Utils::converToInt(entry[RoleKey::kBaseId].stringValue(""));
    }
    return 0;
}

// Builds the new map completely, swaps it in, then releases the old records. The keys of the
// incoming map are ignored in favour of each record's own target id, and null records are skipped.
void FightManager::setFomatDataVo(const std::map<int, FormatPetDataVo*>& data)
{
    std::map<long long, FormatPetDataVo*> kept;
    for (const auto& entry : data) {
        if (!entry.second) continue;
        // Retaining comes before the release below, so the same record listed twice goes to two
        // references and back to one instead of being freed.
        entry.second->retain();
        // A new slot starts as null. When two records share a target id, the one with the higher
        // key in the incoming map replaces the other.
        FormatPetDataVo*& pSlot = kept[entry.second->getTargetId()];
        if (pSlot) pSlot->release();
        pSlot = entry.second;
    }
    // After the swap the local map holds the previous records. One present in both sets was
    // retained above, so this release cannot free it.
    kept.swap(m_formatData);
    for (auto& entry : kept) entry.second->release();
}

// The pointer is borrowed: a later setFomatDataVo can free the record, so a caller that keeps it
// must retain it.
FormatPetDataVo* FightManager::getDataByTagetId(long long llTargetId) const
{
    auto found = m_formatData.find(llTargetId);
    return found == m_formatData.end() ? NULL : found->second;
}

FightSite* FightManager::getOwnPetSite(int nBaseId) const
{
    auto found = m_ownPetSites.find(nBaseId);
    return found == m_ownPetSites.end() ? NULL : found->second;
}

FightSite* FightManager::getEnemyPetSite(int nBaseId) const
{
    auto found = m_enemyPetSites.find(nBaseId);
    return found == m_enemyPetSites.end() ? NULL : found->second;
}

// Drops plain pointers without releasing anything. Until setUnits fills the maps again, both pet
// look-ups return null.
void FightManager::clearUnitIndexes()
{
    m_pPlayerLeft = NULL;
    m_pPlayerRight = NULL;
    m_ownPetSites.clear();
    m_enemyPetSites.clear();
}
