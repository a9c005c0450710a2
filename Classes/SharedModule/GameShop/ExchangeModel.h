#ifndef GAMEMODULE_GAMESHOP_EXCHANGEMODEL_H
#define GAMEMODULE_GAMESHOP_EXCHANGEMODEL_H

#include <cstddef>
#include <string>
#include <vector>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"
#include "GameData/RecordTable.h"

// One cost of an exchange: an item (resource type 0) or a resource (item id 0), and how many.
// What an exchange cost is paid in ("resourceType"): an item, or one of the role's resources.
enum ExchangeCostKind
{
    kExchangeCostItem = 0,
    kExchangeCostCrystal = 3,
    kExchangeCostHonour = 6,
    kExchangeCostSoul = 15,
    kExchangeCostGold = 1800,
};

struct ExChangeCostStruct
{
    int nItemId = 0;
    int nResourceType = 0;
    int nCount = 0;

    // The small icon of the cost's currency or item.
    void getCostTypeIcon(std::string& strIcon) const;
};

// The exchange shops the rows of "ExchangeConfig" are filed under ("changeTab").
enum ShopExchangeTypeEnum
{
    kShopExchangeJade = 1,
    kShopExchangeFiled2 = 2,
    kShopExchangeHonour = 3,
    kShopExchangeFiled4 = 4,
    kShopExchangeExchange = 5,
};

// The title image of an exchange shop; "" for the kinds no screen opens.
const char* getExchangeShopTitle(int nShopType);

// A row of "ExchangeConfig": what an exchange (a synthesis recipe among them) makes and costs.
class ExchangeVo : public cocos2d::CCObject
{
public:
    // The resource type the synthesis recipes price their gold in.
    static constexpr int kResourceGold = 2;

    explicit ExchangeVo(const RecordRow& row);

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  // 0 an item, else a piece of equipment.
                  (int, m_nTargetType, TargetType, "targetType"),
                  (int, m_nTargetId, TargetId, "targetID"),
                  (int, m_nMinLevel, MinLevel, "minLevel"),
                  (int, m_nShowLevel, ShowLevel, "showLevel"),
                  // The ShopExchangeTypeEnum of the shop that lists the row.
                  (int, m_nChangeTab, ChangeTab, "changeTab"),
                  // 0 for any vocation.
                  (int, m_nVocation, Vocation, "vocation"),
                  (TableText, m_strSourceStuff, SourceStuff, "sourceStuff"),
                  (TableText, m_strExpendResource, ExpendResource, "expendResource"),
                  (int, m_nSuccessRate, SuccessRate, "successRate"),
                  (TableText, m_strCountLimit, CountLimit, "countLimitFormula"),
                  (int, m_nType, Type, "type"),
                  (int, m_nShopTab, ShopTab, "shopTab"))
    // The item costs of "sourceStuff", then the resource costs of "expendResource".
    virtual std::vector<ExChangeCostStruct> getCostList() const { return m_costs; }

    // Empties the list, then fills it with the row's costs; callers keep working copies this way.
    void parseExchangeCostList(std::vector<ExChangeCostStruct>& costs) const;
    // Appends the costs of one text of "a_b" pairs joined by "|": item costs for the kind "itemCost",
    // resource costs for any other. A pair that is not two numbers is logged with the row's id and
    // left out.
    void getCostListByTypeAndSourceStr(const std::string& strCosts, const std::string& strKind,
                                       std::vector<ExChangeCostStruct>& costs) const;

    // Every recipe in the table's row order; empty without the table.
    static std::vector<ExchangeVo*> allRecipes();

private:
    // Read where the text lies, without a copy of a record's text per row.
    void appendCosts(const char* pCosts, std::size_t nLength, bool bItem, std::vector<ExChangeCostStruct>& costs) const;

    std::vector<ExChangeCostStruct> m_costs;
};

// The table of "ExchangeConfig", whose rows become ExchangeVo.
class ExchangeTable : public RecordTable<ExchangeTable, ExchangeVo>
{
public:
    using RecordTable::RecordTable;
};

// Registers the exchange record and table classes with the record factory.
void registerExchangeRecordClasses();

#endif
