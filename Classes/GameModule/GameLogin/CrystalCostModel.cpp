/*
 * Prices repeated purchases from a configuration table with two indexes, the base class's by row
 * id and its own by kind and ordinal. Loading goes through makeRecord, which creates a record and
 * has buildPrimaryIndex enter it in both. findPurchasePrice works on the loaded table: it caps the
 * purchase number at the kind's last consecutive row and reads the cost there.
 */
#include "GameModule/GameLogin/CrystalCostModel.h"

#include <algorithm>

#include "CCConsole.h"
#include "Common/Singleton.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/GameData.h"
#include "GameData/RowNotice.h"
#include "GameData/TableNames.h"

DataTable* CrystalCostConfigTable::create(const char* pszTableName, const char* pszKeyColumn)
{
    // The table is handed out autoreleased, so whoever keeps it must retain it.
    CrystalCostConfigTable* pTable = new CrystalCostConfigTable(pszTableName, pszKeyColumn);
    pTable->autorelease();
    return pTable;
}

CrystalCostConfigTable* CrystalCostConfigTable::sharedTable()
{
    // The cast gives null both for a missing table and for one of another class.
    return dynamic_cast<CrystalCostConfigTable*>(
        Singleton<GameModuleData>::instanceInit()->getTableByName(CrystalCostConfig));
}

std::string CrystalCostConfigTable::makeCostKey(int nBuyType, int nBuyCount)
{
    // Kind 3 and purchase 12 give "30012". Ordinals must stay below 10000, or a key would run into
    // those of the next kind; the 64-bit product keeps a large kind from overflowing.
    return std::to_string(static_cast<long long>(nBuyType) * 10000 + nBuyCount);
}

CrystalCostConfigTable::CrystalCostConfigTable(const char* pszTableName, const char* pszKeyColumn)
    : DataTable(pszTableName, pszKeyColumn)
{
}

CrystalCostConfigTable::~CrystalCostConfigTable() = default;

void CrystalCostConfigTable::makeRecord(const RecordRow& row, int nId)
{
    CrystalCostConfigVo* pRecord = newOwnRecord<CrystalCostConfigVo>(row);
    buildPrimaryIndex(pRecord, nId);
    // Drops the creator's reference; from here the base table's hold keeps the record alive.
    pRecord->release();
}

bool CrystalCostConfigTable::buildPrimaryIndex(cocos2d::CCObject* pRecord, int nId)
{
    // A row the base refuses must not reach m_costIndex, which holds plain pointers and would be
    // left with a dangling one after makeRecord's release.
    if (!DataTable::buildPrimaryIndex(pRecord, nId)) return false;
    CrystalCostConfigVo* pCost = dynamic_cast<CrystalCostConfigVo*>(pRecord);
    if (!pCost) return true;
    const std::string strKey = makeCostKey(pCost->getBuyType(), pCost->getBuyCount());
    // insert leaves an existing entry in place, so a duplicate is only noted. The row still counts
    // as indexed, because its id is in the primary index.
    if (!m_costIndex.insert(std::make_pair(strKey, pCost)).second)
        noteRow("price a purchase an earlier row prices, ids", nId,
                             "%s id = %d: purchase %d of kind %d is priced by an earlier row", getTableName().c_str(),
                             nId, pCost->getBuyCount(), pCost->getBuyType());
    return true;
}

CrystalCostConfigVo* CrystalCostConfigTable::indexRecord(int nBuyType, int nBuyCount) const
{
    auto it = m_costIndex.find(makeCostKey(nBuyType, nBuyCount));
    return it == m_costIndex.end() ? nullptr : it->second;
}

int CrystalCostConfigTable::getMaxBuyCountConfig(int nBuyType) const
{
    // Ordinals 1, 2, 3 and 5 give 3: the first gap ends the count.
    int nCount = 0;
    while (indexRecord(nBuyType, nCount + 1)) ++nCount;
    return nCount;
}

CrystalCostConfigVo* CrystalCostConfigTable::indexPurchaseRecord(int nBuyType, int nPurchase) const
{
    const int nMax = getMaxBuyCountConfig(nBuyType);
    // With 3 as the largest ordinal, purchase 2 uses its own row and purchase 7 uses row 3.
    return nMax > 0 ? indexRecord(nBuyType, std::min(nPurchase, nMax)) : nullptr;
}

void registerLoginRecordClasses()
{
    DATA_RECORD_CLASSES(CrystalCostConfigVo);
    DATA_TABLE_CLASSES(CrystalCostConfigTable);
}

bool CrystalCostConfigTable::findPurchasePrice(int nBuyType, int nPurchase, int& nPrice)
{
    CrystalCostConfigTable* pTable = sharedTable();
    CrystalCostConfigVo* pRow = nPurchase >= 1 && pTable ? pTable->indexPurchaseRecord(nBuyType, nPurchase) : nullptr;
    // On failure nPrice keeps the caller's value, so the result must be checked before the price
    // is used.
    if (!pRow) {
        cocos2d::CCLog("%s: no price for purchase %d of kind %d", CrystalCostConfig, nPurchase, nBuyType);
        return false;
    }
    nPrice = pRow->getCrystailCost();
    return true;
}
