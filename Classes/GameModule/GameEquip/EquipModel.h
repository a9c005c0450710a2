#ifndef GAMEMODULE_GAMEEQUIP_EQUIPMODEL_H
#define GAMEMODULE_GAMEEQUIP_EQUIPMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/PairKeyIndex.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"
#include "GameData/RecordTable.h"

// A row of "StarRuleConfig": the step of a piece of one level to one star, its price and the attribute
// coefficient at that star.
class EquipUpgradeVo : public cocos2d::CCObject
{
public:
    explicit EquipUpgradeVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    // The goods level of the pieces the row is for.
    virtual int getLevel() const { return m_nLevel; }
    // The star the step leads to.
    virtual int getStar() const { return m_nStar; }
    // Carried only: the server decides whether a step succeeds.
    virtual int getSuccessRate() const { return m_nSuccessRate; }
    // Gold of the step.
    virtual int getSilverPrice() const { return m_nSilverPrice; }
    // Multiplier of an attribute's base value at this star.
    virtual float getIncreaseCoefficient() const { return m_fIncreaseCoefficient; }
    // "itemId_count" entries joined by "|".
    virtual std::string getCost_items() const { return m_strCostItems; }
    // Crystal of the step when paid with crystal.
    virtual int getCostCrystal() const { return m_nCostCrystal; }

private:
    int m_nId;
    int m_nLevel;
    int m_nStar;
    int m_nSuccessRate;
    int m_nSilverPrice;
    float m_fIncreaseCoefficient;
    TableText m_strCostItems;
    int m_nCostCrystal;
};

// A row of "SmeltRateConfig": a quality of equipment that may be smelted.
class EquipSmeltRateVo : public cocos2d::CCObject
{
public:
    explicit EquipSmeltRateVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual int getQuality() const { return m_nQuality; }

private:
    int m_nId;
    int m_nQuality;
};

// A row of "RefineConfig": the step to one refine level.
class EquipRefineCostVo : public cocos2d::CCObject
{
public:
    explicit EquipRefineCostVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual int getRefineLevel() const { return m_nRefineLevel; }
    // Gold of the step.
    virtual int getSilverPrice() const { return m_nSilverPrice; }
    // Carried only.
    virtual int getSilverRefine() const { return m_nSilverRefine; }
    virtual float getIncreaseCoefficient() const { return m_fIncreaseCoefficient; }

private:
    int m_nId;
    int m_nRefineLevel;
    int m_nSilverPrice;
    int m_nSilverRefine;
    float m_fIncreaseCoefficient;
};

// A row of "EquipWishConfig": how the bless value of an upgrade to one star raises its chance.
class EquipBlessValueVo : public cocos2d::CCObject
{
public:
    explicit EquipBlessValueVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual int getStar() const { return m_nStar; }
    // Carried only.
    virtual std::string getIncreaseInfo() const { return m_strIncreaseInfo; }
    // "blessValue_chance" entries joined by "|", the chance in millionths.
    virtual std::string getStrongRandom() const { return m_strStrongRandom; }
    virtual int getMaxBlessValue() const { return m_nMaxBlessValue; }

    // The first listed bless value whose chance is certain (a million millionths); 0 when none is.
    int getMaxWish() const;

private:
    int m_nId;
    int m_nStar;
    TableText m_strIncreaseInfo;
    TableText m_strStrongRandom;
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
