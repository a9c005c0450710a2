/*
 * Reads item and equipment records from table rows, and works out the values of the goods built on
 * them. A record holds what the table says, while ItemMo and EquipMo point to one and carry the
 * state of a single stack or piece. Equipment attributes travel as text: calcBaseFightCapacity
 * turns the record's pairs into numbered entries, which the attribute methods then parse and
 * rewrite. Gem bonuses and the sell price are stored results, so updateGemsAttrMap must follow a
 * change of gems and calcSellPrice a change of star level. GoodsGrid holds a counted reference to
 * its goods.
 */
#include "SharedModule/GameBackpack/BackpackModel.h"

#include "Common/Units/ColorUtils.h"
#include "Common/Units/FieldSplit.h"
#include "Common/Units/RetainInto.h"
#include "Common/Units/Utils.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"
#include "GameData/RowNotice.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameEquip/EquipModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/RecordText.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>

using RecordField::readFlag;
using RecordField::readInt;
using RecordField::readString;

namespace {

// The dynamic_cast gives null both when the lookup finds nothing and when the record found is of
// another class, so callers have one case to test.
template <class Record>
Record* recordOfTable(const char* pszTable, int nBaseId)
{
    return dynamic_cast<Record*>(
        Singleton<GameModuleData>::instanceInit()->getRecordFromTableById(pszTable, nBaseId));
}

template <class Record>
Record* indexOfTable(const char* pszTable, const char* pszKey)
{
    DataTable* pTable = Singleton<GameModuleData>::instanceInit()->getTableByName(pszTable);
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
    // The goods is autoreleased, so a caller that keeps it must retain it. Its id and grid index
    // stay at the display values the Goods constructor sets.
    Mo* pGoods = new Mo();
    pGoods->setGoodsVo(pRecord);
    pGoods->autorelease();
    return pGoods;
}

}  // namespace

// The goods type comes from the derived class, not from a column of the row.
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

ItemVo::ItemVo(const RecordRow& row)
    : GoodsVo(row, kGoodsTypeItem)
{
    // GoodsVo has already taken the shared columns; this reads the ones listed in ItemVo's
    // RECORD_FIELDS.
    readFields(row);
}

ItemVo* ItemVo::sharedVo(int nBaseId)
{
    return recordOfTable<ItemVo>(ItemConfig, nBaseId);
}

