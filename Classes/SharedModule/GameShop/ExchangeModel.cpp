/*
 * Parses the cost texts of exchange rows into cost entries and picks the images that present costs
 * and shops. An ExchangeVo parses both of its texts once, in the constructor, and getCostList
 * hands out copies of that result; the public parse methods fill a list of the caller's instead.
 * Both routes end in appendCosts, whose flag decides whether the first number of a pair is an item
 * id or a resource type.
 */
#include "SharedModule/GameShop/ExchangeModel.h"

#include "CCConsole.h"
#include "CCDictionary.h"
#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameData/CostPairs.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"

namespace {
const char* const kItemCost = "itemCost";
const char* const kResourceCost = "resourceCost";
}  // namespace

void ExChangeCostStruct::getCostTypeIcon(std::string& strIcon) const
{
    switch (nResourceType) {
    case kExchangeCostItem:
        strIcon = nItemId == GOODSTYPE_JADE ? "icon_res_jade_small.png" : "icon_res_soul_small.png";
        break;
    case kExchangeCostCrystal: strIcon = "icon_res_crystal_small.png"; break;
    case kExchangeCostSoul: strIcon = "icon_res_soul_small.png"; break;
    case kExchangeCostGold: strIcon = "icon_res_gold_small.png"; break;
    // Honour, type 6, has no case of its own and arrives here, as does any type not listed above.
    default: strIcon = "icon_res_honor_small.png"; break;
    }
}

const char* getExchangeShopTitle(int nShopType)
{
    switch (nShopType) {
    case kShopExchangeJade: return "ShopJadeTitle";
    case kShopExchangeHonour: return "ShopHonorTitle";
    case kShopExchangeExchange: return "ShopExchangeTitle";
    default: return "";
    }
}

ExchangeVo::ExchangeVo(const RecordRow& row)
{
    readFields(row);
    // Must follow readFields: the parsing reads the two cost texts, and the row id for its log
    // lines, from the fields just filled.
    parseExchangeCostList(m_costs);
}

void ExchangeVo::parseExchangeCostList(std::vector<ExChangeCostStruct>& costs) const
{
    costs.clear();
    appendCosts(m_strSourceStuff.data(), m_strSourceStuff.size(), true, costs);
    appendCosts(m_strExpendResource.data(), m_strExpendResource.size(), false, costs);
}

void ExchangeVo::getCostListByTypeAndSourceStr(const std::string& strCosts, const std::string& strKind,
                                               std::vector<ExChangeCostStruct>& costs) const
{
    appendCosts(strCosts.data(), strCosts.size(), strKind == kItemCost, costs);
}

void ExchangeVo::appendCosts(const char* pCosts, std::size_t nLength, bool bItem,
                             std::vector<ExChangeCostStruct>& costs) const
{
    for (const CostPair& pair : CostPairs::parse(pCosts, nLength, ExchangeConfig, m_nId)) {
        ExChangeCostStruct cost;
        // As an item cost "101_5" gives item id 101, type 0 and count 5; as a resource cost "3_50"
        // gives item id 0, type 3 and count 50.
        cost.nItemId = bItem ? pair.nFirst : 0;
        cost.nResourceType = bItem ? 0 : pair.nFirst;
        cost.nCount = pair.nCount;
        costs.push_back(cost);
    }
}

std::vector<ExchangeVo*> ExchangeVo::allRecipes()
{
    std::vector<ExchangeVo*> recipes;
    cocos2d::CCDictionary* pRows = Singleton<GameModuleData>::instanceInit()->getTableDictionaryByName(ExchangeConfig);
    if (!pRows) return recipes;
    cocos2d::CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(pRows, pElement)
    {
        ExchangeVo* pRecipe = dynamic_cast<ExchangeVo*>(pElement->getObject());
        // An object of another class casts to null and is left out. The pointers are borrowed from
        // the table's dictionary, so they must not be released by the caller or used after the
        // table drops its rows.
        if (pRecipe) recipes.push_back(pRecipe);
    }
    return recipes;
}

void registerExchangeRecordClasses()
{
    DATA_RECORD_CLASSES(ExchangeVo);
    DATA_TABLE_CLASSES(ExchangeTable);
}
