/*
 * Turns the rows of six hero configuration tables into typed, read-only records and finds them
 * again by other keys than the row id. The record constructors read a row's columns by name, and
 * the indexFurther overrides file each finished record under a second key: a soul stone, a quality
 * identity or a pair of numbers. Most static lookups fetch the shared table first and give a
 * fallback (null, 0 or 1) when there is none, so callers have to handle that answer. A few methods
 * walk the table's dictionary instead, and their result depends on the order of the rows.
 */
#include "GameModule/GameTeam/PetModel.h"

#include "CCArray.h"
#include "CCDictionary.h"
#include "GameData/CostItems.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"
#include "GameData/TableNames.h"

#include <string>

using RecordField::readFlag;
using RecordField::readFloat;
using RecordField::readInt;
using RecordField::readString;
using RecordField::readText;

// The initialisers stand in the header's declaration order, which is the order C++ runs them in
// whatever is written here; that is why the id comes so late. The quoted names are lookup keys
// into the row and do not always match the member, as with "recoveryGoods" for m_strRecoveryNum or
// "star" for m_nStarCount. Columns held as TableText go through readText, the plain strings
// through readString.
PetBaseAttrVo::PetBaseAttrVo(const RecordRow& row)
    : m_nGroup(readInt(row, "group")),
      m_strDescript(readString(row, "descript")),
      m_nType(readInt(row, "type")),
      m_nHpMax(readInt(row, "hpMax")),
      m_nMinPhysiAttack(readInt(row, "minPhysiAttack")),
      m_nMaxPhysiAttack(readInt(row, "maxPhysiAttack")),
      m_nPhysiDefense(readInt(row, "physiDefense")),
      m_nMagicDefense(readInt(row, "magicDefense")),
      m_nMinMagicAttack(readInt(row, "minMagicAttack")),
      m_nMaxMagicAttack(readInt(row, "maxMagicAttack")),
      m_nHit(readInt(row, "hit")),
      m_nDodge(readInt(row, "dodge")),
      m_nCritical(readInt(row, "critical")),
      m_nCriticalResist(readInt(row, "criticalResist")),
      m_nBlock(readInt(row, "block")),
      m_nFocus(readInt(row, "focus")),
      m_nSpeed(readInt(row, "speed")),
      m_nGrowUp(readInt(row, "growUp")),
      m_strActiveSkill(readString(row, "activeSkill")),
      m_strClientSkill(readString(row, "clientSkill")),
      m_strPassiveSkill(readString(row, "passiveSkill")),
      m_nLevel(readInt(row, "level")),
      m_nPrestigeLevel(readInt(row, "prestigeLevel")),
      m_nVipLevel(readInt(row, "vipLevel")),
      m_nFriendlyLimit(readInt(row, "firendlyLimit")),
      m_nCost(readInt(row, "cost")),
      m_nCostBack(readInt(row, "costBack")),
      m_bBook(readFlag(row, "book")),
      m_strAttrAdd(readString(row, "attrAdd")),
      m_nAudioId(readInt(row, "audioId")),
      m_fHpGrow(readFloat(row, "hpGrow")),
      m_fPhyAttGrow(readFloat(row, "phyAttGrow")),
      m_fMagAttGrow(readFloat(row, "magAttGrow")),
      m_fPhyDefGrow(readFloat(row, "phyDefGrow")),
      m_fMagDefGrow(readFloat(row, "magDefGrow")),
      m_fCriticalGrow(readFloat(row, "criticalGrow")),
      m_fSpeedGrow(readFloat(row, "speedGrow")),
      m_nLiveRate(readInt(row, "liveRate")),
      m_nOutputRate(readInt(row, "outputRate")),
      m_nAssistRate(readInt(row, "assistRate")),
      m_nSoulStoneNum(readInt(row, "soulStoneNum")),
      m_strRecoveryNum(readString(row, "recoveryGoods")),
      m_strPositionId(readString(row, "PositionId")),
      m_nGolden(readInt(row, "golden")),
      m_nOrder(readInt(row, "order")),
      m_nModelSize(readInt(row, "modelSize")),
      m_bCanRecruited(readFlag(row, "canRecruited")),
      m_strSkillDesc(readString(row, "skillDesc")),
      m_nId(readInt(row, "id")),
      m_strName(readText(row, "name")),
      m_nGenre(readInt(row, "genre")),
      m_nIdentity(readInt(row, "qualityIdentity")),
      m_nQuality(readInt(row, "quality")),
      m_strHeadIcon(readText(row, "headIcon")),
      m_nSoulStoneId(readInt(row, "soulStoneId")),
      m_nJob(readInt(row, "job")),
      m_nStarCount(readInt(row, "star")),
      m_strModel(readText(row, "model"))
{
}

