// The roster's growth checks, summon list, red dot and attribute values.
#include <algorithm>

#include "CCConsole.h"
#include "CCDictionary.h"
#include "Common/Units/Utils.h"
#include "GameModule/GameBackpack/CostCheck.h"
#include "SharedModule/GameBattelspace/ConditionModel.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameSkill/SkillDataModel.h"
#include "SharedModule/GameSkill/SkillText.h"
#include "SharedModule/GameTeam/GrowthAttributes.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameModule/GameTeam/SummonPetVo.h"
#include "GameModule/GameTeam/TeamShared.h"

namespace {

// The first number of each "id_..." entry joined by "|", appended.
void appendFirstNumbers(const std::string& strText, std::vector<int>& ids)
{
    // Appends without clearing, so callers that need a fresh list must pass an empty one.
    const std::vector<int> found = skillIdsOfText(strText);
    ids.insert(ids.end(), found.begin(), found.end());
}
}  // namespace

PetGrowUpRateVo* PetEnlistManager::findGrowRow(int nBaseId, int nQualityIdentity)
{
    PetGrowUpRateVo* pRow = PetGrowUpRateTable::indexRecord(nBaseId, nQualityIdentity);
    if (!pRow)
        cocos2d::CCLog("Table PetGrowConfig has no row of hero %d at quality identity %d", nBaseId,
                       nQualityIdentity);
    return pRow;
}

PetGrowUpRateVo* PetEnlistManager::findGrowRowOf(PetElementVo* pPet)
{
    // Reads both parts of the entry unchecked: the hero must not be null and must have a table
    // row.
    return findGrowRow(pPet->pPetClientData->getId(), pPet->pPetServerData->m_nQualityIdentity);
}

bool PetEnlistManager::isTopQuality(int nBaseId, int nQualityIdentity)
{
    PetGrowUpRateVo* pRow = findGrowRow(nBaseId, nQualityIdentity);
    // The top quality is the row that asks for no stone at all, with both id and count 0. A
    // missing row does not count as the top.
    return pRow && pRow->getConStoneId() == 0 && pRow->getConStoneNum() == 0;
}

bool PetEnlistManager::checkPetUpgradeMax(long long llServerId)
{
    PetElementVo* pPet = getPetElementVoByTargetIdFromServer(llServerId);
    return pPet && isTopQuality(pPet->pPetClientData->getId(), pPet->pPetServerData->m_nQualityIdentity);
}

bool PetEnlistManager::checkPetCanUpgrade(long long llServerId)
{
    PetElementVo* pPet = getPetElementVoByTargetIdFromServer(llServerId);
    PetGrowUpRateVo* pRow = pPet ? findGrowRowOf(pPet) : nullptr;
    if (!pRow || (pRow->getConStoneId() == 0 && pRow->getConStoneNum() == 0)) return false;
    const int nCount = pRow->getConStoneNum();
    // A row with a stone id but a count of 0 is neither top nor upgradable; without the first
    // test, holding 0 of 0 would pass.
    return nCount != 0 && CostCheck::getHeldItemCount(pRow->getConStoneId()) >= nCount;
}

bool PetEnlistManager::checkRoleMaxQuality(long long llTargetId, UnitType type)
{
    // The role's id is tested only for being positive; its answer comes from the king it currently
    // has, not from llTargetId.
    if (llTargetId <= 0) return false;
    if (type == kUnitRole)
        return MstKingLookup::checkHeroUpgradeMax(ownRole()->getIntAttribute(RoleKey::kKingId));
    if (type == kUnitPet) return checkPetUpgradeMax(llTargetId);
    return false;
}

int PetEnlistManager::getPetNextQualityIdentity(int nBaseId, int nQualityIdentity)
{
    // For an owned hero the recorded quality decides whether 0 is returned at once, not the
    // nQualityIdentity passed in. Only when that hero is not at its top, or is not owned, is the
    // table asked for the step after the passed identity.
    auto found = m_roster.find(nBaseId);
    if (found != m_roster.end() && found->second->isOwned() &&
        checkPetUpgradeMax(found->second->pPetServerData->m_llServerId))
        return 0;
    PetGrowUpRateTable* pTable = PetGrowUpRateTable::sharedTable();
    return pTable ? pTable->getNextQualityIdentity(nBaseId, nQualityIdentity) : 0;
}

void PetEnlistManager::getSkillIdListToShow(std::vector<int>& skillIds, const std::string& strSkills)
{
    skillIds.clear();
    std::vector<int> ids;
    appendFirstNumbers(strSkills, ids);
    for (int nSkillId : ids) {
        SkillBaseVo* pSkill = SkillBaseTable::indexRecordForKey(std::to_string(nSkillId).c_str());
        // Only skills with an empty getConActive() are listed, and ids without a skill row drop
        // out silently. The order of the text is kept.
        if (pSkill && pSkill->getConActive().empty()) skillIds.push_back(nSkillId);
    }
}

