/*
 * Builds the equipment rule records from table rows and indexes three of their tables by game
 * values as well as by id. Each record reads its declared fields through readFields, while the
 * coefficients are read separately as floats. Each table's indexFurther adds one row to a second
 * index, which indexRecord in the header searches with the same pair of keys. The record and table
 * classes are registered together at the end.
 */
#include "SharedModule/GameEquip/EquipModel.h"

#include "Common/Units/FieldSplit.h"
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
    // Must follow readFields, since getMaxWish parses the strongRandom text and names the row id
    // in its notice. The result is kept, so later reads need no parsing.
    m_nMaxBlessValue = getMaxWish();
}

// Takes the first certain entry in text order, not the smallest or largest value:
// "10_500000|50_1000000|80_1000000" gives 50.
int EquipBlessValueVo::getMaxWish() const
{
    int nMax = 0;
    bool bFound = false;
    forEachField(m_strStrongRandom.data(), m_strStrongRandom.size(), '|', [&](const char* pEntry, std::size_t nEntry) {
        // The callback does not end the walk itself, so after a hit the remaining entries are
        // passed over, unparsed and unreported.
        if (bFound || nEntry == 0) return;
        const LeadingFields parts = leadingFields(pEntry, nEntry, '_', true);
        // An entry with fewer than two parts is skipped without a notice, unlike one whose parts
        // are not numbers.
        if (parts.nCount < 2) return;
        int nBless = 0;
        int nChance = 0;
        if (!RecordText::readInt(parts.first, nBless) || !RecordText::readInt(parts.second, nChance)) {
            const std::string strEntry(pEntry, nEntry);
            noteRow(
                "hold a bless entry that is no pair of numbers, ids", m_nId,
                "Table %s: row id = %d holds the bless entry \"%s\", which is no pair of numbers; skipped",
                EquipWishConfig, m_nId, strEntry.c_str());
            return;
        }
        if (nChance >= kCertainChance) {
            nMax = nBless;
            bFound = true;
        }
    });
    return nMax;
}

EquipUpgradeTable::EquipUpgradeTable(const char* pszTableName, const char* pszKeyColumn)
    : RecordTable(pszTableName, pszKeyColumn), m_byLevelAndStar(kStarsPerLevel)
{
}

EquipUpgradeTable* EquipUpgradeTable::sharedTable()
{
    return sharedTableNamed(StarRuleConfig);
}

// Level 12 with star 7 has the key 1207, but star 100 would give 1300, the key of level 13 with
// star 0. Such a row is left out of this index.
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
    // Refine level alone identifies the row, so the first key is a constant 0; indexRecord has to
    // pass the same 0.
    m_byLevel.insert(getTableName().c_str(), 0, pRow->getRefineLevel(), nId, pRow);
}

EquipBlessValueTable* EquipBlessValueTable::sharedTable()
{
    return sharedTableNamed(EquipWishConfig);
}

void EquipBlessValueTable::indexFurther(EquipBlessValueVo* pRow, int nId)
{
    // Keyed like the refine index, with 0 first and the star second.
    m_byStar.insert(getTableName().c_str(), 0, pRow->getStar(), nId, pRow);
}

void registerEquipRecordClasses()
{
    // EquipSmeltRateVo is registered as a record only, as it has no table class with a second
    // index here.
    DATA_RECORD_CLASSES(EquipUpgradeVo, EquipSmeltRateVo, EquipRefineCostVo, EquipBlessValueVo);
    DATA_TABLE_CLASSES(EquipUpgradeTable, EquipRefineCostTable, EquipBlessValueTable);
}
