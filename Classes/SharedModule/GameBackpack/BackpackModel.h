#ifndef GAMEMODULE_GAMEBACKPACK_BACKPACKMODEL_H
#define GAMEMODULE_GAMEBACKPACK_BACKPACKMODEL_H

#include <map>
#include <string>
#include <vector>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"
#include "GameData/RecordTable.h"
#include "ccTypes.h"

// The kind of a goods record.
enum GoodsType
{
    kGoodsTypeItem = 0,
    kGoodsTypeEquip = 1,
};

// The packages of the player.
enum PackageType
{
    kPackageNone = -1,
    kPackageMain = 0,
    kPackageShop = 2,
    kPackageDressed = 3,
};

// What every goods record says: a row of "ItemConfig" or "EquipConfig".
class GoodsVo : public cocos2d::CCObject
{
public:
    GoodsVo(const RecordRow& row, GoodsType type);

    virtual long long getBaseId() const { return m_llBaseId; }
    virtual int getGoodsType() const { return m_nGoodsType; }
    virtual std::string getName() const { return m_strName; }
    // The picture's name, without folder or extension.
    virtual std::string getImage() const { return m_strImage; }
    virtual int getQuality() const { return m_nQuality; }
    virtual int getLevel() const { return m_nLevel; }
    virtual int getGoldenPrice() const { return m_nGoldenPrice; }
    virtual int getOrder() const { return m_nOrder; }
    cocos2d::ccColor3B getQualityColor() const;

private:
    long long m_llBaseId;
    int m_nGoodsType;
    std::string m_strName;
    std::string m_strImage;
    int m_nQuality;
    int m_nLevel;
    int m_nGoldenPrice;
    int m_nOrder;
};

// A row of "ItemConfig".
class ItemVo : public GoodsVo
{
public:
    // Item types the widgets tell apart.
    enum
    {
        kTypeUseSound = 1,
        kTypeGiftBox = 2,
        kTypeSpecialGift = 99,
        kUsageStamina = 7,
        kTypeHeroSoulStone = 16,
        kTypeKingSoulStone = 19,
        kTypeLevelShown = 99,
    };

    explicit ItemVo(const RecordRow& row);

    RECORD_FIELDS((int, m_nMaxAmount, MaxAmount, "maxAmount"),
                  (int, m_nPropsType, PropsType, "propsType"),
                  (int, m_nChildType, ChildType, "childType"),
                  // Rich-text markup.
                  (TableText, m_strDescription, Description, "description"),
                  (TableText, m_strMethod, Method, "method"),
                  (TableText, m_strChannel, Channel, "channel"),
                  (TableText, m_strUseContent, UseContent, "useContent"),
                  (TableText, m_strToGetContent, ToGetContent, "toGetContent"),
                  (int, m_nMallPrice, MallPrice, "mallPrice"),
                  (bool, m_bCanSales, CanSales, "canSales"),
                  (bool, m_bCanUse, CanUse, "canUse"),
                  // 7: using it grants the amount of the effect parameter per item.
                  (int, m_nUsageType, UsageType, "usageType"),
                  // A gem's attribute keys joined by "|"; its effect parameter holds their values in the same order.
                  (TableText, m_strEffectValue, EffectValue, "effectValue"),
                  (TableText, m_strEffectParam, EffectParam, "effectParam"),
                  // The "ItemTypeConfig" row that labels it.
                  (int, m_nType, Type, "type"),
                  (int, m_nAttrValue, AttrValue, "attrValue"),
                  (int, m_nAttrValue1, AttrValue1, "attrValue1"),
                  // A soul stone's skills: "icon_title_description" entries joined by "|".
                  (TableText, m_strSoulStoneDesc, SoulStoneDesc, "soulStoneDesc"),
                  // Where the goods can be won.
                  (TableText, m_strPositionId, PositionId, "PositionId"))

    // The record of a base id; null (the registry logs the table and id) when there is none.
    static ItemVo* sharedVo(int nBaseId);
};

// A row of "EquipConfig".
class EquipVo : public GoodsVo
{
public:
    explicit EquipVo(const RecordRow& row);

