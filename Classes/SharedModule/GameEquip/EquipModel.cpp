#include "SharedModule/GameEquip/EquipModel.h"

#include "Common/Units/Utils.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"
#include "GameData/RowNotice.h"
#include "GameData/TableNames.h"
#include "SharedModule/RecordText.h"

using RecordField::readAnyNumber;
using RecordField::readInt;

namespace {
// A star is the last two digits of its key: level x 100 + star.
const unsigned int kStarsPerLevel = 100;
const int kCertainChance = 1000000;
}  // namespace

EquipUpgradeVo::EquipUpgradeVo(const RecordRow& row)
    : m_fIncreaseCoefficient(readAnyNumber(row, "increaseCoefficient"))
{
    readFields(row);
}

EquipRefineCostVo::EquipRefineCostVo(const RecordRow& row)
    : m_fIncreaseCoefficient(readAnyNumber(row, "increaseCoefficient"))
{
    readFields(row);
}

EquipBlessValueVo::EquipBlessValueVo(const RecordRow& row)
    : m_nMaxBlessValue(0)
{
    readFields(row);
    m_nMaxBlessValue = getMaxWish();
}

int EquipBlessValueVo::getMaxWish() const
{
    Utils::StringDeque entries;
    Utils::split(m_strStrongRandom, "|", entries, true);
    for (const std::string& strEntry : entries) {
        Utils::StringDeque parts;
        Utils::split(strEntry, "_", parts, true);
        if (parts.size() < 2) continue;
        int nBless = 0;
        int nChance = 0;
        if (!RecordText::readInt(parts[0], nBless) || !RecordText::readInt(parts[1], nChance)) {
            noteRow(
                "hold a bless entry that is no pair of numbers, ids", m_nId,
                "Table %s: row id = %d holds the bless entry \"%s\", which is no pair of numbers; skipped",
                EquipWishConfig, m_nId, strEntry.c_str());
            continue;
        }
        if (nChance >= kCertainChance) return nBless;
    }
    return 0;
}

EquipUpgradeTable::EquipUpgradeTable(const char* pszTableName, const char* pszKeyColumn)
    : RecordTable(pszTableName, pszKeyColumn), m_byLevelAndStar(kStarsPerLevel)
{
}

EquipUpgradeTable* EquipUpgradeTable::sharedTable()
{
    return sharedTableNamed(StarRuleConfig);
}

void EquipUpgradeTable::indexFurther(EquipUpgradeVo* pRow, int nId)
{
    // A star of two digits or more would take the key of another level's star.
    if (pRow->getStar() < 0 || pRow->getStar() >= static_cast<int>(kStarsPerLevel)) {
        noteRow("have a star outside 0 to 99 and are found by id only, ids", nId,
                "Table %s: row id = %d has star %d, outside 0 to 99; found by id only",
                getTableName().c_str(), nId, pRow->getStar());
        return;
    }
    m_byLevelAndStar.insert(getTableName().c_str(), pRow->getLevel(), pRow->getStar(), nId, pRow);
}

EquipRefineCostTable* EquipRefineCostTable::sharedTable()
{
    return sharedTableNamed(EquipRefineConfig);
}

void EquipRefineCostTable::indexFurther(EquipRefineCostVo* pRow, int nId)
{
    m_byLevel.insert(getTableName().c_str(), 0, pRow->getRefineLevel(), nId, pRow);
}

EquipBlessValueTable* EquipBlessValueTable::sharedTable()
{
    return sharedTableNamed(EquipWishConfig);
}

void EquipBlessValueTable::indexFurther(EquipBlessValueVo* pRow, int nId)
{
    m_byStar.insert(getTableName().c_str(), 0, pRow->getStar(), nId, pRow);
}

void registerEquipRecordClasses()
{
    DATA_RECORD_CLASSES(EquipUpgradeVo, EquipSmeltRateVo, EquipRefineCostVo, EquipBlessValueVo);
    DATA_TABLE_CLASSES(EquipUpgradeTable, EquipRefineCostTable, EquipBlessValueTable);
}