int PetEnlistManager::getOffsetSkill(const std::string& strBefore, const std::string& strAfter)
{
    std::vector<int> before;
    std::vector<int> after;
    getSkillIdListToShow(before, strBefore);
    getSkillIdListToShow(after, strAfter);
    // A new skill is reported only when the shown list grew. Going from 11, 12 to 11, 12, 13 gives
    // 13, while going from 11, 12 to 11, 13 gives 0 because the count stayed at two.
    if (after.size() <= before.size()) return 0;
    for (int nSkillId : after)
        if (std::find(before.begin(), before.end(), nSkillId) == before.end()) return nSkillId;
    return 0;
}

void PetEnlistManager::getSkillIdsByStr(const std::string& strSkills, std::vector<int>& skillIds)
{
    appendFirstNumbers(strSkills, skillIds);
}

void PetEnlistManager::getMstKingSkillIdList(const std::string& strSkills, std::vector<int>& skillIds)
{
    appendFirstNumbers(strSkills, skillIds);
}

PetStarConfigVo* PetEnlistManager::getPetStarVoByPetIdAndStar(int nPetId, int nStar)
{
    PetStarConfigTable* pTable = PetStarConfigTable::sharedTable();
    return pTable ? pTable->findRowInFileOrder(nPetId, nStar) : nullptr;
}

int PetEnlistManager::getPetMaxStarByPetId(int nPetId)
{
    PetStarConfigTable* pTable = PetStarConfigTable::sharedTable();
    return pTable ? pTable->getTopStarOfPet(nPetId) : 0;
}

bool PetEnlistManager::checkPetMaxStarByPetId(long long llServerId)
{
    PetElementVo* pPet = getPetElementVoByTargetIdFromServer(llServerId);
    return pPet && pPet->pPetServerData->m_nStar == getPetMaxStarByPetId(pPet->pPetClientData->getId());
}

int PetEnlistManager::checkCanPetUpgradeStar(long long llServerId)
{
    PetElementVo* pPet = getPetElementVoByTargetIdFromServer(llServerId);
    if (!pPet) return 0;
    PetStarConfigVo* pRow =
        getPetStarVoByPetIdAndStar(pPet->pPetClientData->getId(), pPet->pPetServerData->m_nStar);
    // checkCost decides for an existing row. An id without an owned hero or a star without a row
    // gives 0 too, so 0 alone does not show that a cost was checked.
    return pRow ? CostCheck::checkCost(pRow->getCostItems(), pRow->getCostMoneys()) : 0;
}

void PetEnlistManager::getSummonPetList(int nGenre, std::vector<SummonPetVo*>& rows)
{
    // Drops the pointers without releasing them, so the caller must already have released the rows
    // of an earlier call.
    rows.clear();
    PetBaseAttrTable* pTable = PetBaseAttrTable::sharedTable();
    if (!pTable) return;
    cocos2d::CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(pTable->getDictionary(), pElement)
    {
        PetBaseAttrVo* pHero = dynamic_cast<PetBaseAttrVo*>(pElement->getObject());
        if (!pHero || checkHasPet(pHero->getId())) continue;
        // Genre 0 lists heroes of every genre.
        if (nGenre != 0 && pHero->getGenre() != nGenre) continue;
        // Each row is created with one reference that passes to the caller, who must release it as
        // checkSummonPet does.
        SummonPetVo* pRow = new SummonPetVo();
        pRow->setPetVo(pHero);
        pRow->setCount(CostCheck::getHeldItemCount(pHero->getSoulStoneId()));
        rows.push_back(pRow);
    }
}

bool PetEnlistManager::checkSummonPet()
{
    std::vector<SummonPetVo*> rows;
    getSummonPetList(0, rows);
    bool bSummonable = false;
    // The loop runs on after a match, since every row still has to be released. A hero that needs
    // 0 stones does not count as summonable here.
    for (SummonPetVo* pRow : rows) {
        const int nNeeded = pRow->getPetVo()->getSoulStoneNum();
        if (!checkHasPet(pRow->getPetVo()->getId()) && nNeeded != 0 && pRow->getCount() >= nNeeded)
            bSummonable = true;
        pRow->release();
    }
    return bSummonable;
}

bool PetEnlistManager::checkPotential(const std::string& strTalents)
{
    if (!ConditionRule::isSystemOpenById(SystemId::kTalent)) return false;
    const int nLevel = ownRole()->getIntAttribute(RoleKey::kLevel);
    Utils::StringDeque entries;
    Utils::split(strTalents, "|", entries, true);
    for (const std::string& strEntry : entries) {
        Utils::StringDeque parts;
        Utils::split(strEntry, "_", parts, true);
        if (parts.size() < 2) {
            cocos2d::CCLog("Talents \"%s\": entry \"%s\" has no level; skipped", strTalents.c_str(),
                           strEntry.c_str());
            continue;
        }
        // The second part is the level, and one below the role's own level counts as potential. At
        // role level 30, "5_30|7_28" passes over the first entry and returns true at the second.
        if (Utils::converToInt(parts[1]) < nLevel) return true;
    }
    return false;
}

