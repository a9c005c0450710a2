/*
 * Answers questions about a king by joining its base, star, growth and skill rows, the last three
 * found by king id plus a second number. That number often comes from the own role's attributes at
 * the moment of the call, and no row is kept between calls, so answers follow the role and the
 * loaded tables. Quality has two forms: growth rows go by quality identity, skill rows by grade,
 * and QualityUpgradeClientTable turns the first into the second. An empty cost text marks the top
 * star or quality, and a missing row gives a neutral answer such as null, 0 or empty text.
 */
#include "SharedModule/GameMstKing/MstKingLookup.h"

#include "CCConsole.h"
#include "CCDictionary.h"
#include "Common/Units/Utils.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameMstKing/MstKingGrowModel.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "SharedModule/GameMstKing/MstKingSkillModel.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "SharedModule/GameReward/RewardTables.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameTeam/GrowthAttributes.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "SharedModule/RecordLookup.h"

namespace {
// Walks the star rows in file order until the visitor answers true.
template <class Visit>
void forEachKingStarRow(Visit visit)
{
    MstKingStarTable* pTable = MstKingStarTable::sharedTable();
    if (!pTable) return;
    cocos2d::CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(pTable->getDictionary(), pElement)
    {
        // An entry of another class casts to null and is skipped, so a visitor never has to test
        // its row.
        MstKingStarVo* pRow = dynamic_cast<MstKingStarVo*>(pElement->getObject());
        if (pRow && visit(pRow)) return;
    }
}
}  // namespace

MstKingVo* MstKingLookup::getMstKingVoByKingId(int nKingId)
{
    MstKingTable* pTable = MstKingTable::sharedTable();
    // A registry loaded without the table classes holds the kings as a plain table.
    return pTable ? pTable->indexMstKingVoByBaseId(nKingId)
                  : findGameRecord<MstKingVo>(MstKingConfig, nKingId);
}

MstKingStarVo* MstKingLookup::getMstStarVoByIdAndStar(int nKingId, int nStar)
{
    MstKingStarTable* pTable = MstKingStarTable::sharedTable();
    return pTable ? pTable->indexRecord(nKingId, nStar) : nullptr;
}

MstKingStarVo* MstKingLookup::getCurrentMstKingStarVo()
{
    // Both attributes are read anew on each call, so a change of king or star shows in the next
    // answer.
    const int nKingId = ownRole()->getIntAttribute(RoleKey::kKingId);
    const int nStar = ownRole()->getIntAttribute(RoleKey::kStar);
    MstKingStarVo* pRow = getMstStarVoByIdAndStar(nKingId, nStar);
    if (!pRow) cocos2d::CCLog("Table MstKingStarConfig has no row of king %d at star %d", nKingId, nStar);
    return pRow;
}

std::string MstKingLookup::getMstKingModelBySkinId(int nSkinId)
{
    MstKingStarTable* pTable = MstKingStarTable::sharedTable();
    // A star row's own id serves as the skin id, so this goes by row id and needs neither king nor
    // star.
    MstKingStarVo* pRow = pTable ? pTable->indexMstKingSkinVoByBaseId(nSkinId) : nullptr;
    return pRow ? pRow->getModel() : std::string();
}

int MstKingLookup::getMstKingIconByHeroIdAndStar(int nKingId, int nStar)
{
    MstKingStarVo* pRow = getMstStarVoByIdAndStar(nKingId, nStar);
    if (!pRow) {
        cocos2d::CCLog("Table MstKingStarConfig has no row of king %d at star %d", nKingId, nStar);
        return 0;
    }
    // The table keeps the icon as text, so it is turned into a number here.
    return Utils::converToInt(pRow->getHeadIcon());
}

void MstKingLookup::getMstKingStarListByHeroId(int nKingId, std::vector<MstKingStarVo*>& stars)
{
    stars.clear();
    forEachKingStarRow([nKingId, &stars](MstKingStarVo* pRow) {
        if (pRow->getHeroId() == nKingId) stars.push_back(pRow);
        // False keeps the walk going, since every row of the king is wanted.
        return false;
    });
}

