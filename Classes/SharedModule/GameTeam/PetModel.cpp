/*
 * Holds the hero tables and the extra indexes that find their rows by something other than the row
 * id. indexFurther files each record under its soul stone, quality identity or pair of numbers.
 * The static lookups then fetch the loaded table through sharedTable and ask that index, giving
 * null when there is no table. Other searches walk the table's dictionary instead and depend on
 * the order of its rows. The maps by stone and by identity hold plain pointers without a
 * reference, so they are valid only while the records live.
 */
#include "SharedModule/GameTeam/PetModel.h"

#include "CCArray.h"
#include "CCDictionary.h"
#include "GameData/CostItems.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/TableNames.h"

#include <string>

PetBaseAttrTable* PetBaseAttrTable::sharedTable()
{
    return sharedTableNamed(PetConfig);
}

void PetBaseAttrTable::indexFurther(PetBaseAttrVo* pHero, int)
{
    // A hero without a stone is left out, so a search for stone 0 finds nobody.
    if (pHero->getSoulStoneId() == 0) return;
    // A reference into the map: a new stone starts as null, and assigning to pHolder below changes
    // the map entry itself. With heroes 1002 and 10019 on one stone, 10019 stands, because "10019"
    // sorts before "1002", whichever is indexed first.
    PetBaseAttrVo*& pHolder = m_heroesByStone[pHero->getSoulStoneId()];
    // The hero whose id comes first as text stands, as the table's key order has it.
    if (!pHolder || std::to_string(pHero->getId()) < std::to_string(pHolder->getId())) pHolder = pHero;
}

PetBaseAttrVo* PetBaseAttrTable::indexRecord(int nBaseId)
{
    PetBaseAttrTable* pTable = sharedTable();
    return pTable ? pTable->recordOfId(nBaseId) : nullptr;
}

PetBaseAttrVo* PetBaseAttrTable::indexRecordForKey(const std::string& strKey)
{
    PetBaseAttrTable* pTable = sharedTable();
    // The cast also gives null for a record of another class.
    return pTable ? dynamic_cast<PetBaseAttrVo*>(pTable->_indexRecordForKey(strKey.c_str())) : nullptr;
}

PetBaseAttrVo* PetBaseAttrTable::getPetBaseAttrVoByStoneId(int nStoneId)
{
    PetBaseAttrTable* pTable = sharedTable();
    return pTable ? pTable->findByStoneId(nStoneId) : nullptr;
}

PetBaseAttrVo* PetBaseAttrTable::findByStoneId(int nStoneId) const
{
    auto found = m_heroesByStone.find(nStoneId);
    return found == m_heroesByStone.end() ? nullptr : found->second;
}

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

int PetStarConfigTable::getFirstStarWithoutCost()
{
    cocos2d::CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(getDictionary(), pElement)
    {
        PetStarConfigVo* pRow = dynamic_cast<PetStarConfigVo*>(pElement->getObject());
        // The hero is not compared, so the first row without cost decides for all heroes. If the
        // rows run from star 1 to star 5 and only star 5 has no cost, the answer is 5.
        if (pRow && pRow->getCostItems().empty()) return pRow->getStar();
    }
    return 0;
}

int PetStarConfigTable::getTopStarOfPet(int nPetId)
{
    cocos2d::CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(getDictionary(), pElement)
    {
        PetStarConfigVo* pRow = dynamic_cast<PetStarConfigVo*>(pElement->getObject());
        // Both tests are needed: other heroes have rows without cost too, and this hero's lower
        // stars are told from its top one only by their cost.
        if (pRow && pRow->getPetId() == nPetId && pRow->getCostItems().empty()) return pRow->getStar();
    }
    return 0;
}

// Searches the table it is called on, row by row, while indexRecord asks the pair index of the
// loaded table. Its time grows with the table's size.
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

void PetStarConfigTable::indexFurther(PetStarConfigVo* pRow, int)
{
    // Hero first, then star, as indexRecord asks for them. Both are plain ints, so the compiler
    // would not notice a swap.
    m_byPetAndStar.insert(getTableName().c_str(), pRow->getPetId(), pRow->getStar(), pRow->getId(), pRow);
}

PetStarConfigVo* PetStarConfigTable::indexRecord(int nPetId, int nStar)
{
    PetStarConfigTable* pTable = sharedTable();
    return pTable ? pTable->m_byPetAndStar.find(nPetId, nStar) : nullptr;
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

void PetGrowUpRateTable::indexFurther(PetGrowUpRateVo* pRow, int)
{
    // The pair is hero and quality identity, in the order that indexRecord and indexNextRecord
    // use.
    m_byPetAndStep.insert(getTableName().c_str(), pRow->getPetBaseId(), pRow->getQualityIdentity(),
                          pRow->getId(), pRow);
}

PetGrowUpRateVo* PetGrowUpRateTable::indexRecord(int nPetId, int nQualityIdentity)
{
    PetGrowUpRateTable* pTable = sharedTable();
    return pTable ? pTable->m_byPetAndStep.find(nPetId, nQualityIdentity) : nullptr;
}

PetGrowUpRateVo* PetGrowUpRateTable::indexNextRecord(int nPetId, int nQualityIdentity)
{
    PetGrowUpRateTable* pTable = sharedTable();
    // The row is passed on as found, with no comparison of its hero with nPetId.
    return pTable ? pTable->m_byPetAndStep.findNextInKeyOrder(nPetId, nQualityIdentity) : nullptr;
}

int PetGrowUpRateTable::getNextQualityIdentity(int nPetId, int nQualityIdentity)
{
    cocos2d::CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(getDictionary(), pElement)
    {
        PetGrowUpRateVo* pRow = dynamic_cast<PetGrowUpRateVo*>(pElement->getObject());
        // Takes the first higher identity met, not the smallest. With rows 3, 5, 4 and a given
        // identity of 3 the answer is 5, so it is the next step only if a hero's rows stand in
        // ascending order.
        if (pRow && pRow->getPetBaseId() == nPetId && pRow->getQualityIdentity() > nQualityIdentity)
            return pRow->getQualityIdentity();
    }
    return 0;
}

PetSkillClientTable* PetSkillClientTable::sharedTable()
{
    return sharedTableNamed(PetSkillConfig);
}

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

void EvolutionConfigTable::indexFurther(EvolutionConfigVo* pRow, int)
{
    // Filed by the id before and the kind, in the order the table's own indexRecord passes them.
    m_byBeforeAndType.insert(getTableName().c_str(), pRow->getBeforeId(), pRow->getEvoType(), pRow->getId(),
                             pRow);
}

QualityUpgradeClientTable* QualityUpgradeClientTable::sharedTable()
{
    return sharedTableNamed(QualityConfig);
}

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

int QualityUpgradeClientTable::getQuality(int nQualityIdentity)
{
    QualityUpgradeClientVo* pRow = indexRecord(nQualityIdentity);
    // Grade 1 is also the answer while the table is not loaded, since indexRecord gives null then
    // too.
    return pRow ? pRow->getQuality() : 1;
}

void registerTeamRecordClasses()
{
    DATA_RECORD_CLASSES(PetBaseAttrVo, PetStarConfigVo, QualityUpgradeClientVo, PetGrowUpRateVo,
                        PetSkillClientVo, EvolutionConfigVo);
    DATA_TABLE_CLASSES(PetBaseAttrTable, PetStarConfigTable, QualityUpgradeClientTable, PetGrowUpRateTable,
                       PetSkillClientTable, EvolutionConfigTable);
}
