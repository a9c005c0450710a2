#ifndef GAMEMODULE_GAMEBACKPACK_GRIDBACKPACK_H
#define GAMEMODULE_GAMEBACKPACK_GRIDBACKPACK_H

#include <map>
#include <string>
#include <vector>

#include "CCObject.h"
#include "Common/Notify.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"

class Goods;
class GoodsGrid;
class EquipMo;
class GoodsVo;
class GridBackpack;

// Told after a package changed, with the package.
class IBackPackEvent
{
public:
    virtual void onGoodsUpdate(GridBackpack* pPackage) = 0;

protected:
    ~IBackPackEvent() = default;
};

// One package of the player's goods. Each goods sits in one grid (the cells a board shows) and in a map
// by its key ("type_id"), ordered by the key's bytes. The server's records fill it; a goods that leaves
// during an update stays alive on the recycle list until the package is emptied, for whoever still
// points at it.
class GridBackpack : public cocos2d::CCObject
{
public:
    // Grids are made in steps of this many.
    static const int kGridStep = 50;
    // The state of a grid the player has opened.
    static const int kGridOpened = 2;

    explicit GridBackpack(int nPackageType = -1);
    ~GridBackpack() override;
    GridBackpack(const GridBackpack&) = delete;
    GridBackpack& operator=(const GridBackpack&) = delete;

    bool init() { return true; }
    int getPackageType() const { return m_nPackageType; }

    // Takes the goods of the grid out of the shop backpack; this base does nothing.
    virtual void pickGoods(int nGridIndex);
    virtual void addGoods(Goods* pGoods);
    virtual void removeGoods(Goods* pGoods);
    // Removes the goods but keeps it alive until the package is emptied.
    virtual void removeToRecycle(Goods* pGoods);
    virtual void clearRecycle();
    virtual void removeAllGoods();
    // Applies the equipment records, then the item records.
    virtual void updateGoods(const ItemProtocol::BackpackVO& backpack);
    // updateGoods, sortingGoods, then the listeners.
    virtual void updateBackpack(const ItemProtocol::BackpackVO& backpack);
    virtual void sortingGoods();
    virtual void updateGoodsGridIndex(Goods* pGoods, int nGridIndex);
    virtual void msgSendUseItem(const ItemProtocol::UseItemResultVO&) {}
    virtual bool getPromptExpensive() const { return m_bPromptExpensive; }
    virtual void setPromptExpensive(bool bPrompt) { m_bPromptExpensive = bPrompt; }
    virtual int getSelectLastSellNum() const { return m_nSelectLastSellNum; }
    virtual void setSelectLastSellNum(int nCount) { m_nSelectLastSellNum = nCount; }

    // Grows the grids to hold that many goods, in steps of 50; never shrinks.
    void resize(int nCount);
    // Equipment records without sorting or telling anyone.
    void updateGoodsWithEquipVos(const std::vector<ItemProtocol::EquipVO>& equips);
    void updateGoodsWithItemVos(const std::vector<ItemProtocol::ItemVO>& items);
    // Applies one equipment record.
    void addGoodsByVo(const ItemProtocol::EquipVO& equip);
    void notifyGoodsUpdate();
    // Removes the goods of that key and tells the listeners; a key not held is logged and ignored.
    void removeGoodsById(long long llGoodsId, int nGoodsType);
    // The same without telling anyone; false when the key is not held.
    bool removeHeldGoods(long long llGoodsId, int nGoodsType);
    // Grows the grids to hold that many goods and opens the first that many.
    void openGrids(int nCount);
    // Empties the package and lets its grids go, opened or not: the package is as made.
    void removeAllGrids();

