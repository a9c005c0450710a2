/*
 * Builds star rule records from table rows, totals the gold of a level's star steps and registers
 * the record class with the factory.
 */
#include "GameModule/GameEquip/EquipModel.h"

#include "CCDictionary.h"
#include "Common/Singleton.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/GameData.h"
#include "GameData/RecordField.h"
#include "GameData/TableNames.h"

using RecordField::readInt;

EquipUpgradeVo::EquipUpgradeVo(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_nLevel(readInt(row, "level")),
      m_nStar(readInt(row, "star")),
      m_nSilverPrice(readInt(row, "silverPrice"))
{
}

// Sums the step prices from star 1 up to nStar, so star 3 costs the rows of stars 1, 2 and 3
// together. A star without a row adds nothing, and a missing table gives 0.
int EquipUpgradeVo::silverPriceUpToStar(int nLevel, int nStar)
{
    if (nStar < 1) return 0;
    cocos2d::CCDictionary* pRows = Singleton<GameModuleData>::instanceInit()->getTableDictionaryByName(StarRuleConfig);
    if (!pRows) return 0;
    int nSilver = 0;
    cocos2d::CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(pRows, pElement)
    {
        EquipUpgradeVo* pRow = dynamic_cast<EquipUpgradeVo*>(pElement->getObject());
        if (pRow && pRow->getLevel() == nLevel && pRow->getStar() >= 1 && pRow->getStar() <= nStar)
            nSilver += pRow->getSilverPrice();
    }
    return nSilver;
}

void registerEquipRecordClasses()
{
    DataRecordFactory::registerRecordClass<EquipUpgradeVo>("EquipUpgradeVo");
}