PetBaseAttrTable* PetBaseAttrTable::sharedTable()
{
    return sharedTableNamed(PetConfig);
}

// Files the hero under its soul stone for findByStoneId. The map keeps plain pointers and retains
// nothing, so its entries are good only while the records live.
void PetBaseAttrTable::indexFurther(PetBaseAttrVo* pHero, int)
{
    // Stone id 0 counts as no stone. Without this test all such heroes would compete for key 0,
    // and a lookup of 0 would return one of them.
    if (pHero->getSoulStoneId() == 0) return;
    // The reference matters: operator[] creates a null entry for a new stone, and the assignment
    // below writes straight into the map. Ids compare as text, so of heroes 1002 and 10019 with
    // one stone, 10019 wins, because "10019" sorts before "1002". The winner is the same whichever
    // is added first.
    PetBaseAttrVo*& pHolder = m_heroesByStone[pHero->getSoulStoneId()];
    // The hero whose id comes first as text stands, as the table's key order has it.
    if (!pHolder || std::to_string(pHero->getId()) < std::to_string(pHolder->getId())) pHolder = pHero;
}

PetBaseAttrVo* PetBaseAttrTable::indexRecord(int nBaseId)
{
    PetBaseAttrTable* pTable = sharedTable();
    return pTable ? pTable->recordOfId(nBaseId) : nullptr;
}

// Takes the key as text, where indexRecord takes a number. The cast passes a null through, so a
// missing key also ends as null.
PetBaseAttrVo* PetBaseAttrTable::indexRecordForKey(const std::string& strKey)
{
    PetBaseAttrTable* pTable = sharedTable();
    return pTable ? dynamic_cast<PetBaseAttrVo*>(pTable->_indexRecordForKey(strKey.c_str())) : nullptr;
}

PetBaseAttrVo* PetBaseAttrTable::getPetBaseAttrVoByStoneId(int nStoneId)
{
    PetBaseAttrTable* pTable = sharedTable();
    return pTable ? pTable->findByStoneId(nStoneId) : nullptr;
}

PetBaseAttrVo* PetBaseAttrTable::findByStoneId(int nStoneId) const
{
    // find is used rather than operator[], so a miss adds no empty entry to the map.
    auto found = m_heroesByStone.find(nStoneId);
    return found == m_heroesByStone.end() ? nullptr : found->second;
}

