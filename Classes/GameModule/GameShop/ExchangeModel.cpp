/*
 * Turns exchange table rows into recipe objects and gathers them into a list. The constructor
 * reads the plain columns, then appendCosts parses two text columns into one shared cost vector.
 * allRecipes walks the loaded table and returns pointers that it doesn't retain.
 */
#include "GameModule/GameShop/ExchangeModel.h"

#include "CCConsole.h"
#include "CCDictionary.h"
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/GameData.h"
#include "GameData/RecordField.h"
#include "GameData/TableNames.h"

using RecordField::readInt;
using RecordField::readString;

namespace {

// Appends "a_b|a_b..." entries: the first number is the item id for item costs, the resource type else.
void appendCosts(int nId, const std::string& strCosts, bool bItems, std::vector<ExChangeCostStruct>& costs)
{
    Utils::StringDeque entries;
    Utils::split(strCosts, "|", entries, true);
    for (const std::string& strEntry : entries) {
        Utils::StringDeque parts;
        Utils::split(strEntry, "_", parts, true);
        // Both parts are read below, so an entry such as "7" or "7_2_1" is skipped while the rest
        // of the list still counts. With bItems set, "5_10|7_3" gives 10 of item 5 and 3 of item
        // 7; without it, "2_500" gives 500 of resource type 2.
        if (parts.size() != 2) {
            cocos2d::CCLog("ExchangeConfig id = %d: cost \"%s\" is not two numbers; left out", nId, strEntry.c_str());
            continue;
        }
        ExChangeCostStruct cost;
        cost.nItemId = bItems ? Utils::converToInt(parts[0]) : 0;
        cost.nResourceType = bItems ? 0 : Utils::converToInt(parts[0]);
        cost.nCount = Utils::converToInt(parts[1]);
        costs.push_back(cost);
    }
}

}  // namespace

ExchangeVo::ExchangeVo(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_nTargetType(readInt(row, "targetType")),
      m_nTargetId(readInt(row, "targetID")),
      m_nMinLevel(readInt(row, "minLevel")),
      m_nShowLevel(readInt(row, "showLevel")),
      m_nChangeTab(readInt(row, "changeTab")),
      m_nType(readInt(row, "type"))
{
    // Both calls append to the same vector, so their order puts item costs ahead of resource
    // costs.
    appendCosts(m_nId, readString(row, "sourceStuff"), true, m_costs);
    appendCosts(m_nId, readString(row, "expendResource"), false, m_costs);
}

std::vector<ExchangeVo*> ExchangeVo::allRecipes()
{
    std::vector<ExchangeVo*> recipes;
    cocos2d::CCDictionary* pRows = Singleton<GameModuleData>::instanceInit()->getTableDictionaryByName(ExchangeConfig);
    if (!pRows) return recipes;
    cocos2d::CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(pRows, pElement)
    {
        // An entry of another class casts to null and is passed over.
        ExchangeVo* pRecipe = dynamic_cast<ExchangeVo*>(pElement->getObject());
        if (pRecipe) recipes.push_back(pRecipe);
    }
    return recipes;
}

void registerExchangeRecordClasses()
{
    DataRecordFactory::registerRecordClass<ExchangeVo>("ExchangeVo");
}
