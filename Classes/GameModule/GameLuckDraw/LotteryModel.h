#ifndef GAMEMODULE_GAMELUCKDRAW_LOTTERYMODEL_H
#define GAMEMODULE_GAMELUCKDRAW_LOTTERYMODEL_H

#include <string>
#include <unordered_map>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"
#include "GameData/RecordTable.h"

// A row of "LotteryModuleConfig": one lottery module, its card and page pictures. Which modules the player
// sees, and in which order, the server's module list decides; the period and limit columns are kept only.
class LotteryModuleVo : public cocos2d::CCObject
{
public:
    explicit LotteryModuleVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual std::string getStartTime() const { return m_strStartTime; }
    virtual std::string getEndTime() const { return m_strEndTime; }
    // With a draw's count it names the paid point analytics hears of.
    virtual std::string getName() const { return m_strName; }
    virtual int getCrystalLimit() const { return m_nCrystalLimit; }
    virtual int getLevelLimit() const { return m_nLevelLimit; }
    virtual int getVipLevelLimit() const { return m_nVipLevelLimit; }
    // The module's type of the same pool names the module's hot-reward group.
    virtual int getPoolId() const { return m_nPoolId; }
    // Suffix of "LuckyDraw/logo<n>.png".
    virtual std::string getLotteryPicture() const { return m_strLotteryPicture; }
    // Suffix of "LuckyDraw/publicity<n>.png".
    virtual std::string getLotteryslogan() const { return m_strLotteryslogan; }
    virtual std::string getLotterysIcon() const { return m_strLotterysIcon; }
    virtual int getOrderIcon() const { return m_nOrderIcon; }
    // Number of "LuckyDraw/title<n>.png".
    virtual int getTitle() const { return m_nTitle; }
    virtual std::string getDescription() const { return m_strDescription; }
    virtual int getHotNum() const { return m_nHotNum; }

private:
    int m_nId;
    TableText m_strStartTime;
    TableText m_strEndTime;
    TableText m_strName;
    int m_nCrystalLimit;
    int m_nLevelLimit;
    int m_nVipLevelLimit;
    int m_nPoolId;
    TableText m_strLotteryPicture;
    TableText m_strLotteryslogan;
    TableText m_strLotterysIcon;
    int m_nOrderIcon;
    int m_nTitle;
    TableText m_strDescription;
    int m_nHotNum;
};

// A row of "LotteryTypeConfig": one way of drawing in a module. Free draws left and the next free time
// come from the server's type states, not from the free-period columns.
class LotteryTypeVo : public cocos2d::CCObject
{
public:
    // The cost type of a draw paid with key items; any other is paid in crystal.
    static constexpr int kCostKeyItem = 0;

    explicit LotteryTypeVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual int getModuleId() const { return m_nModuleId; }
    virtual int getPoolId() const { return m_nPoolId; }
    // 1 a single draw, 2 or more a multiple draw.
    virtual int getCount() const { return m_nCount; }
    virtual bool getFree() const { return m_bFree; }
    virtual int getResType() const { return m_nCostType; }
    // The key item's base id of a key-item draw.
    virtual int getResSubType() const { return m_nCostSubType; }
    // Key items or crystals a draw costs.
    virtual int getCrystal() const { return m_nCostCount; }
    virtual int getFreePeriod() const { return m_nFreePeriod; }
    virtual bool getFreeFirst() const { return m_bFreeFirst; }
    virtual std::string getSpecialPool() const { return m_strSpecialPool; }
    virtual int getSpecialCount() const { return m_nSpecialCount; }
    virtual int getClearWishType() const { return m_nClearWishType; }

private:
    int m_nId;
    int m_nModuleId;
    int m_nPoolId;
    int m_nCount;
    bool m_bFree;
    int m_nCostType;
    int m_nCostSubType;
    int m_nCostCount;
    int m_nFreePeriod;
    bool m_bFreeFirst;
    TableText m_strSpecialPool;
    int m_nSpecialCount;
    int m_nClearWishType;
};

// A row of "LotteryConfig": one reward of a reward group, hot (advertised on a module page) when "hot" is 1
// or more, its rank among the hot rewards.
class LuckyDrawConfigVo : public cocos2d::CCObject
{
public:
    explicit LuckyDrawConfigVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual int getPoolId() const { return m_nPoolId; }
    virtual int getGroup() const { return m_nGroup; }
    // 0 item, 1 equipment, 14 hero.
    virtual int getRewardType() const { return m_nRewardType; }
    // The decimal base id of the item, equipment or hero.
    virtual std::string getDetail() const { return m_strDetail; }
    virtual bool getBestQuality() const { return m_bBestQuality; }
    virtual int getHot() const { return m_nHot; }
    // "" or "-1" always; "type_value|..." by the current king (type 1) or its job (type 2); in the
    // equipment pool "x_min_max" by the role's level.
    virtual std::string getCondition() const { return m_strCondition; }

private:
    int m_nId;
    int m_nPoolId;
    int m_nGroup;
    int m_nRewardType;
    TableText m_strDetail;
    bool m_bBestQuality;
    int m_nHot;
    TableText m_strCondition;
};

// A row of "SpecialLotteryConfig": a special reward a draw can name.
class SpecialLotteryVo : public cocos2d::CCObject
{
public:
    explicit SpecialLotteryVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual int getRewardType() const { return m_nRewardType; }
    virtual std::string getDetail() const { return m_strDetail; }
    virtual std::string getCondition() const { return m_strCondition; }

private:
    int m_nId;
    int m_nRewardType;
    TableText m_strDetail;
    TableText m_strCondition;
};

class LuckyDrawConfigTable : public RecordTable<LuckyDrawConfigTable, LuckyDrawConfigVo>
{
public:
    using RecordTable::RecordTable;
};

// The modules, also by their records' own ids: a second row of an id keeps the first.
class LotteryModuleTable : public RecordTable<LotteryModuleTable, LotteryModuleVo>
{
public:
    using RecordTable::RecordTable;
    static LotteryModuleTable* sharedTable();
    // Null when the table is not loaded or has no such module.
    static LotteryModuleVo* indexRecord(int nModuleId);

protected:
    void indexFurther(LotteryModuleVo* pModule, int nId) override;

private:
    std::unordered_map<int, LotteryModuleVo*> m_modulesById;
};

class LotteryTypeTable : public RecordTable<LotteryTypeTable, LotteryTypeVo>
{
public:
    using RecordTable::RecordTable;
    static LotteryTypeTable* sharedTable();
    // The type filed under the key text (a type id in decimal); null when none.
    static LotteryTypeVo* indexRecordForKey(const std::string& strKey);
};

class SpecialLotteryTable : public RecordTable<SpecialLotteryTable, SpecialLotteryVo>
{
public:
    using RecordTable::RecordTable;
    static SpecialLotteryVo* indexRecordForKey(const std::string& strKey);
};

// Registers the lottery's record and table classes with the record factory.
void registerLotteryRecordClasses();

#endif