PetStarConfigVo::PetStarConfigVo(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_nPetId(readInt(row, "petId")),
      m_nStar(readInt(row, "star")),
      m_nSuccessRate(readInt(row, "successRate")),
      m_strCostItems(readText(row, "costItems")),
      m_strCostMoneys(readText(row, "costMoneys")),
      m_nAddAttribute(readInt(row, "addAttribute"))
{
}

// Worked out from the cost text at each call; the row stores no separate stone id. getConStoneNum
// reads the same first entry, so the two answers belong together.
int PetStarConfigVo::getConStoneId() const
{
    return CostItems::getFirstGoodsId(m_strCostItems);
}

int PetStarConfigVo::getConStoneNum() const
{
    return CostItems::getFirstGoodsCount(m_strCostItems);
}

int PetStarConfigTable::maxStarNormal()
{
    PetStarConfigTable* pTable = sharedTable();
    return pTable ? pTable->getFirstStarWithoutCost() : 0;
}

PetStarConfigTable* PetStarConfigTable::sharedTable()
{
    return sharedTableNamed(PetStarConfig);
}

// Looks at the rows of all heroes and stops at the first with an empty cost. If hero 1 has its
// free row at star 5 and hero 2, later in the file, at star 7, the answer is 5. It therefore
// speaks for every hero only if they share one top star; getTopStarOfPet answers for a single
// hero.
int PetStarConfigTable::getFirstStarWithoutCost()
{
    cocos2d::CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(getDictionary(), pElement)
    {
        PetStarConfigVo* pRow = dynamic_cast<PetStarConfigVo*>(pElement->getObject());
        if (pRow && pRow->getCostItems().empty()) return pRow->getStar();
    }
    return 0;
}

// With the rows of the example above, hero 2 gives 7 here. A hero with no rows, or with a cost on
// every row, gives 0.
int PetStarConfigTable::getTopStarOfPet(int nPetId)
{
    cocos2d::CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(getDictionary(), pElement)
    {
        PetStarConfigVo* pRow = dynamic_cast<PetStarConfigVo*>(pElement->getObject());
        if (pRow && pRow->getPetId() == nPetId && pRow->getCostItems().empty()) return pRow->getStar();
    }
    return 0;
}

// Walks the rows one by one without using m_byPetAndStar, so its cost grows with the table. It
// works on this table object, while indexRecord goes to the shared one.
PetStarConfigVo* PetStarConfigTable::findRowInFileOrder(int nPetId, int nStar)
{
    cocos2d::CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(getDictionary(), pElement)
    {
        PetStarConfigVo* pRow = dynamic_cast<PetStarConfigVo*>(pElement->getObject());
        if (pRow && pRow->getPetId() == nPetId && pRow->getStar() == nStar) return pRow;
    }
    return nullptr;
}

// The hero comes first and the star second, and indexRecord must ask in that order, since both are
// plain ints and a swap would still compile. The unnamed id parameter is not needed because the
// row supplies its own id.
void PetStarConfigTable::indexFurther(PetStarConfigVo* pRow, int)
{
    m_byPetAndStar.insert(getTableName().c_str(), pRow->getPetId(), pRow->getStar(), pRow->getId(), pRow);
}

PetStarConfigVo* PetStarConfigTable::indexRecord(int nPetId, int nStar)
{
    PetStarConfigTable* pTable = sharedTable();
    return pTable ? pTable->m_byPetAndStar.find(nPetId, nStar) : nullptr;
}

// Several columns share their names with those of PetBaseAttrVo, such as "hpMax" and "hit", but
// here they are read as floats because they are growth rates, not whole attribute values.
PetGrowUpRateVo::PetGrowUpRateVo(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_nPetBaseId(readInt(row, "petId")),
      m_nQualityIdentity(readInt(row, "qualityIdentity")),
      m_fHpMax(readFloat(row, "hpMax")),
      m_fPhysiAttack(readFloat(row, "physiAttack")),
      m_fMagicAttack(readFloat(row, "magicAttack")),
      m_fPhysiDefense(readFloat(row, "physiDefense")),
      m_fMagicDefense(readFloat(row, "magicDefense")),
      m_fHit(readFloat(row, "hit")),
      m_fDodge(readFloat(row, "dodge")),
      m_fCritical(readFloat(row, "critical")),
      m_fCriticalResist(readFloat(row, "criticalResist")),
      m_fSpeed(readFloat(row, "speed")),
      m_fBlock(readFloat(row, "block")),
      m_fFocus(readFloat(row, "focus")),
      m_strCostItems(readString(row, "costItems")),
      m_strCostMoneys(readString(row, "costMoneys"))
{
}

int PetGrowUpRateVo::getConStoneId() const
{
    return CostItems::getFirstGoodsId(m_strCostItems);
}

int PetGrowUpRateVo::getConStoneNum() const
{
    return CostItems::getFirstGoodsCount(m_strCostItems);
}

PetGrowUpRateTable* PetGrowUpRateTable::sharedTable()
{
    return sharedTableNamed(PetGrowConfig);
}

// Keyed by hero, then quality identity; both lookups below pass the pair in the same order.
void PetGrowUpRateTable::indexFurther(PetGrowUpRateVo* pRow, int)
{
    m_byPetAndStep.insert(getTableName().c_str(), pRow->getPetBaseId(), pRow->getQualityIdentity(),
                          pRow->getId(), pRow);
}

PetGrowUpRateVo* PetGrowUpRateTable::indexRecord(int nPetId, int nQualityIdentity)
{
    PetGrowUpRateTable* pTable = sharedTable();
    return pTable ? pTable->m_byPetAndStep.find(nPetId, nQualityIdentity) : nullptr;
}

// Follows the text order of the keys, not the numeric order of the steps, so the row returned need
// not be the next step up or even belong to the same hero. Use getNextQualityIdentity where the
// hero must match and the identity must be higher.
PetGrowUpRateVo* PetGrowUpRateTable::indexNextRecord(int nPetId, int nQualityIdentity)
{
    PetGrowUpRateTable* pTable = sharedTable();
    return pTable ? pTable->m_byPetAndStep.findNextInKeyOrder(nPetId, nQualityIdentity) : nullptr;
}

// Returns the first higher identity met, not the smallest. With a hero's rows in the order 1, 2,
// 3, a given 1 yields 2; in the order 1, 3, 2 it would yield 3. The rows of a hero must therefore
// stand in rising order for this to be the next step. At the highest identity the result is 0.
int PetGrowUpRateTable::getNextQualityIdentity(int nPetId, int nQualityIdentity)
{
    cocos2d::CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(getDictionary(), pElement)
    {
        PetGrowUpRateVo* pRow = dynamic_cast<PetGrowUpRateVo*>(pElement->getObject());
        if (pRow && pRow->getPetBaseId() == nPetId && pRow->getQualityIdentity() > nQualityIdentity)
            return pRow->getQualityIdentity();
    }
    return 0;
}

PetSkillClientVo::PetSkillClientVo(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_nPetBaseId(readInt(row, "petId")),
      m_nQuality(readInt(row, "quality")),
      m_strActSkill(readString(row, "activeSkill")),
      m_strClientSkill(readString(row, "clientSkill")),
      m_strAttributeOfSkill(readString(row, "attributeOfSkill"))
{
}

PetSkillClientTable* PetSkillClientTable::sharedTable()
{
    return sharedTableNamed(PetSkillConfig);
}

// The second half of the key is the quality grade, not the finer quality identity that
// PetGrowUpRateTable uses. QualityUpgradeClientTable::getQuality turns an identity into a grade.
void PetSkillClientTable::indexFurther(PetSkillClientVo* pRow, int)
{
    m_byPetAndGrade.insert(getTableName().c_str(), pRow->getPetBaseId(), pRow->getQuality(), pRow->getId(),
                           pRow);
}

PetSkillClientVo* PetSkillClientTable::indexRecord(int nPetId, int nQuality)
{
    PetSkillClientTable* pTable = sharedTable();
    return pTable ? pTable->m_byPetAndGrade.find(nPetId, nQuality) : nullptr;
}

EvolutionConfigVo::EvolutionConfigVo(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_nEvoType(readInt(row, "evolutionType")),
      m_nBeforeId(readInt(row, "beforeId")),
      m_nAfterId(readInt(row, "afterId")),
      m_strCostItems(readString(row, "costItems")),
      m_strCostMoneys(readString(row, "costMoneys"))
{
}

// Keyed by the id before evolution, then the evolution type, matching the argument order of
// indexRecord in the header.
void EvolutionConfigTable::indexFurther(EvolutionConfigVo* pRow, int)
{
    m_byBeforeAndType.insert(getTableName().c_str(), pRow->getBeforeId(), pRow->getEvoType(), pRow->getId(),
                             pRow);
}

QualityUpgradeClientVo::QualityUpgradeClientVo(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_nQuality(readInt(row, "quality")),
      m_nQualityIdentity(readInt(row, "qualityIdentity")),
      m_nUpgradeCount(readInt(row, "count"))
{
}

QualityUpgradeClientTable* QualityUpgradeClientTable::sharedTable()
{
    return sharedTableNamed(QualityConfig);
}

// emplace leaves an existing entry alone: if rows 7 and 9 both have identity 3 and row 7 is added
// first, 3 keeps leading to row 7. Unlike the soul stone map, the outcome depends on the order of
// adding.
void QualityUpgradeClientTable::indexFurther(QualityUpgradeClientVo* pRow, int)
{
    // The first row of an identity stands, as the first row of an id does.
    m_byIdentity.emplace(pRow->getQualityIdentity(), pRow);
}

QualityUpgradeClientVo* QualityUpgradeClientTable::indexRecord(int nQualityIdentity)
{
    QualityUpgradeClientTable* pTable = sharedTable();
    if (!pTable) return nullptr;
    auto found = pTable->m_byIdentity.find(nQualityIdentity);
    return found == pTable->m_byIdentity.end() ? nullptr : found->second;
}

// The fallback 1 covers both an unknown identity and a table that is not loaded, so a caller
// cannot tell it from a real grade 1. Use indexRecord where that difference matters.
int QualityUpgradeClientTable::getQuality(int nQualityIdentity)
{
    QualityUpgradeClientVo* pRow = indexRecord(nQualityIdentity);
    return pRow ? pRow->getQuality() : 1;
}

// The first list names the record classes and the second their tables, in the same order. A new
// pair of classes needs an entry in both.
void registerTeamRecordClasses()
{
    DATA_RECORD_CLASSES(PetBaseAttrVo, PetStarConfigVo, QualityUpgradeClientVo, PetGrowUpRateVo,
                        PetSkillClientVo, EvolutionConfigVo);
    DATA_TABLE_CLASSES(PetBaseAttrTable, PetStarConfigTable, QualityUpgradeClientTable, PetGrowUpRateTable,
                       PetSkillClientTable, EvolutionConfigTable);
}