int MstKingLookup::getMaxStarByHeroId(int nKingId)
{
    int nTopStar = 0;
    forEachKingStarRow([nKingId, &nTopStar](MstKingStarVo* pRow) {
        // Only an empty cost ends the walk. With rows for stars 1 to 5 where just star 5 has no
        // cost, stars 1 to 4 are passed over and the answer is 5.
        if (pRow->getHeroId() != nKingId || !pRow->getCostItems().empty()) return false;
        nTopStar = pRow->getStar();
        return true;
    });
    return nTopStar;
}

bool MstKingLookup::checkHeroRiseStarMax()
{
    MstKingStarVo* pRow = getCurrentMstKingStarVo();
    // Without a current row the answer is false, so a caller can't tell a missing row from a king
    // that may still rise. The king id comes from the row itself, which keeps both sides of the
    // comparison on one king.
    return pRow && pRow->getStar() == getMaxStarByHeroId(pRow->getHeroId());
}

void MstKingLookup::getHeroRiseStarStoneNum(int, int& nStoneId, int& nStoneCount)
{
    // The unnamed first argument has no effect: the cost is that of the role's current king and
    // star. Only the first goods entry of the cost text is reported.
    MstKingStarVo* pRow = getCurrentMstKingStarVo();
    nStoneId = pRow ? pRow->getConStoneId() : 0;
    nStoneCount = pRow ? pRow->getConStoneNum() : 0;
}

void MstKingLookup::getTargetHeroCurQuality(int nKingId, int& nQuality, int& nUpgradeCount)
{
    // Set before the lookups so that both early returns below leave the outputs defined.
    nQuality = 1;
    nUpgradeCount = 0;
    if (!getMstKingVoByKingId(nKingId)) return;
    // The king id only decides whether the defaults stay; the quality itself is the own role's,
    // whichever king is asked about.
    const int nIdentity = ownRole()->getIntAttribute(RoleKey::kKingQuality);
    QualityUpgradeClientVo* pQuality = QualityUpgradeClientTable::indexRecord(nIdentity);
    if (!pQuality) {
        cocos2d::CCLog("Table QualityConfig has no quality identity %d of king %d", nIdentity, nKingId);
        return;
    }
    nQuality = pQuality->getQuality();
    nUpgradeCount = pQuality->getUpgradeCount();
}

void MstKingLookup::getMstKingSkillStr(std::string& strSkills, int nKingId, int nQuality)
{
    // The skill table is keyed by grade, so the role's quality identity is converted first. A
    // caller that passes its own value must pass a grade, not an identity.
    if (nQuality == 0)
        nQuality = QualityUpgradeClientTable::getQuality(ownRole()->getIntAttribute(RoleKey::kKingQuality));
    strSkills = MstKingSkillClientTable::skillTextOf(nKingId, nQuality);
}

int MstKingLookup::getHeroNextQualityIdentity(int nKingId, int nQualityIdentity)
{
    // This test looks at the role's current identity, not at the one passed in.
    if (checkHeroUpgradeMax(nKingId)) return 0;
    MstKingGrowConfigTable* pTable = MstKingGrowConfigTable::sharedTable();
    if (!pTable) return 0;
    cocos2d::CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(pTable->getDictionary(), pElement)
    {
        MstKingGrowConfigVo* pRow = dynamic_cast<MstKingGrowConfigVo*>(pElement->getObject());
        // The first larger identity in table order wins, not the smallest, so a king's rows need
        // to stand in ascending order. With rows 1, 2, 3 and a given 1, the answer is 2. The given
        // identity needs no row of its own.
        if (pRow && pRow->getHeroId() == nKingId && pRow->getQualityIdentity() > nQualityIdentity)
            return pRow->getQualityIdentity();
    }
    return 0;
}

MstKingGrowConfigVo* MstKingLookup::findGrowRow(int nKingId, int nQualityIdentity)
{
    MstKingGrowConfigTable* pTable = MstKingGrowConfigTable::sharedTable();
    MstKingGrowConfigVo* pRow = pTable ? pTable->indexRecord(nKingId, nQualityIdentity) : nullptr;
    if (!pRow)
        cocos2d::CCLog("Table MstKingGrowConfig has no row of king %d at quality identity %d", nKingId,
                       nQualityIdentity);
    return pRow;
}

