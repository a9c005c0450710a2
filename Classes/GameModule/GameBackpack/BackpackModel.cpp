/*
 * Turns table rows into goods records and builds the goods that packages hold. A record (ItemVo,
 * EquipVo) carries what its row says and is looked up by base id through sharedVo; a goods
 * (ItemMo, EquipMo) points at such a record and adds the state of one owned piece, such as id,
 * count, stars and gems. GoodsGrid is the cell that holds a reference to one goods. EquipMo's gem
 * attributes and sell price are derived values: they change only when updateGemsAttrMap and
 * calcSellPrice are called, after the fields they read.
 */
#include "GameModule/GameBackpack/BackpackModel.h"

#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"
#include "GameData/TableNames.h"
#include "GameModule/GameEquip/EquipModel.h"

#include <cstdlib>
#include <string>

using RecordField::readFlag;
using RecordField::readInt;
using RecordField::readString;

namespace {

template <class Record>
Record* recordOfTable(const char* pszTable, int nBaseId)
{
    // A record of another class becomes null here, so callers have a single null test to make.
    return dynamic_cast<Record*>(
        Singleton<GameModuleData>::instanceInit()->getRecordFromTableById(pszTable, nBaseId));
}

template <class Record>
Record* indexOfTable(const char* pszTable, const char* pszKey)
{
    DataTable* pTable = Singleton<GameModuleData>::instanceInit()->getTableByName(pszTable);
    // A null key stops here, before it reaches the table's own lookup.
    if (!pTable || !pszKey) return nullptr;
    return dynamic_cast<Record*>(pTable->_indexRecordForKey(pszKey));
}

// A display goods of the record, or null when there is none.
template <class Mo, class Vo>
Mo* createDisplayGoods(Vo* pRecord, int nBaseId)
{
    if (!pRecord) {
        CCLOG("goods %d has no record; not shown", nBaseId);
        return nullptr;
    }
    // The new goods has a count of one, which autorelease hands to the pool. A caller that wants
    // to keep it must retain it, or put it in a grid, before the pool drains.
    Mo* pGoods = new Mo();
    pGoods->setGoodsVo(pRecord);
    pGoods->autorelease();
    return pGoods;
}

}  // namespace

// The type comes from the derived constructor, not from the row, so it always agrees with the
// record's class.
GoodsVo::GoodsVo(const RecordRow& row, GoodsType type)
    : m_llBaseId(readInt(row, "id")),
      m_nGoodsType(type),
      m_strName(readString(row, "name")),
      m_strImage(readString(row, "image")),
      m_nQuality(readInt(row, "quality")),
      m_nLevel(readInt(row, "level")),
      m_nGoldenPrice(readInt(row, "goldenPrice")),
      m_nOrder(readInt(row, "order"))
{
}

cocos2d::ccColor3B GoodsVo::getQualityColor() const
{
    return ColorUtils::getColor3BByType(m_nQuality);
}

// effectParam and effectValue stay raw text here; for gems, EquipMo::updateGemsAttrMap splits them
// on "|".
ItemVo::ItemVo(const RecordRow& row)
    : GoodsVo(row, kGoodsTypeItem),
      m_bCanSales(readFlag(row, "canSales")),
      m_bCanUse(readFlag(row, "canUse")),
      m_nType(readInt(row, "type")),
      m_nUsageType(readInt(row, "usageType")),
      m_strEffectParam(readString(row, "effectParam")),
      m_strEffectValue(readString(row, "effectValue")),
      m_strDescription(readString(row, "description")),
      m_strToGetContent(readString(row, "toGetContent")),
      m_strSoulStoneDesc(readString(row, "soulStoneDesc"))
{
}

ItemVo* ItemVo::sharedVo(int nBaseId)
{
    return recordOfTable<ItemVo>(ItemConfig, nBaseId);
}

EquipVo::EquipVo(const RecordRow& row)
    : GoodsVo(row, kGoodsTypeEquip),
      m_nTree(readInt(row, "tree")),
      m_nStrengtheMaxLevel(readInt(row, "strengtheMaxLevel")),
      m_nEquipType(readInt(row, "type")),
      m_nStrengthen(readFlag(row, "strengthen") ? 1 : 0),
      m_strDescription(readString(row, "description")),
      m_strToGetContent(readString(row, "toGetContent")),
      m_strAttribute(readString(row, "attribute"))
{
    // Columns are numbered from 1 and the arrays from 0: i = 0 reads "attribute1" and "value1".
    for (int i = 0; i < kAttributeColumns; ++i) {
        const std::string strIndex = std::to_string(i + 1);
        m_attrKeys[i] = readInt(row, ("attribute" + strIndex).c_str());
        m_attrValues[i] = readInt(row, ("value" + strIndex).c_str());
    }
}

int EquipVo::getValueByPropertyId(int nKey) const
{
    for (int i = 0; i < kAttributeColumns; ++i) {
        // A key of 0 marks an unused column. Without that test, asking for key 0 would return the
        // value beside the first blank column.
        if (m_attrKeys[i] != 0 && m_attrKeys[i] == nKey) return m_attrValues[i];
    }
    return 0;
}

EquipVo* EquipVo::sharedVo(int nBaseId)
{
    return recordOfTable<EquipVo>(EquipConfig, nBaseId);
}

ItemVo* ItemTable::indexRecordForKey(const char* pszKey)
{
    return indexOfTable<ItemVo>(ItemConfig, pszKey);
}

EquipVo* EquipTable::indexRecordForKey(const char* pszKey)
{
    return indexOfTable<EquipVo>(EquipConfig, pszKey);
}

