#ifndef GAMEMODULE_GAMEEQUIP_EQUIPMODEL_H
#define GAMEMODULE_GAMEEQUIP_EQUIPMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/PairKeyIndex.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"
#include "GameData/RecordTable.h"

// A row of "StarRuleConfig": the step of a piece of one level to one star, its price and the attribute
// coefficient at that star.
class EquipUpgradeVo : public cocos2d::CCObject
{
public:
    explicit EquipUpgradeVo(const RecordRow& row);

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  // The goods level of the pieces the row is for.
                  (int, m_nLevel, Level, "level"),
                  // The star the step leads to.
                  (int, m_nStar, Star, "star"),
                  // Carried only: the server decides whether a step succeeds.
                  (int, m_nSuccessRate, SuccessRate, "successRate"),
                  // Gold of the step.
                  (int, m_nSilverPrice, SilverPrice, "silverPrice"),
                  // "itemId_count" entries joined by "|".
                  (TableText, m_strCostItems, Cost_items, "costItems"),
                  // Crystal of the step when paid with crystal.
                  (int, m_nCostCrystal, CostCrystal, "costCrystal"))
    // Multiplier of an attribute's base value at this star.
    virtual float getIncreaseCoefficient() const { return m_fIncreaseCoefficient; }

private:
    float m_fIncreaseCoefficient;
};

// A row of "SmeltRateConfig": a quality of equipment that may be smelted.
class EquipSmeltRateVo : public cocos2d::CCObject
{
public:
    explicit EquipSmeltRateVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nQuality, Quality, "quality"))
};

// A row of "RefineConfig": the step to one refine level.
class EquipRefineCostVo : public cocos2d::CCObject
{
public:
    explicit EquipRefineCostVo(const RecordRow& row);

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nRefineLevel, RefineLevel, "refineLevel"),
                  // Gold of the step.
                  (int, m_nSilverPrice, SilverPrice, "silverPrice"),
                  // Carried only.
                  (int, m_nSilverRefine, SilverRefine, "silverRefine"))
    virtual float getIncreaseCoefficient() const { return m_fIncreaseCoefficient; }

private:
    float m_fIncreaseCoefficient;
};

// A row of "EquipWishConfig": how the bless value of an upgrade to one star raises its chance.
class EquipBlessValueVo : public cocos2d::CCObject
{
public:
    explicit EquipBlessValueVo(const RecordRow& row);

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nStar, Star, "star"),
                  // Carried only.
                  (TableText, m_strIncreaseInfo, IncreaseInfo, "increaseInfo"),
                  // "blessValue_chance" entries joined by "|", the chance in millionths.
                  (TableText, m_strStrongRandom, StrongRandom, "strongRandom"))
    virtual int getMaxBlessValue() const { return m_nMaxBlessValue; }

    // The first listed bless value whose chance is certain (a million millionths); 0 when none is.
    int getMaxWish() const;

private:
    int m_nMaxBlessValue;
};

// "StarRuleConfig", also by equipment level and star.
class EquipUpgradeTable : public RecordTable<EquipUpgradeTable, EquipUpgradeVo>
{
public:
    EquipUpgradeTable(const char* pszTableName, const char* pszKeyColumn);
    // Null while the table is not loaded.
    static EquipUpgradeTable* sharedTable();

    void indexFurther(EquipUpgradeVo* pRow, int nId) override;
    // The first row of the file with that level and star; null when none has them.
    EquipUpgradeVo* indexRecord(int nLevel, int nStar) const { return m_byLevelAndStar.find(nLevel, nStar); }

private:
    PairKeyIndex<EquipUpgradeVo> m_byLevelAndStar;
};

// "RefineConfig", also by refine level.
class EquipRefineCostTable : public RecordTable<EquipRefineCostTable, EquipRefineCostVo>
{
public:
    using RecordTable::RecordTable;
    static EquipRefineCostTable* sharedTable();

    void indexFurther(EquipRefineCostVo* pRow, int nId) override;
    EquipRefineCostVo* indexRecord(int nRefineLevel) const { return m_byLevel.find(0, nRefineLevel); }

private:
    PairKeyIndex<EquipRefineCostVo> m_byLevel;
};

// "EquipWishConfig", also by star.
class EquipBlessValueTable : public RecordTable<EquipBlessValueTable, EquipBlessValueVo>
{
public:
    using RecordTable::RecordTable;
    static EquipBlessValueTable* sharedTable();

    void indexFurther(EquipBlessValueVo* pRow, int nId) override;
    EquipBlessValueVo* indexRecord(int nStar) const { return m_byStar.find(0, nStar); }

private:
    PairKeyIndex<EquipBlessValueVo> m_byStar;
};

// Registers the equipment rule records and their tables with the record factory.
void registerEquipRecordClasses();

#endif
