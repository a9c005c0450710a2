#ifndef GAMEMODULE_GAMELUCKDRAW_LOTTERYMODEL_H
#define GAMEMODULE_GAMELUCKDRAW_LOTTERYMODEL_H

#include <string>
#include <unordered_map>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"
#include "GameData/RecordTable.h"

// A row of "LotteryModuleConfig": one lottery module, its card and page pictures. Which modules the player
// sees, and in which order, the server's module list decides; the period and limit columns are kept only.
class LotteryModuleVo : public cocos2d::CCObject
{
public:
    explicit LotteryModuleVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (TableText, m_strStartTime, StartTime, "startTime"),
                  (TableText, m_strEndTime, EndTime, "endTime"),
                  // With a draw's count it names the paid point analytics hears of.
                  (TableText, m_strName, Name, "name"),
                  (int, m_nCrystalLimit, CrystalLimit, "m_crystalLimit"),
                  (int, m_nLevelLimit, LevelLimit, "levelLimit"),
                  (int, m_nVipLevelLimit, VipLevelLimit, "vipLevelLimit"),
                  // The module's type of the same pool names the module's hot-reward group.
                  (int, m_nPoolId, PoolId, "poolId"),
                  // Suffix of "LuckyDraw/logo<n>.png".
                  (TableText, m_strLotteryPicture, LotteryPicture, "lotteryPicture"),
                  // Suffix of "LuckyDraw/publicity<n>.png".
                  (TableText, m_strLotteryslogan, Lotteryslogan, "lotteryslogan"),
                  (TableText, m_strLotterysIcon, LotterysIcon, "lotterysIcon"),
                  (int, m_nOrderIcon, OrderIcon, "orderIcon"),
                  // Number of "LuckyDraw/title<n>.png".
                  (int, m_nTitle, Title, "title"),
                  (TableText, m_strDescription, Description, "description"),
                  (int, m_nHotNum, HotNum, "hotNum"))
};

// A row of "LotteryTypeConfig": one way of drawing in a module. Free draws left and the next free time
// come from the server's type states, not from the free-period columns.
class LotteryTypeVo : public cocos2d::CCObject
{
public:
    // The cost type of a draw paid with key items; any other is paid in crystal.
    static constexpr int kCostKeyItem = 0;

    explicit LotteryTypeVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nModuleId, ModuleId, "moduleId"),
                  (int, m_nPoolId, PoolId, "poolId"),
                  // 1 a single draw, 2 or more a multiple draw.
                  (int, m_nCount, Count, "count"),
                  (bool, m_bFree, Free, "free"),
                  (int, m_nCostType, ResType, "costType"),
                  // The key item's base id of a key-item draw.
                  (int, m_nCostSubType, ResSubType, "costSubType"),
                  // Key items or crystals a draw costs.
                  (int, m_nCostCount, Crystal, "costCount"),
                  (int, m_nFreePeriod, FreePeriod, "freePeriod"),
                  (bool, m_bFreeFirst, FreeFirst, "freeFirst"),
                  (TableText, m_strSpecialPool, SpecialPool, "specialPool"),
                  (int, m_nSpecialCount, SpecialCount, "specialCount"),
                  (int, m_nClearWishType, ClearWishType, "clearWishType"))
};

// A row of "LotteryConfig": one reward of a reward group, hot (advertised on a module page) when "hot" is 1
// or more, its rank among the hot rewards.
class LuckyDrawConfigVo : public cocos2d::CCObject
{
public:
    explicit LuckyDrawConfigVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nPoolId, PoolId, "poolId"),
                  (int, m_nGroup, Group, "group"),
                  // 0 item, 1 equipment, 14 hero.
                  (int, m_nRewardType, RewardType, "rewardType"),
                  // The decimal base id of the item, equipment or hero.
                  (TableText, m_strDetail, Detail, "detail"),
                  (bool, m_bBestQuality, BestQuality, "BestQuality"),
                  (int, m_nHot, Hot, "hot"),
                  // "" or "-1" always; "type_value|..." by the current king (type 1) or its job (type 2); in the
                  // equipment pool "x_min_max" by the role's level.
                  (TableText, m_strCondition, Condition, "condition"))
};

// A row of "SpecialLotteryConfig": a special reward a draw can name.
class SpecialLotteryVo : public cocos2d::CCObject
{
public:
    explicit SpecialLotteryVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nRewardType, RewardType, "rewardType"),
                  (TableText, m_strDetail, Detail, "detail"),
                  (TableText, m_strCondition, Condition, "condition"))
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