    RECORD_FIELDS((int, m_nModel, Model, "model"),
                  // The job that may wear it: 0 every unit, 4 every pet (and a role of job 4), else that job only.
                  (int, m_nTree, Tree, "tree"),
                  // The highest star the piece can reach.
                  (int, m_nStrengtheMaxLevel, StrengtheMaxLevel, "strengtheMaxLevel"),
                  // The slot it goes into, 1 to 6.
                  (int, m_nEquipType, EquipType, "type"),
                  (TableText, m_strToGetContent, ToGetContent, "toGetContent"),
                  (TableText, m_strUseContent, UseContent, "useContent"),
                  (TableText, m_strDescription, Description, "description"),
                  // "key_value" entries joined by "|".
                  (TableText, m_strAttribute, AttributeStr, "attribute"))
    // The six numbered attribute columns: key, value and ascent value of each.
    virtual int getAttribute1() const { return m_attrKeys[0]; }
    virtual int getValue1() const { return m_attrValues[0]; }
    virtual int getAscentValue1() const { return m_ascentValues[0]; }
    virtual int getAttribute2() const { return m_attrKeys[1]; }
    virtual int getValue2() const { return m_attrValues[1]; }
    virtual int getAscentValue2() const { return m_ascentValues[1]; }
    virtual int getAttribute3() const { return m_attrKeys[2]; }
    virtual int getValue3() const { return m_attrValues[2]; }
    virtual int getAscentValue3() const { return m_ascentValues[2]; }
    virtual int getAttribute4() const { return m_attrKeys[3]; }
    virtual int getValue4() const { return m_attrValues[3]; }
    virtual int getAscentValue4() const { return m_ascentValues[3]; }
    virtual int getAttribute5() const { return m_attrKeys[4]; }
    virtual int getValue5() const { return m_attrValues[4]; }
    virtual int getAscentValue5() const { return m_ascentValues[4]; }
    virtual int getAttribute6() const { return m_attrKeys[5]; }
    virtual int getValue6() const { return m_attrValues[5]; }
    virtual int getAscentValue6() const { return m_ascentValues[5]; }
    virtual int getExpirateType() const { return m_nExpirateType; }
    // True when the piece can be enhanced.
    virtual bool getStrengthen() const { return m_bStrengthen; }
    virtual int getSex() const { return m_nSex; }
    virtual int getExpirateTime() const { return m_nExpirateTime; }

    // The base attributes, key to value in key order.
    const std::map<int, int>& getAttributes() const { return m_attrMap; }
    // The base value of an attribute key; 0 when the record does not list it.
    int getValueByPropertyId(int nKey) const;

    // The record of a base id; null (the registry logs the table and id) when there is none.
    static EquipVo* sharedVo(int nBaseId);

    static const int kAttributeColumns = 6;

private:
    // Fills the attribute map from the attribute text; a broken piece is logged and left out.
    void parseAttributes();

    int m_attrKeys[kAttributeColumns];
    int m_attrValues[kAttributeColumns];
    int m_ascentValues[kAttributeColumns];
    int m_nExpirateType;
    bool m_bStrengthen;
    int m_nSex;
    int m_nExpirateTime;
    std::map<int, int> m_attrMap;
};

class ItemTable : public RecordTable<ItemTable, ItemVo>
{
public:
    using RecordTable::RecordTable;
    // Null when the table is not loaded or no record has the key.
    static ItemVo* indexRecordForKey(const char* pszKey);
};

class EquipTable : public RecordTable<EquipTable, EquipVo>
{
public:
    using RecordTable::RecordTable;
    static EquipVo* indexRecordForKey(const char* pszKey);
};

// A row of "ItemTypeConfig": the label of an item type.
class ItemTypeConfigVo : public cocos2d::CCObject
{
public:
    explicit ItemTypeConfigVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (TableText, m_strName, Name, "name"))

    // The row of an item type; null (the registry logs the table and id) when there is none.
    static ItemTypeConfigVo* sharedVo(int nType);
};

