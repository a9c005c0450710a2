#include "GameModule/GameTeam/PetModel.h"

#include "CCArray.h"
#include "CCDictionary.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"
#include "GameData/TableNames.h"

#include <string>

using RecordField::readInt;
using RecordField::readString;

PetBaseAttrVo::PetBaseAttrVo(const CSJson::Value& row)
    : m_nId(readInt(row, "id")),
      m_strName(readString(row, "name")),
      m_nGenre(readInt(row, "genre")),
      m_nIdentity(readInt(row, "qualityIdentity")),
      m_nQuality(readInt(row, "quality")),
      m_strHeadIcon(readString(row, "headIcon")),
      m_nSoulStoneId(readInt(row, "soulStoneId")),
      m_nJob(readInt(row, "job")),
      m_nStarCount(readInt(row, "star")),
      m_strModel(readString(row, "model"))
{
}

PetBaseAttrTable* PetBaseAttrTable::sharedTable()
{
    return sharedTableNamed(PetConfig);
}

bool PetBaseAttrTable::buildPrimaryIndex(cocos2d::CCObject* pRecord, const char* pszKey)
{
    if (!DataTable::buildPrimaryIndex(pRecord, pszKey)) return false;
    PetBaseAttrVo* pHero = dynamic_cast<PetBaseAttrVo*>(pRecord);
    if (!pHero || pHero->getSoulStoneId() == 0) return true;
    PetBaseAttrVo*& pHolder = m_heroesByStone[pHero->getSoulStoneId()];
    // The hero whose id comes first as text stands, as the table's key order has it.
    if (!pHolder || std::to_string(pHero->getId()) < std::to_string(pHolder->getId())) pHolder = pHero;
    return true;
}

PetBaseAttrVo* PetBaseAttrTable::indexRecord(int nBaseId)
{
    PetBaseAttrTable* pTable = sharedTable();
    return pTable ? pTable->recordOfId(nBaseId) : nullptr;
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

PetStarConfigVo::PetStarConfigVo(const CSJson::Value& row)
    : m_nId(readInt(row, "id")),
      m_nPetId(readInt(row, "petId")),
      m_nStar(readInt(row, "star")),
      m_nSuccessRate(readInt(row, "successRate")),
      m_strCostItems(readString(row, "costItems")),
      m_strCostMoneys(readString(row, "costMoneys")),
      m_nAddAttribute(readInt(row, "addAttribute"))
{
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
        if (pRow && pRow->getCostItems().empty()) return pRow->getStar();
    }
    return 0;
}

QualityUpgradeClientVo::QualityUpgradeClientVo(const CSJson::Value& row)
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

bool QualityUpgradeClientTable::buildPrimaryIndex(cocos2d::CCObject* pRecord, const char* pszKey)
{
    if (!DataTable::buildPrimaryIndex(pRecord, pszKey)) return false;
    QualityUpgradeClientVo* pRow = dynamic_cast<QualityUpgradeClientVo*>(pRecord);
    // The first row of an identity stands, as the first row of an id does.
    if (pRow) m_byIdentity.emplace(pRow->getQualityIdentity(), pRow);
    return true;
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
    return pRow ? pRow->getQuality() : 1;
}

void registerTeamRecordClasses()
{
    DataRecordFactory::registerRecordClass<PetBaseAttrVo>("PetBaseAttrVo");
    DataRecordFactory::registerTableClass<PetBaseAttrTable>("PetBaseAttrTable");
    DataRecordFactory::registerRecordClass<PetStarConfigVo>("PetStarConfigVo");
    DataRecordFactory::registerTableClass<PetStarConfigTable>("PetStarConfigTable");
    DataRecordFactory::registerRecordClass<QualityUpgradeClientVo>("QualityUpgradeClientVo");
    DataRecordFactory::registerTableClass<QualityUpgradeClientTable>("QualityUpgradeClientTable");
}
