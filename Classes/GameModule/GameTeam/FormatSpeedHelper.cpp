/*
 * Ranks the units on one side of the grid by speed. A build empties the list, gathers units with a
 * speed, a second value and a site index, packs these into one sort key per unit, then sorts and
 * numbers the list for getSpeedIndex to search. The values come from the roster and role record,
 * from a formation's display records, or from a stage's monster text. The list owns one reference
 * to each entry.
 */
#include "GameModule/GameTeam/FormatSpeedHelper.h"

#include <algorithm>
#include <cstdlib>

#include "CCConsole.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"
#include "Common/Units/Utils.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameGoldMonster/MonsterManager.h"
#include "SharedModule/GameGoldMonster/MonsterModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/UnitType.h"
#include "SharedModule/GameWorldMap/PositionModel.h"

FormatSpeedData* FormatSpeedData::create()
{
    return createKept(new FormatSpeedData());
}

FormatSpeedData::FormatSpeedData() : m_llTargetId(0), m_nTargetType(0), m_llSpeedSortKey(0), m_nSpeedIndex(0) {}

bool formatSpeedSort(const FormatSpeedData* pFirst, const FormatSpeedData* pSecond)
{
    return pFirst->getSpeedSortKey() > pSecond->getSpeedSortKey();
}

FormatSpeedHelper::~FormatSpeedHelper()
{
    clear();
}

// Gives back the reference each entry got from new in add, so a pointer taken from getSpeedList
// must be retained to outlive the next build.
void FormatSpeedHelper::clear()
{
    for (FormatSpeedData* pData : m_speedList) pData->release();
    m_speedList.clear();
}

void FormatSpeedHelper::add(long long llTargetId, int nType, long long llSpeed, long long llSecond, int nSiteIndex)
{
    FormatSpeedData* pData = new FormatSpeedData();
    pData->setTargetId(llTargetId);
    pData->setTargetType(nType);
    // Speed 120, second value 4500 and site 3 give 1,200,000,000 + 45,000 + 3 = 1,200,045,003. The
    // site index must stay one digit and the second value below 1,000,000, or they would spill
    // into the part above.
    pData->setSpeedSortKey(llSpeed * 10000000LL + llSecond * 10LL + nSiteIndex);
    m_speedList.push_back(pData);
}

// Runs after the last add, because the places are simply the positions in the sorted list, counted
// from 1.
void FormatSpeedHelper::sortAndNumber()
{
    std::stable_sort(m_speedList.begin(), m_speedList.end(), formatSpeedSort);
    for (std::size_t i = 0; i < m_speedList.size(); ++i) m_speedList[i]->setSpeedIndex(static_cast<int>(i) + 1);
}

namespace {
// Each occupied site of a formation in reading order, with its id, type and site index.
template <class Visit>
void forEachUnit(FormationElementVo* pFormation, Visit visit)
{
    DataEntry* pSites = pFormation->getFormationDetail();
    for (int i = 0; i < 9; ++i) {
        const char* pszSite = kFormationSites[i];
        // Ids can need all 64 bits, so they are not read through an int; a site missing from the
        // entry falls back to "0" and is skipped.
        const long long llId = std::strtoll(KeyValue::stringValue(pSites->valueForKey(std::string(pszSite)), "0").c_str(),
                                            nullptr, 10);
        if (llId == 0) continue;
        visit(pszSite, llId, Utils::converToInt(pFormation->getTargetTypeBySite(pszSite)), i + 1);
    }
}
}  // namespace

void FormatSpeedHelper::parseFormatSpeedList(FormationElementVo* pFormation)
{
    clear();
    if (!pFormation) return;
    forEachUnit(pFormation, [this](const char*, long long llId, int nType, int nSiteIndex) {
        long long llSpeed = 0;
        long long llSecond = 0;
        if (nType == kUnitPet) {
            PetElementVo* pPet = Singleton<PetEnlistManager>::instance()->getPetElementVoByTargetIdFromServer(llId);
            if (pPet) {
                llSpeed = pPet->getIntAttribute(RoleKey::kSpeed);
                llSecond = pPet->getIntAttribute(RoleKey::kFightCapacity);
            } else {
                cocos2d::CCLog("Speed order: hero %lld is not in the roster; ranked with speed 0", llId);
            }
        } else if (nType == kUnitRole) {
            RoleDataEntry* pHero = Singleton<RoleManager>::instance()->getHero();
            llSpeed = pHero->getIntAttribute(RoleKey::kSpeed);
            llSecond = pHero->getIntAttribute(RoleKey::kFightCapacity);
        }
        // A pet missing from the roster, or a unit of another type, is still added: with speed and
        // second value 0, its key is just the site index.
        add(llId, nType, llSpeed, llSecond, nSiteIndex);
    });
    sortAndNumber();
}

// Speed and fight capacity come from the display records, so these must be filled first; a site
// without one counts as 0 for both.
void FormatSpeedHelper::parseFormatSpeedOther(FormationElementVo* pFormation)
{
    clear();
    if (!pFormation) return;
    forEachUnit(pFormation, [this, pFormation](const char* pszSite, long long llId, int nType, int nSiteIndex) {
        add(llId, nType, pFormation->getSpeedValueBySite(pszSite), pFormation->getFightCapacity(pszSite), nSiteIndex);
    });
    sortAndNumber();
}

void FormatSpeedHelper::parseFormatSpeedMonster(PositionVo* pStage)
{
    clear();
    if (!pStage) return;
    Utils::StringDeque entries;
    // For "11_501|23_502" monster 501 gets site index 1 and 502 gets 6; a malformed entry is
    // dropped alone and the others still rank.
    Utils::split(pStage->getMonsterFormation(), "|", entries, true);
    for (const std::string& strEntry : entries) {
        Utils::StringDeque fields;
        Utils::split(strEntry, "_", fields, true);
        if (fields.size() != 2) {
            cocos2d::CCLog("Stage %d monster entry \"%s\" is not site_monster; skipped", pStage->getId(),
                           strEntry.c_str());
            continue;
        }
        // The cast also turns a record of another class into null, so such an entry is skipped
        // like an unknown id.
        MonsterVo* pMonster = dynamic_cast<MonsterVo*>(
            Singleton<GameModuleData>::instanceInit()->getRecordFromTableById(MonsterConfig, fields[1]));
        if (!pMonster) {
            cocos2d::CCLog("Stage %d monster entry \"%s\": no such monster; skipped", pStage->getId(), strEntry.c_str());
            continue;
        }
        add(Utils::converToInt(fields[1]), kUnitMonster, pMonster->getSpeedAttr(), pMonster->calcMonsterPower(),
            getFormationSiteIndex(Utils::converToInt(fields[0])));
    }
    sortAndNumber();
}

// The type must match too, since a pet, the role and a monster may share an id. When one monster
// stands on several sites, the sorted list makes this the place of the fastest.
int FormatSpeedHelper::getSpeedIndex(long long llTargetId, int nType) const
{
    for (FormatSpeedData* pData : m_speedList)
        if (pData->getTargetId() == llTargetId && pData->getTargetType() == nType) return pData->getSpeedIndex();
    return 0;
}