void PetEnlistManager::checkPetNeedHandle()
{
    MainUITipManager* pTips = Singleton<MainUITipManager>::instance();
    MstKingManager* pKings = Singleton<MstKingManager>::instance();
    // This check and the next call run before the first return, so checkHeroNeedHandle is called
    // on each pass, whichever check then lights the tip.
    const bool bSummonable = checkSummonPet();
    pKings->checkHeroNeedHandle();
    if (pKings->checkHeroCanUpgrade(ownRole()->getIntAttribute(RoleKey::kKingId))) {
        pTips->changeTipValue(MainUITipManager::kTipHeroes, true);
        return;
    }
    const std::string strRoleTalents = ownRole()->valueForKeyRF(TeamShared::kTalentsKey).stringValue("");
    const bool bRoleTalent = checkPotential(strRoleTalents);
    for (PetElementVo* pPet : getAllPetsRecruited()) {
        if (checkPotential(pPet->pPetServerData->m_strTalents)) {
            pTips->changeTipValue(MainUITipManager::kTipHeroes, true);
            return;
        }
    }
    if (bRoleTalent) {
        pTips->changeTipValue(MainUITipManager::kTipHeroes, true);
        return;
    }
    std::vector<long long> serverIds;
    getPetIdListServer(serverIds);
    for (long long llServerId : serverIds) {
        // With a hero to summon, the first id settles it and no upgrade stones are counted.
        if (bSummonable || checkPetCanUpgrade(llServerId)) {
            pTips->changeTipValue(MainUITipManager::kTipHeroes, true);
            return;
        }
    }
    // Reached only when no check above hit; it puts out a tip lit by an earlier call.
    pTips->changeTipValue(MainUITipManager::kTipHeroes, false);
}

void PetEnlistManager::getBaseAttrMap(std::vector<int>& values, const std::vector<int>& keys, int nPetId,
                                      int nLevel, int nQualityIdentity, int nStar)
{
    // Works from the tables alone, without the roster, so the values of a level, quality or star
    // the player has not reached can be asked for too.
    PetBaseAttrVo* pHero = PetBaseAttrTable::indexRecord(nPetId);
    PetGrowUpRateVo* pGrow = PetGrowUpRateTable::indexRecord(nPetId, nQualityIdentity);
    PetStarConfigVo* pStar = PetStarConfigTable::indexRecord(nPetId, nStar);
    // Skill rows are keyed by the quality grade, while growth rows are keyed by the quality
    // identity, hence the conversion.
    PetSkillClientVo* pSkill =
        PetSkillClientTable::indexRecord(nPetId, QualityUpgradeClientTable::getQuality(nQualityIdentity));
    if (!pHero || !pGrow || !pStar || !pSkill) {
        cocos2d::CCLog("Hero %d has no rows at quality identity %d and star %d; its values read 0", nPetId,
                       nQualityIdentity, nStar);
        // One 0 for each key keeps values parallel to keys, so a caller may index both alike even
        // on failure.
        values.assign(keys.size(), 0);
        return;
    }
    GrowthAttributes attributes;
    // Each call pairs the hero's base value with its growth at this quality under one attribute
    // key; both attacks start from the table's minimum.
    attributes.setGrown(2001, pHero->getHpMax(), pGrow->getHpMax(), nLevel);
    attributes.setGrown(3000, pHero->getHit(), pGrow->getHit(), nLevel);
    attributes.setGrown(3001, pHero->getDodge(), pGrow->getDodge(), nLevel);
    attributes.setGrown(3002, pHero->getMinPhysiAttack(), pGrow->getPhysiAttack(), nLevel);
    attributes.setGrown(3003, pHero->getMinMagicAttack(), pGrow->getMagicAttack(), nLevel);
    attributes.setGrown(3004, pHero->getPhysiDefense(), pGrow->getPhysiDefense(), nLevel);
    attributes.setGrown(3005, pHero->getMagicDefense(), pGrow->getMagicDefense(), nLevel);
    attributes.setGrown(3006, pHero->getCritical(), pGrow->getCritical(), nLevel);
    attributes.setGrown(3007, pHero->getCriticalResist(), pGrow->getCriticalResist(), nLevel);
    attributes.setGrown(3008, pHero->getSpeed(), pGrow->getSpeed(), nLevel);
    attributes.setGrown(3012, pHero->getBlock(), pGrow->getBlock(), nLevel);
    attributes.setGrown(3013, pHero->getFocus(), pGrow->getFocus(), nLevel);
    attributes.setStarBonus(pStar->getAddAttribute());
    attributes.addSkillBonus(pSkill->getAttributeOfSkill());
    // Read last, once the grown values, the star bonus and the skill bonus are all in.
    attributes.getValues(keys, values);
}