    // Appends the goods of the type in key order.
    void getGoodsByType(int nGoodsType, std::vector<Goods*>& goods) const;
    int getGoodsNumBaseId(int nGoodsType, int nBaseId) const;
    // Appends every piece worn by that unit.
    void getEquipMoForId(signed char cUnitType, long long llUnitId, std::vector<EquipMo*>& equips) const;
    // The first piece (key order) the unit wears in the slot; null when none.
    EquipMo* getEquipMoByIdAndType(signed char cUnitType, long long llUnitId, int nEquipType) const;
    // Appends the pieces of the slot up to the level, of the job's vocation and vocation 0 (every vocation
    // for job 0).
    void getEquipTypeInBackpack(int nEquipType, std::vector<Goods*>& goods, int nJob, int nLevel) const;
    // Appends the goods whose grid is selected.
    void getGoodsSelected(std::vector<Goods*>& goods) const;
    void getGridIndexOfGoodsByType(int nGoodsType, std::vector<int>& indices) const;
    // Null, logged, for an index outside the grids; null for an empty grid.
    Goods* getGoodsByGridIndex(int nGridIndex) const;
    // Null, logged, for an index outside the grids.
    GoodsGrid* getGridByIndex(int nGridIndex) const;
    int getGridCount() const { return m_nGridCount; }
    // The goods stored under the key; null when none.
    Goods* getGoodsByKey(const std::string& strKey) const;
    int getGoodsCount() const { return static_cast<int>(m_goodsMap.size()); }
    // Every goods held, by key.
    const std::map<std::string, Goods*>& getGoodsMap() const { return m_goodsMap; }
    // The record of a base id of type 0 or 1; null otherwise or without a row.
    static GoodsVo* getGoodsById(int nBaseId, int nGoodsType);
    // The board's order: goods before empty grids, higher record order first, then lower star first.
    static bool gridSortCompareFunc(GoodsGrid* pLeft, GoodsGrid* pRight);

    // Using and selling (GridBackpackTrade.cpp).
    // Checks the player's level and, for stamina items, the stamina room; then sends the use.
    void useItem(int nGridIndex, int nCount);
    // Sells the goods of every selected grid; nothing when none is selected.
    void sellSelectedGoods(int nCount);
    // Items go to the item module with their counts (a count of -1: each item's whole stack), pieces to
    // the equipment module. The last-sale gold and crystal are the sale's totals.
    void sellGoods(const std::vector<Goods*>& goods, int nCount);
    void sellGoods(Goods* pGoods, int nCount);
    // The gold one goods sells for; notes its name as the last sold.
    int selleGoodsPrice(Goods* pGoods);
    // 0 for items, -1 when the sale table has no row for the piece's level and quality.
    int getCrystalPrice(Goods* pGoods) const;
    int getLastSellGold() const { return m_nLastSellGold; }
    int getLastSellCrystal() const { return m_nLastSellCrystal; }
    const std::string& getLastSellName() const { return m_strLastSellName; }

    NotifyContainer<IBackPackEvent> m_backPackEvents;

protected:
    // The first grid holding nothing; null, logged, when every grid is taken.
    GoodsGrid* findFreeGrid() const;
    // Empties the goods' grid and forgets the goods; false, logged, when its key is not held.
    bool detachGoods(Goods* pGoods);
    // Takes the goods of that entry out of the map and off its grid.
    void detachEntry(std::map<std::string, Goods*>::iterator entry);
    // The walk of the main backpack for a goods arriving: a goods of the same base id there clears the
    // manager's has-new flag and the goods' mark; none sets both when bMarkWhenNew. An empty main backpack
    // changes nothing.
    static void checkNewToMainBackpack(Goods* pGoods, bool bMarkWhenNew);
    // A record of count below 1 must name goods held; false, logged, when it does not.
    bool holdsOrLogs(int nGoodsType, const ItemProtocol::GoodVO& goods) const;

    int m_nPackageType;
    bool m_bPromptExpensive = false;
    int m_nGridCount = 0;
    std::vector<GoodsGrid*> m_grids;
    std::map<std::string, Goods*> m_goodsMap;
    std::vector<Goods*> m_recycle;
    int m_nLastSellGold = 0;
    int m_nLastSellCrystal = 0;
    std::string m_strLastSellName;
    int m_nSelectLastSellNum = 0;
};

// The package that is built: its grids grow as goods arrive, and goods take the first free grid.
class NoneGridBackpack : public GridBackpack
{
public:
    explicit NoneGridBackpack(int nPackageType = -1) : GridBackpack(nPackageType) {}
    static NoneGridBackpack* create(int nPackageType);

    void pickGoods(int nGridIndex) override;
    void addGoods(Goods* pGoods) override;
    void removeGoods(Goods* pGoods) override;
    void sortingGoods() override;
    // The package chooses the grid itself.
    void updateGoodsGridIndex(Goods*, int) override {}
};

#endif