Goods::Goods()
    : m_llId(0),
      m_nGridIndex(kDisplayGridIndex),
      m_pGoodsGrid(nullptr),
      m_nBackpack(kPackageNone),
      m_nExpireTime(0),
      m_bIsSelect(false),
      m_nCount(0),
      m_bIsNewGoods(false),
      m_pGoodsVo(nullptr)
{
}

// The key a package stores the goods under: type 1 with id 42 gives "1_42". It must match keyOf in
// GridBackpack.cpp. Without a record the type counts as 0, so set the record and the id before
// using the key.
std::string Goods::indentification() const
{
    return std::to_string(m_pGoodsVo ? m_pGoodsVo->getGoodsType() : 0) + "_" + std::to_string(m_llId);
}

void Goods::setGoodsVo(GoodsVo* pGoodsVo)
{
    CCAssert(pGoodsVo, "var");
    // CCAssert can be compiled out; then a null leaves the earlier record in place.
    if (pGoodsVo) m_pGoodsVo = pGoodsVo;
}

ItemMo* ItemMo::create(int nBaseId)
{
    return createDisplayGoods<ItemMo>(ItemVo::sharedVo(nBaseId), nBaseId);
}

EquipMo::EquipMo()
    : m_nRefineLevel(0),
      m_cStarLevel(0),
      m_nFightCapacity(0),
      m_llDressingId(0),
      m_cUnitType(0),
      m_nBlessValue(0),
      m_nSellPrice(0)
{
}

// Reads the star level and the record's level, so it must run again after either changes. Without
// a record the old price stays.
void EquipMo::calcSellPrice()
{
    GoodsVo* pVo = getGoodsVo();
    if (!pVo) return;
    m_nSellPrice = pVo->getGoldenPrice() + EquipUpgradeVo::silverPriceUpToStar(pVo->getLevel(), m_cStarLevel);
}

// Rebuilds the map from the gem ids, so call it after setGemIds. The attribute ids come from
// effectValue and the amounts from effectParam: "3|5" with "10|20" stores "3" as "10" and "5" as
// "20".
void EquipMo::updateGemsAttrMap()
{
    m_gemsAttrs.clear();
    for (int nGemId : m_gemIds) {
        // Ids of 0 or below name no gem and are passed over without a log.
        if (nGemId <= 0) continue;
        ItemVo* pGem = ItemVo::sharedVo(nGemId);
        if (!pGem) {
            cocos2d::CCLog("EquipMo %lld: gem %d has no ItemConfig row; it adds nothing", getId(), nGemId);
            continue;
        }
        Utils::StringDeque keys;
        Utils::StringDeque values;
        Utils::split(pGem->getEffectValue(), "|", keys, true);
        Utils::split(pGem->getEffectParam(), "|", values, true);
        if (keys.size() != values.size())
            cocos2d::CCLog("EquipMo %lld: gem %d names %zu attributes and %zu values; the unmatched are left out", getId(),
                  nGemId, keys.size(), values.size());
        for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) m_gemsAttrs[keys[i]] = values[i];
    }
}

// The map is keyed by text, hence the conversion: key 3 looks for "3". An attribute no gem gives
// counts as 0.
int EquipMo::getGemsAttrByKey(int nKey) const
{
    auto it = m_gemsAttrs.find(std::to_string(nKey));
    return it == m_gemsAttrs.end() ? 0 : std::atoi(it->second.c_str());
}

// A strengthened value replaces the record's value, it is not added to it. The record is asked
// only when the attribute has no strengthened entry.
int EquipMo::getStrenAttrOnlyByKey(int nKey) const
{
    auto it = m_strenAttrs.find(nKey);
    if (it != m_strenAttrs.end()) return it->second;
    EquipVo* pVo = dynamic_cast<EquipVo*>(getGoodsVo());
    return pVo ? pVo->getValueByPropertyId(nKey) : 0;
}

EquipMo* EquipMo::create(int nBaseId)
{
    return createDisplayGoods<EquipMo>(EquipVo::sharedVo(nBaseId), nBaseId);
}

EquipSaleVo::EquipSaleVo(const RecordRow& row)
    : m_nSellId(readInt(row, "id")),
      m_nSellType(readInt(row, "saleType")),
      m_nEquipLevel(readInt(row, "level")),
      m_nEquipQuality(readInt(row, "quality")),
      m_nCrystalPrice(readInt(row, "crystalPrice"))
{
}

GoodsGrid::GoodsGrid() : m_bIsSelected(false), m_nIndex(-1), m_pGoods(nullptr)
{
}

// The grid's reference is often the last one, so a goods can be destroyed along with its grid.
GoodsGrid::~GoodsGrid()
{
    CC_SAFE_RELEASE(m_pGoods);
}

// Passes the index on to the goods, so the two still agree after the grids are renumbered.
void GoodsGrid::setIndex(int nIndex)
{
    m_nIndex = nIndex;
    if (m_pGoods) m_pGoods->setGridIndex(nIndex);
}

// Takes a reference on the new goods and drops the one on the old, which may destroy it. The
// goods' own pointer to its grid is not touched; callers set that themselves.
void GoodsGrid::setGoods(Goods* pGoods)
{
    if (pGoods == m_pGoods) return;
    CC_SAFE_RETAIN(pGoods);
    CC_SAFE_RELEASE(m_pGoods);
    m_pGoods = pGoods;
}

// The strings are the names the factory knows these classes by, so they must stay equal to the
// names it is asked for.
void registerBackpackRecordClasses()
{
    DataRecordFactory::registerRecordClass<ItemVo>("ItemVo");
    DataRecordFactory::registerTableClass<ItemTable>("ItemTable");
    DataRecordFactory::registerRecordClass<EquipVo>("EquipVo");
    DataRecordFactory::registerTableClass<EquipTable>("EquipTable");
    DataRecordFactory::registerRecordClass<EquipSaleVo>("EquipSaleVo");
}
