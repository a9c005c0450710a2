#ifndef GAMEMODULE_GAMELOGIN_CRYSTALCOSTMODEL_H
#define GAMEMODULE_GAMELOGIN_CRYSTALCOSTMODEL_H

#include <map>
#include <string>

#include "GameData/RecordRow.h"
#include "GameData/DataTable.h"
#include "GameData/RecordFields.h"

// A row of "CrystalCostConfig": the crystals the n-th purchase of one kind costs in a day.
class CrystalCostConfigVo : public cocos2d::CCObject
{
public:
    explicit CrystalCostConfigVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  // The kind of purchase (ResBuyType and the kinds of other screens).
                  (int, m_nBuyType, BuyType, "type"),
                  // The ordinal of the purchase in the day, from 1.
                  (int, m_nBuyCount, BuyCount, "buyCount"),
                  (int, m_nCrystalCost, CrystailCost, "crystalCost"))
};

// The table of "CrystalCostConfig", with a second index by kind and ordinal: the decimal text of
// kind x 10000 + ordinal.
class CrystalCostConfigTable : public DataTable
{
public:
    static DataTable* create(const char* pszTableName, const char* pszKeyColumn);
    // The registry's table; null while it is not loaded.
    static CrystalCostConfigTable* sharedTable();
    // The second index's key of a kind and an ordinal.
    static std::string makeCostKey(int nBuyType, int nBuyCount);

    CrystalCostConfigTable(const char* pszTableName, const char* pszKeyColumn);
    ~CrystalCostConfigTable() override;

    void makeRecord(const RecordRow& row, int nId) override;
    bool buildPrimaryIndex(cocos2d::CCObject* pRecord, int nId) override;

    // The record pricing that purchase; null when no row does.
    CrystalCostConfigVo* indexRecord(int nBuyType, int nBuyCount) const;
    // How many ordinals 1, 2, 3, ... in a row have a record for the kind; 0 when 1 has none.
    int getMaxBuyCountConfig(int nBuyType) const;
    // The record pricing purchase n: the kind's row of min(n, its largest ordinal); null when the kind
    // has no row for its first purchase, so the purchase boards refuse.
    CrystalCostConfigVo* indexPurchaseRecord(int nBuyType, int nPurchase) const;
    // The crystals purchase n of the kind costs, as the purchase boards show it. False, with a log line,
    // for a purchase number below 1 or a kind without a row for its first purchase: nothing is priced and
    // nothing may be bought.
    static bool findPurchasePrice(int nBuyType, int nPurchase, int& nPrice);

private:
    // The first row of a key stays; the records belong to the base dictionary.
    std::map<std::string, CrystalCostConfigVo*> m_costIndex;
};

// Registers the record and table classes of the login with the record factory.
void registerLoginRecordClasses();

#endif