namespace {
#define EQUIP_COLUMN(name, type) {name, RecordField::columnLength(name), RecordField::type}
// The number is pasted into the names as text: 2 gives "attribute2", "value2" and "ascentValue2".
#define EQUIP_ATTRIBUTE_COLUMNS(n) \
    EQUIP_COLUMN("attribute" #n, kFieldInt), EQUIP_COLUMN("value" #n, kFieldInt), EQUIP_COLUMN("ascentValue" #n, kFieldInt)
// The columns an equipment row adds to an item's, read in this order by one list: named by a number made
// for each read, each found by name, they had cost as much as the rest of the row's reading.
constexpr RecordColumn kEquipColumns[] = {
    EQUIP_ATTRIBUTE_COLUMNS(1), EQUIP_ATTRIBUTE_COLUMNS(2), EQUIP_ATTRIBUTE_COLUMNS(3),
    EQUIP_ATTRIBUTE_COLUMNS(4), EQUIP_ATTRIBUTE_COLUMNS(5), EQUIP_ATTRIBUTE_COLUMNS(6),
    EQUIP_COLUMN("expirateType", kFieldInt),  EQUIP_COLUMN("strengthen", kFieldFlag),
    EQUIP_COLUMN("sex", kFieldInt),           EQUIP_COLUMN("expirateTime", kFieldInt)};
#undef EQUIP_ATTRIBUTE_COLUMNS
#undef EQUIP_COLUMN
}  // namespace

EquipVo::EquipVo(const RecordRow& row)
    : GoodsVo(row, kGoodsTypeEquip)
{
    readFields(row);
    static_assert(kAttributeColumns == 6, "a column list entry for each attribute column");
    // Each address must stand at the index of its column in kEquipColumns: 0 to 17 are the six
    // attribute triples, 18 is expirateType and 19 the flag strengthen. As void pointers they
    // carry no type, and the assert below compares only the lengths, so order and types have to be
    // kept by hand.
    void* const places[] = {
        &m_attrKeys[0], &m_attrValues[0], &m_ascentValues[0], &m_attrKeys[1], &m_attrValues[1], &m_ascentValues[1],
        &m_attrKeys[2], &m_attrValues[2], &m_ascentValues[2], &m_attrKeys[3], &m_attrValues[3], &m_ascentValues[3],
        &m_attrKeys[4], &m_attrValues[4], &m_ascentValues[4], &m_attrKeys[5], &m_attrValues[5], &m_ascentValues[5],
        &m_nExpirateType, &m_bStrengthen, &m_nSex, &m_nExpirateTime};
    static_assert(sizeof places / sizeof places[0] == sizeof kEquipColumns / sizeof kEquipColumns[0],
                  "a place for every column");
    RecordField::readColumns(row, kEquipColumns, places, sizeof places / sizeof places[0]);
    // Comes last because it needs the attribute text that readFields has filled in.
    parseAttributes();
}

void EquipVo::parseAttributes()
{
    const int nId = static_cast<int>(getBaseId());
    // Without text the map stays empty and getValueByPropertyId answers 0 for every key.
    if (m_strAttribute.empty()) {
        noteRow("have no base attributes, ids", nId, "Table %s: row id = %d (%s) has no attribute text",
                EquipConfig, nId, getName().c_str());
        return;
    }
    forEachField(m_strAttribute.data(), m_strAttribute.size(), '|', [&](const char* pPiece, std::size_t nPiece) {
        // An empty piece, as in "1_50||2_30", is passed over without a notice.
        if (nPiece == 0) return;
        const LeadingFields parts = leadingFields(pPiece, nPiece, '_', true);
        int nKey = 0;
        int nValue = 0;
        // "1_50" enters the map as key 1 with value 50; "1_x" is noted and left out, and the
        // pieces after it are still read.
        if (parts.nCount != 2 || !RecordText::readInt(parts.first, nKey) || !RecordText::readInt(parts.second, nValue)) {
            // The piece is a pointer and a length inside a longer text, so the %s of the notice
            // needs a terminated copy.
            const std::string strPiece(pPiece, nPiece);
            noteRow("hold an attribute that is no key and value, ids", nId,
                    "Table %s: row id = %d holds the attribute \"%s\", which is no key_value pair; left out",
                    EquipConfig, nId, strPiece.c_str());
            return;
        }
        // The first pair of a key counts.
        m_attrMap.emplace(nKey, nValue);
    });
}

int EquipVo::getValueByPropertyId(int nKey) const
{
    // A result of 0 can also be a listed value; only getAttributes tells the two apart.
    auto found = m_attrMap.find(nKey);
    return found == m_attrMap.end() ? 0 : found->second;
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

ItemTypeConfigVo* ItemTypeConfigVo::sharedVo(int nType)
{
    return recordOfTable<ItemTypeConfigVo>(ItemTypeConfig, nType);
}

Goods::Goods()
    : m_llId(0),
      m_nGridIndex(kDisplayGridIndex),
      m_pGoodsGrid(nullptr),
      m_nBackpack(kPackageNone),
      m_nExpireTime(0),
      m_bIsSelect(false),
      m_nCount(0),
      m_bIsCooldowning(false),
      m_bIsNewGoods(false),
      m_pGoodsVo(nullptr)
{
}

std::string Goods::indentification() const
{
    // Goods without a record get type 0, the same prefix as an item.
    return keyOf(m_pGoodsVo ? m_pGoodsVo->getGoodsType() : 0, m_llId);
}

std::string Goods::keyOf(int nGoodsType, long long llId)
{
    // The type in front keeps an item and an equipment piece with the same id apart: "0_25" and
    // "1_25".
    return std::to_string(nGoodsType) + "_" + std::to_string(llId);
}

void Goods::setGoodsVo(GoodsVo* pGoodsVo)
{
    CCAssert(pGoodsVo, "var");
    // Where CCAssert is compiled out, a null leaves the former record in place. The record is not
    // retained.
    if (pGoodsVo) m_pGoodsVo = pGoodsVo;
}

ItemMo* ItemMo::create(int nBaseId)
{
    return createDisplayGoods<ItemMo>(ItemVo::sharedVo(nBaseId), nBaseId);
}

EquipMo::EquipMo()
    : m_nFightCapacity(0),
      m_cUnitType(0),
      m_llDressingId(0),
      m_nRefineLevel(0),
      m_cStarLevel(0),
      m_nBlessValue(0),
      m_nSellPrice(0)
{
}

EquipMo* EquipMo::create(int nBaseId)
{
    EquipMo* pPiece = createDisplayGoods<EquipMo>(EquipVo::sharedVo(nBaseId), nBaseId);
    // Needs the record that createDisplayGoods has just set. The sell price is not worked out here
    // and stays 0 until calcSellPrice runs.
    if (pPiece) pPiece->calcBaseFightCapacity();
    return pPiece;
}

// Adds up the values and numbers the entries in one pass. With the record text "1_50|3003_20|2_30"
// the capacity is 80, because 3003 does not count, and the attribute string becomes
// "1_1_50|2_3003_20|3_2_30".
void EquipMo::calcBaseFightCapacity()
{
    EquipVo* pVo = dynamic_cast<EquipVo*>(getGoodsVo());
    // With no record, or one that is not equipment, capacity and attribute string keep their
    // former values; a record without attribute pieces ends the same way below.
    if (!pVo) return;
    Utils::StringDeque pieces;
    Utils::split(pVo->getAttributeStr(), "|", pieces, true);
    if (pieces.empty()) return;
    int nSum = 0;
    int nPosition = 1;
    std::string strAttributes;
    for (const std::string& strPiece : pieces) {
        Utils::StringDeque parts;
        Utils::split(strPiece, "_", parts, true);
        // A piece without both key and value is left out and uses up no position.
        if (parts.size() < 2) continue;
        const int nKey = Utils::converToInt(parts[0]);
        // The magic attributes are left out of a piece's fight capacity.
        if (nKey != RoleKey::kMagicAttack && nKey != RoleKey::kMagicDefence)
            nSum += Utils::converToInt(parts[1]);
        strAttributes += std::to_string(nPosition) + "_" + strPiece;
        if (nPosition < static_cast<int>(pieces.size())) strAttributes += "|";
        ++nPosition;
    }
    m_nFightCapacity = nSum;
    m_strAttributes = strAttributes;
}

namespace {
// One "position_key_value" entry of a piece's attribute string; false when it is not one.
struct AttributeEntry
{
    int position = 0;
    int key = 0;
    int value = 0;
};

// On false the entry can be partly filled, since the position is read before the key and the
// value; use it only after true.
bool readAttributeEntry(const std::string& strPiece, AttributeEntry& entry)
{
    Utils::StringDeque parts;
    Utils::split(strPiece, "_", parts, true);
    return parts.size() == 3 && RecordText::readInt(parts[0], entry.position) &&
           RecordText::readInt(parts[1], entry.key) && RecordText::readInt(parts[2], entry.value);
}
}  // namespace

// Parses the string anew on each call. The first entry with the key wins, which is also the one
// addToAttrValue changes.
int EquipMo::getAttrvalueByKey(int nKey) const
{
    Utils::StringDeque pieces;
    Utils::split(m_strAttributes, "|", pieces, true);
    for (const std::string& strPiece : pieces) {
        AttributeEntry entry;
        if (!readAttributeEntry(strPiece, entry)) {
            cocos2d::CCLog("EquipMo %lld: attribute \"%s\" is no position_key_value; skipped", getId(),
                           strPiece.c_str());
            continue;
        }
        if (entry.key == nKey) return entry.value;
    }
    return 0;
}

// Rebuilds the whole string. From "1_5_100|2_6_40", adding 10 to key 6 gives "1_5_100|2_6_50",
// while adding 10 to key 8 appends "3_8_10". Entries that cannot be read are copied unchanged.
void EquipMo::addToAttrValue(int nKey, int nAdd)
{
    Utils::StringDeque pieces;
    Utils::split(m_strAttributes, "|", pieces, true);
    std::string strAttributes;
    bool bFound = false;
    int nLastPosition = 0;
    for (const std::string& strPiece : pieces) {
        AttributeEntry entry;
        std::string strEntry = strPiece;
        if (readAttributeEntry(strPiece, entry)) {
            // The highest position is kept, not the latest, so an appended entry gets an unused
            // number even when the entries are out of order.
            nLastPosition = std::max(nLastPosition, entry.position);
            if (entry.key == nKey && !bFound) {
                bFound = true;
                strEntry = std::to_string(entry.position) + "_" + std::to_string(nKey) + "_" +
                           std::to_string(entry.value + nAdd);
            }
        }
        if (!strAttributes.empty()) strAttributes += "|";
        strAttributes += strEntry;
    }
    if (!bFound) {
        if (!strAttributes.empty()) strAttributes += "|";
        strAttributes +=
            std::to_string(nLastPosition + 1) + "_" + std::to_string(nKey) + "_" + std::to_string(nAdd);
    }
    m_strAttributes = strAttributes;
}

void EquipMo::updateGemsAttrMap()
{
    // Cleared first, so gems that were taken out stop counting.
    m_gemsAttrs.clear();
    for (int nGemId : m_gemIds) {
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
        // Keys and values pair up by index: keys "5|6" with values "30|20" give 30 to key 5 and 20
        // to key 6. The loop ends with the shorter list.
        for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) m_gemsAttrs[keys[i]] = values[i];
    }
}

int EquipMo::getGemsAttrByKey(int nKey) const
{
    // The map is keyed by text, so a gem's key is found only if it is written just as to_string
    // writes the number.
    auto it = m_gemsAttrs.find(std::to_string(nKey));
    return it == m_gemsAttrs.end() ? 0 : Utils::converToInt(it->second);
}

// Takes the attribute string's value to include the gems: 120 in the string with 20 from gems
// gives 100. The gem map must be current for this.
int EquipMo::getStrenAttrOnlyByKey(int nKey) const
{
    return getAttrvalueByKey(nKey) - getGemsAttrByKey(nKey);
}

// Starts from the record's golden price and adds one rule for each star from 1 to the piece's own,
// found by the record's level. A price of 200 with star rules of 10 and 15 gives 225 at star 2.
void EquipMo::calcSellPrice()
{
    GoodsVo* pVo = getGoodsVo();
    if (!pVo) return;
    int nPrice = pVo->getGoldenPrice();
    EquipUpgradeTable* pRules = EquipUpgradeTable::sharedTable();
    // A missing rule table ends the loop before its first round, leaving the golden price alone.
    for (int nStar = 1; pRules && nStar <= m_cStarLevel; ++nStar) {
        // A star without a rule adds nothing.
        if (EquipUpgradeVo* pRule = pRules->indexRecord(pVo->getLevel(), nStar))
            nPrice += pRule->getSilverPrice();
    }
    m_nSellPrice = nPrice;
}

GoodsGrid::GoodsGrid() : m_bIsSelected(false), m_nIndex(-1), m_pGoods(nullptr)
{
}

GoodsGrid::~GoodsGrid()
{
    // Gives back the reference that the cell holds on its goods.
    CC_SAFE_RELEASE(m_pGoods);
}

void GoodsGrid::setIndex(int nIndex)
{
    m_nIndex = nIndex;
    // setGoods passes no index on, so goods put in later take the cell's index only at the next
    // setIndex.
    if (m_pGoods) m_pGoods->setGridIndex(nIndex);
}

void GoodsGrid::setGoods(Goods* pGoods)
{
    // Setting the goods already held leaves its reference count alone.
    if (pGoods == m_pGoods) return;
    retainInto(m_pGoods, pGoods);
}

void registerBackpackRecordClasses()
{
    DATA_RECORD_CLASSES(ItemVo, EquipVo, EquipSaleVo, ItemTypeConfigVo);
    // Only items and equipment have table classes here; the other two records are registered
    // without one.
    DATA_TABLE_CLASSES(ItemTable, EquipTable);
}