bool MstKingLookup::checkHeroUpgradeMaxBaseId(int nKingId, int nQualityIdentity)
{
    MstKingGrowConfigVo* pRow = findGrowRow(nKingId, nQualityIdentity);
    // A missing row counts as not being at the top, so false alone doesn't prove that a further
    // rise exists.
    return pRow && pRow->getCostItems().empty();
}

bool MstKingLookup::checkHeroUpgradeMax(int nKingId)
{
    if (!getMstKingVoByKingId(nKingId)) return false;
    return checkHeroUpgradeMaxBaseId(nKingId, ownRole()->getIntAttribute(RoleKey::kKingQuality));
}

std::string MstKingLookup::getHeroUpgradeCostItems(int nKingId)
{
    MstKingGrowConfigVo* pRow = findGrowRow(nKingId, ownRole()->getIntAttribute(RoleKey::kKingQuality));
    // The text is empty at the top quality as well as without a row; only the log line of
    // findGrowRow tells the two apart.
    return pRow ? pRow->getCostItems() : std::string();
}

void MstKingLookup::getBaseAttrMap(std::vector<int>& values, const std::vector<int>& keys, int nKingId,
                                   int nLevel, int nQualityIdentity, int nStar)
{
    MstKingVo* pKing = getMstKingVoByKingId(nKingId);
    MstKingGrowConfigVo* pGrow = findGrowRow(nKingId, nQualityIdentity);
    MstKingStarVo* pStar = getMstStarVoByIdAndStar(nKingId, nStar);
    MstKingSkillClientTable* pSkills = MstKingSkillClientTable::sharedTable();
    // Skill rows go by grade, so identities that share a grade also share one skill row.
    MstKingSkillClientVo* pSkill =
        pSkills ? pSkills->indexRecord(nKingId, QualityUpgradeClientTable::getQuality(nQualityIdentity))
                : nullptr;
    // All four rows are required before anything is computed, so one missing row zeroes the whole
    // answer instead of giving a partial sum. The list still gets one 0 per key, so callers can
    // index it in step with their keys.
    if (!pKing || !pGrow || !pStar || !pSkill) {
        cocos2d::CCLog("King %d has no rows at quality identity %d and star %d; its values read 0", nKingId,
                       nQualityIdentity, nStar);
        values.assign(keys.size(), 0);
        return;
    }
    GrowthAttributes attributes;
    // Each line pairs a base value of the king with the growth of the same attribute at this
    // quality. The number is the key under which callers ask for it, so key, base and growth must
    // stay matched.
    attributes.setGrown(2001, pKing->getHpMax(), pGrow->getHpMax(), nLevel);
    attributes.setGrown(3000, pKing->getHit(), pGrow->getHit(), nLevel);
    attributes.setGrown(3001, pKing->getDodge(), pGrow->getDodge(), nLevel);
    attributes.setGrown(3002, pKing->getPhysiAttack(), pGrow->getPhysiAttack(), nLevel);
    attributes.setGrown(3004, pKing->getPhysiDefense(), pGrow->getPhysiDefense(), nLevel);
    attributes.setGrown(3006, pKing->getCritical(), pGrow->getCritical(), nLevel);
    attributes.setGrown(3007, pKing->getCriticalResist(), pGrow->getCriticalResist(), nLevel);
    attributes.setGrown(3008, pKing->getSpeed(), pGrow->getSpeed(), nLevel);
    attributes.setGrown(3012, pKing->getBlock(), pGrow->getBlock(), nLevel);
    attributes.setGrown(3013, pKing->getFocus(), pGrow->getFocus(), nLevel);
    attributes.setStarBonus(pStar->getAddAttribute());
    attributes.addSkillBonus(pSkill->getAttributeOfSkill());
    // Read last, after growth, star and skill values have all been entered.
    attributes.getValues(keys, values);
}

bool RewardTables::kingJob(int nKingId, int& nJob)
{
    MstKingVo* pKing = MstKingLookup::getMstKingVoByKingId(nKingId);
    // The output is left untouched when the king is unknown, so callers must check the result
    // before using it.
    if (!pKing) return false;
    nJob = pKing->getJob();
    return true;
}