// A row of "EquipSaleConfig": the crystal a piece of that level and quality sells for.
class EquipSaleVo : public cocos2d::CCObject
{
public:
    explicit EquipSaleVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nSellId, SellId, "id"),
                  (int, m_nSellType, SellType, "saleType"),
                  (int, m_nEquipLevel, EquipLevel, "level"),
                  (int, m_nEquipQuality, EquipQuality, "quality"),
                  (int, m_nCrystalPrice, CrystalPrice, "crystalPrice"))
};

class GoodsGrid;

// One stack of an item or one equipment piece the player holds, or a goods made only to be shown
// (id 0, grid index -5).
class Goods : public cocos2d::CCObject
{
public:
    static constexpr int kDisplayGridIndex = -5;

    Goods();

    virtual long long getId() const { return m_llId; }
    virtual void setId(long long llId) { m_llId = llId; }
    virtual int getGridIndex() const { return m_nGridIndex; }
    virtual void setGridIndex(int nIndex) { m_nGridIndex = nIndex; }
    virtual GoodsGrid* getGoodsGrid() const { return m_pGoodsGrid; }
    virtual void setGoodsGrid(GoodsGrid* pGrid) { m_pGoodsGrid = pGrid; }
    virtual int getBackpack() const { return m_nBackpack; }
    virtual void setBackpack(int nPackage) { m_nBackpack = nPackage; }
    // Server seconds; 0 or below: never expires.
    virtual int getExpireTime() const { return m_nExpireTime; }
    virtual void setExpireTime(int nSeconds) { m_nExpireTime = nSeconds; }
    virtual bool getIsSelect() const { return m_bIsSelect; }
    virtual void setIsSelect(bool bSelect) { m_bIsSelect = bSelect; }
    virtual int getCount() const { return m_nCount; }
    virtual void setCount(int nCount) { m_nCount = nCount; }
    virtual bool getIsCooldowning() const { return m_bIsCooldowning; }
    virtual void setIsCooldowning(bool bCooldowning) { m_bIsCooldowning = bCooldowning; }
    virtual bool getIsNewGoods() const { return m_bIsNewGoods; }
    virtual void setIsNewGoods(bool bNew) { m_bIsNewGoods = bNew; }
    // The goods type and the id, "1_1234567" for an equipment piece of id 1234567.
    virtual std::string indentification() const;
    // The key of a goods of that type and id, as indentification() gives it.
    static std::string keyOf(int nGoodsType, long long llId);

    GoodsVo* getGoodsVo() const { return m_pGoodsVo; }
    void setGoodsVo(GoodsVo* pGoodsVo);

private:
    long long m_llId;
    int m_nGridIndex;
    GoodsGrid* m_pGoodsGrid;
    int m_nBackpack;
    int m_nExpireTime;
    bool m_bIsSelect;
    int m_nCount;
    bool m_bIsCooldowning;
    bool m_bIsNewGoods;
    // Borrowed from its table, which lives as long as the process.
    GoodsVo* m_pGoodsVo;
};

class ItemMo : public Goods
{
public:
    // A display item of the base id; null when the id has no record (the registry logs table and id).
    static ItemMo* create(int nBaseId);

    // Whose stack it is; no computation reads them.
    virtual long long getPlayerId() const { return m_llPlayerId; }
    virtual void setPlayerId(long long llId) { m_llPlayerId = llId; }
    virtual long long getUnitId() const { return m_llUnitId; }
    virtual void setUnitId(long long llId) { m_llUnitId = llId; }
    virtual long long getUnitType() const { return m_llUnitType; }
    virtual void setUnitType(long long llType) { m_llUnitType = llType; }

private:
    long long m_llPlayerId = 0;
    long long m_llUnitId = 0;
    long long m_llUnitType = 0;
};

class EquipMo : public Goods
{
public:
    EquipMo();
    // A display piece of the base id with the record's attributes and fight capacity; null when the id
    // has no record (the registry logs table and id).
    static EquipMo* create(int nBaseId);

    // The instance's "position_key_value" entries joined by "|".
    virtual std::string getAttributes() const { return m_strAttributes; }
    virtual void setAttributes(const std::string& strAttributes) { m_strAttributes = strAttributes; }
    virtual int getFightCapacity() const { return m_nFightCapacity; }
    virtual void setFightCapacity(int nPower) { m_nFightCapacity = nPower; }
    // The kind of the unit wearing it: 0 the role, 2 a pet.
    virtual signed char getUnitType() const { return m_cUnitType; }
    virtual void setUnitType(signed char cType) { m_cUnitType = cType; }
    // The unit wearing the piece; 0 or less when nobody does.
    virtual long long getDeressingId() const { return m_llDressingId; }
    virtual void setDeressingId(long long llUnitId) { m_llDressingId = llUnitId; }
    virtual int getRefineLevel() const { return m_nRefineLevel; }
    virtual void setRefineLevel(int nLevel) { m_nRefineLevel = nLevel; }
    virtual signed char getStarLevel() const { return m_cStarLevel; }
    virtual void setStarLevel(signed char cLevel) { m_cStarLevel = cLevel; }
    virtual int getBlessValue() const { return m_nBlessValue; }
    virtual void setBlessValue(int nValue) { m_nBlessValue = nValue; }
    // Up to date after calcSellPrice.
    virtual int getSellPrice() const { return m_nSellPrice; }

    // The fight capacity and attribute string of a display piece from its record: the sum of the record's
    // attribute values, keys 3003 and 3005 counting nothing.
    void calcBaseFightCapacity();
    // The value of an attribute key in the attribute string; 0 when absent.
    int getAttrvalueByKey(int nKey) const;
    // Raises the value of an attribute key in the attribute string by nAdd; a key not yet there is added
    // after the last entry.
    void addToAttrValue(int nKey, int nAdd);
    // The item ids of the gems set in the piece, in slot order; 0 or less for an empty slot.
    const std::vector<int>& getGemIds() const { return m_gemIds; }
    void setGemIds(const std::vector<int>& gemIds) { m_gemIds = gemIds; }
    // Rebuilds what the gems add by attribute key: a key given by two gems holds the later gem's value.
    void updateGemsAttrMap();
    // What the gems add to the attribute key; 0 when none does.
    int getGemsAttrByKey(int nKey) const;
    // The piece's value of an attribute key without what its gems add.
    int getStrenAttrOnlyByKey(int nKey) const;
    // The record's golden price plus the silver of each star rule the piece has passed.
    void calcSellPrice();

private:
    std::string m_strAttributes;
    int m_nFightCapacity;
    signed char m_cUnitType;
    long long m_llDressingId;
    int m_nRefineLevel;
    signed char m_cStarLevel;
    int m_nBlessValue;
    int m_nSellPrice;
    std::vector<int> m_gemIds;
    // Attribute key text to the value text the gems add.
    std::map<std::string, std::string> m_gemsAttrs;
};

// One cell of a package; it keeps its goods alive.
class GoodsGrid : public cocos2d::CCObject
{
public:
    GoodsGrid();
    ~GoodsGrid() override;

    virtual bool getIsSelected() const { return m_bIsSelected; }
    virtual void setIsSelected(bool bSelected) { m_bIsSelected = bSelected; }
    virtual int getIndex() const { return m_nIndex; }
    // The goods held takes the same grid index.
    virtual void setIndex(int nIndex);
    // 0 at creation; the package logic sets 2 on the grids opened to the player.
    virtual int getState() const { return m_nState; }
    virtual void setState(int nState) { m_nState = nState; }
    virtual int getstartTime() const { return m_nStartTime; }
    virtual void setstartTime(int nTime) { m_nStartTime = nTime; }
    virtual int getendTime() const { return m_nEndTime; }
    virtual void setendTime(int nTime) { m_nEndTime = nTime; }
    virtual Goods* getGoods() const { return m_pGoods; }
    virtual void setGoods(Goods* pGoods);

private:
    bool m_bIsSelected;
    int m_nIndex;
    int m_nState = 0;
    int m_nStartTime = 0;
    int m_nEndTime = 0;
    Goods* m_pGoods;
};

// Registers the goods record classes and their tables with the record factory.
void registerBackpackRecordClasses();

#endif
