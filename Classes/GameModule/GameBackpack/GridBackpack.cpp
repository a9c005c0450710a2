/*
 * Applies the server's goods records to a package and keeps its grids, map and goods in step. A
 * record becomes a goods, is matched by key against the map, and then updates the held goods in
 * place, is added, or, at a count below 1, goes to the recycle list. The map stores bare pointers;
 * the grid holds the reference that keeps a goods alive. So adding and detaching must change the
 * map, the grid and the goods' own grid fields together. NoneGridBackpack picks grids itself,
 * where the base takes the index from the goods.
 */
#include "GameModule/GameBackpack/GridBackpack.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "CCConsole.h"
#include "Common/Singleton.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"

namespace {

// Must give the same text as Goods::indentification, so that a record can be looked up before any
// goods is made for it.
std::string keyOf(int nGoodsType, long long llGoodsId)
{
    return std::to_string(nGoodsType) + "_" + std::to_string(llGoodsId);
}

// The server's expiry is 64-bit; the goods keeps its low 32 bits.
int lowWord(long long llValue)
{
    // For example 4294967301, which is 2^32 + 5, becomes 5.
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<unsigned long long>(llValue)));
}

}  // namespace

GridBackpack::GridBackpack(int nPackageType) : m_nPackageType(nPackageType)
{
}

GridBackpack::~GridBackpack()
{
    // Goods go before grids, because detaching a goods still uses its grid. In a destructor the
    // virtual call runs this class's version.
    removeAllGoods();
    for (GoodsGrid* pGrid : m_grids) pGrid->release();
}

void GridBackpack::pickGoods(int)
{
}

void GridBackpack::resize(int nCount)
{
    // Rounds up to whole steps: 50 gives 50 grids, 51 gives 100. The cast to float matters, as
    // integer division would round 51 / 50 down to 1 before ceil sees it.
    const int nWanted = static_cast<int>(std::ceil(nCount / static_cast<float>(kGridStep))) * kGridStep;
    if (m_nGridCount >= nWanted) return;
    m_grids.reserve(nWanted);
    for (int nIndex = m_nGridCount; nIndex < nWanted; ++nIndex) {
        // The list owns the reference that new gives; the destructor and removeAllGrids release
        // it.
        GoodsGrid* pGrid = new GoodsGrid();
        pGrid->setIndex(nIndex);
        m_grids.push_back(pGrid);
    }
    m_nGridCount = nWanted;
}

GoodsGrid* GridBackpack::findFreeGrid() const
{
    // Searches from the front, so a new goods takes the lowest free index.
    for (GoodsGrid* pGrid : m_grids) {
        if (!pGrid->getGoods()) return pGrid;
    }
    CCLOG("No more goods grid is free!");
    return nullptr;
}

void GridBackpack::addGoods(Goods* pGoods)
{
    // Kept for packages whose goods bring their grid index with them.
    if (!pGoods || pGoods->getGridIndex() < 0) {
        CCLOG("package %d: a goods without a grid index is not added", m_nPackageType);
        return;
    }
    GoodsGrid* pGrid = getGridByIndex(pGoods->getGridIndex());
    // Refuses a missing grid, a taken grid and a key already held. Nothing has been changed yet,
    // so a refused goods leaves the package as it was.
    if (!pGrid || pGrid->getGoods() || m_goodsMap.count(pGoods->indentification())) {
        CCLOG("package %d: grid %d is not free for goods %s", m_nPackageType, pGoods->getGridIndex(),
              pGoods->indentification().c_str());
        return;
    }
    // The map does not retain the goods; setGoods on the grid below does.
    m_goodsMap[pGoods->indentification()] = pGoods;
    pGoods->setGoodsGrid(pGrid);
    pGrid->setGoods(pGoods);
}

bool GridBackpack::detachGoods(Goods* pGoods)
{
    if (!pGoods) return false;
    // The match is by key, not by pointer: another object with the same type and id detaches the
    // goods stored here.
    auto found = m_goodsMap.find(pGoods->indentification());
    if (found == m_goodsMap.end()) {
        CCLOG("package %d does not hold goods %s; nothing removed", m_nPackageType,
              pGoods->indentification().c_str());
        return false;
    }
    detachEntry(found);
    return true;
}

void GridBackpack::detachEntry(std::map<std::string, Goods*>::iterator entry)
{
    // Read before the erase, which makes the iterator invalid. The caller must hold its own
    // reference if it needs the goods after this call.
    Goods* pStored = entry->second;
    m_goodsMap.erase(entry);
    GoodsGrid* pGrid = pStored->getGoodsGrid();
    pStored->setGoodsGrid(nullptr);
    pStored->setGridIndex(-1);
    // Last: the grid may hold the only reference.
    if (pGrid && pGrid->getGoods() == pStored) pGrid->setGoods(nullptr);
}

void GridBackpack::removeGoods(Goods* pGoods)
{
    if (!pGoods || pGoods->getGridIndex() < 0) {
        CCLOG("package %d: a goods without a grid index is not removed", m_nPackageType);
        return;
    }
    detachGoods(pGoods);
}

void GridBackpack::removeToRecycle(Goods* pGoods)
{
    if (!pGoods) return;
    // Taken before the removal, since the grid may hold the last reference. The recycle list then
    // owns this one until clearRecycle releases it.
    pGoods->retain();
    removeGoods(pGoods);
    m_recycle.push_back(pGoods);
}

void GridBackpack::clearRecycle()
{
    for (Goods* pGoods : m_recycle) pGoods->release();
    m_recycle.clear();
}

void GridBackpack::removeAllGoods()
{
    // By the keys they were stored under: a goods' key is not worked out again from its record, which
    // may be another by now, or gone (the tables are freed before the packages at exit).
    while (!m_goodsMap.empty()) detachEntry(m_goodsMap.begin());
    clearRecycle();
}

void GridBackpack::updateGoods(const ItemProtocol::BackpackVO& backpack)
{
    // Equipment goes first: a has-new flag raised by a piece makes the item loop skip its own
    // check. The item call runs even for an empty list, because it also clears the first-list
    // flag.
    for (const ItemProtocol::EquipVO& equip : backpack.equips) addGoodsByVo(equip);
    updateGoodsWithItemVos(backpack.items);
}

void GridBackpack::updateBackpack(const ItemProtocol::BackpackVO& backpack)
{
    updateGoods(backpack);
    // Sorted before the listeners are told, so they see the final grid positions.
    sortingGoods();
    notifyGoodsUpdate();
}

void GridBackpack::updateGoodsWithEquipVos(const std::vector<ItemProtocol::EquipVO>& equips)
{
    for (const ItemProtocol::EquipVO& equip : equips) addGoodsByVo(equip);
}

void GridBackpack::checkNewToMainBackpack(Goods* pGoods, bool bMarkWhenNew)
{
    BackpackManager* pManager = Singleton<BackpackManager>::instance();
    GridBackpack* pMain = pManager->getPackage(kPackageMain);
    if (!pMain || pMain->m_goodsMap.empty()) return;
    // The goods must already have its record; those made by create do.
    const long long llBaseId = pGoods->getGoodsVo()->getBaseId();
    for (const auto& entry : pMain->m_goodsMap) {
        if (entry.second->getGoodsVo()->getBaseId() == llBaseId) {
            pManager->setIsHasNew(false);
            pGoods->setIsNewGoods(false);
            return;
        }
    }
    if (bMarkWhenNew) {
        pManager->setIsHasNew(true);
        pGoods->setIsNewGoods(true);
    }
}

bool GridBackpack::holdsOrLogs(int nGoodsType, const ItemProtocol::GoodVO& goods) const
{
    // A count of 1 or more may introduce a goods. A lower count can only take one away, so it
    // needs one that is held.
    if (goods.count >= 1 || m_goodsMap.count(keyOf(nGoodsType, goods.goodsId))) return true;
    CCLOG("package %d: a record of count %d names goods %s it does not hold; ignored", m_nPackageType,
          goods.count, keyOf(nGoodsType, goods.goodsId).c_str());
    return false;
}

// Applies a record to a piece of equipment. A fresh piece is built first, for its key and the new
// check; if the key is already held, the fresh one is left to the pool and the stored one is
// updated, so pointers to it stay good. A base id without a record is dropped.
void GridBackpack::addGoodsByVo(const ItemProtocol::EquipVO& equip)
{
    const ItemProtocol::GoodVO& record = equip.goods;
    if (!holdsOrLogs(kGoodsTypeEquip, record)) return;
    EquipMo* pPiece = EquipMo::create(record.baseId);
    if (!pPiece) return;
    pPiece->setId(record.goodsId);
    pPiece->setIsNewGoods(equip.isNew == 1);
    // Runs before the piece is stored, so a newly arrived piece cannot match itself in the main
    // backpack.
    checkNewToMainBackpack(pPiece, equip.isNew == 1);

    auto held = m_goodsMap.find(pPiece->indentification());
    const bool bHeldBefore = held != m_goodsMap.end();
    if (bHeldBefore) {
        EquipMo* pStored = dynamic_cast<EquipMo*>(held->second);
        if (!pStored) {
            CCLOG("package %d: goods %s is not a piece of equipment; record ignored", m_nPackageType,
                  held->first.c_str());
            return;
        }
        pPiece = pStored;
        // Reports the old wearer, and must come before setDeressingId overwrites it. A piece
        // passing from unit 7 to unit 9 reports 7 here and 9 just below.
        BackpackManager::reportUnitChanged(pPiece->getDeressingId(), pPiece->getUnitType());
    }
    BackpackManager::reportUnitChanged(equip.wearerId, equip.wearerType);

    pPiece->setBackpack(record.packageType);
    pPiece->setCount(record.count);
    pPiece->setExpireTime(lowWord(record.expireTime));
    pPiece->setDeressingId(equip.wearerId);
    pPiece->setUnitType(equip.wearerType);
    pPiece->setAttributes(equip.attributes);
    pPiece->setFightCapacity(equip.fightCapacity);
    pPiece->setStarLevel(equip.starLevel);
    pPiece->setBlessValue(equip.blessValue);
    pPiece->setRefineLevel(equip.refineLevel);
    std::vector<int> gemIds;
    for (const ItemProtocol::EquipInlayVO& gem : equip.gems) gemIds.push_back(gem.gemId);
    if (gemIds != pPiece->getGemIds()) pPiece->setGemIds(gemIds);
    // The gem map reads the gem ids and the sell price reads the star level, so both calls must
    // follow those setters.
    pPiece->updateGemsAttrMap();
    pPiece->calcSellPrice();
    // Comes before addGoods, which in the base class reads the index from the goods to find its
    // grid.
    updateGoodsGridIndex(pPiece, record.gridIndex);

    if (pPiece->getCount() < 1) {
        // The piece is in the package here, since holdsOrLogs turned away counts below 1 for keys
        // not held.
        removeToRecycle(pPiece);
    } else if (!bHeldBefore) {
        addGoods(pPiece);
    }
}

void GridBackpack::updateGoodsWithItemVos(const std::vector<ItemProtocol::ItemVO>& items)
{
    BackpackManager* pManager = Singleton<BackpackManager>::instance();
    for (const ItemProtocol::ItemVO& item : items) {
        const ItemProtocol::GoodVO& record = item.goods;
        if (!holdsOrLogs(kGoodsTypeItem, record)) continue;
        Goods* pGoods = ItemMo::create(record.baseId);
        if (!pGoods) continue;
        pGoods->setId(record.goodsId);
        pGoods->setIsNewGoods(false);
        // Skipped once something is flagged as new, and for the whole first list, so the goods a
        // player starts with are not announced.
        if (!pManager->getIsHasNew() && !pManager->getIsFirstList()) checkNewToMainBackpack(pGoods, true);

        auto held = m_goodsMap.find(pGoods->indentification());
        const bool bHeldBefore = held != m_goodsMap.end();
        // From here on the stored goods is updated; the fresh one served only for its key and the
        // new check.
        if (bHeldBefore) pGoods = held->second;
        pGoods->setBackpack(record.packageType);
        pGoods->setCount(record.count);
        pGoods->setId(record.goodsId);
        pGoods->setExpireTime(lowWord(record.expireTime));
        updateGoodsGridIndex(pGoods, record.gridIndex);

        if (pGoods->getCount() < 1) {
            removeToRecycle(pGoods);
        } else if (!bHeldBefore) {
            addGoods(pGoods);
        }
    }
    // Cleared after the loop, so the flag covers the complete first list and not just its first
    // item.
    pManager->setIsFirstList(false);
}

void GridBackpack::notifyGoodsUpdate()
{
    m_backPackEvents.notifyInterface([this](IBackPackEvent* pEvent) { pEvent->onGoodsUpdate(this); });
}

void GridBackpack::removeGoodsById(long long llGoodsId, int nGoodsType)
{
    if (removeHeldGoods(llGoodsId, nGoodsType)) notifyGoodsUpdate();
}

bool GridBackpack::removeHeldGoods(long long llGoodsId, int nGoodsType)
{
    auto found = m_goodsMap.find(keyOf(nGoodsType, llGoodsId));
    if (found == m_goodsMap.end()) {
        CCLOG("package %d does not hold goods %s; nothing removed", m_nPackageType,
              keyOf(nGoodsType, llGoodsId).c_str());
        return false;
    }
    removeGoods(found->second);
    return true;
}

void GridBackpack::openGrids(int nCount)
{
    resize(nCount);
    // Opens exactly nCount grids even though resize rounds up: 30 makes 50 grids and opens 0 to
    // 29.
    for (int nIndex = 0; nIndex < nCount && nIndex < m_nGridCount; ++nIndex) m_grids[nIndex]->setState(kGridOpened);
}

void GridBackpack::removeAllGrids()
{
    removeAllGoods();
    for (GoodsGrid* pGrid : m_grids) pGrid->release();
    m_grids.clear();
    // Back to zero together with the list, so that the next resize starts again at index 0.
    m_nGridCount = 0;
}

void GridBackpack::sortingGoods()
{
    // The grids move, not the goods, so each goods keeps its grid pointer. The renumbering below
    // then restores the rule that a grid's index is its place in m_grids, which getGridByIndex
    // depends on; setIndex carries the number on to the goods.
    std::stable_sort(m_grids.begin(), m_grids.end(), &GridBackpack::gridSortCompareFunc);
    for (std::size_t i = 0; i < m_grids.size(); ++i) m_grids[i]->setIndex(static_cast<int>(i));
}

bool GridBackpack::gridSortCompareFunc(GoodsGrid* pLeft, GoodsGrid* pRight)
{
    Goods* pA = pLeft->getGoods();
    Goods* pB = pRight->getGoods();
    // Tested before the right side, so two empty grids compare as equal. Answering true for both
    // orders would break what stable_sort requires.
    if (!pA) return false;
    if (!pB) return true;
    const int nOrderA = pA->getGoodsVo()->getOrder();
    const int nOrderB = pB->getGoodsVo()->getOrder();
    // Order 5 comes before order 3. With equal orders, a piece with 1 star comes before one with
    // 3.
    if (nOrderA != nOrderB) return nOrderA > nOrderB;
    EquipMo* pEquipA = dynamic_cast<EquipMo*>(pA);
    EquipMo* pEquipB = dynamic_cast<EquipMo*>(pB);
    return pEquipA && pEquipB && pEquipA->getStarLevel() < pEquipB->getStarLevel();
}

void GridBackpack::updateGoodsGridIndex(Goods* pGoods, int nGridIndex)
{
    if (pGoods) pGoods->setGridIndex(nGridIndex);
}

void GridBackpack::getGoodsByType(int nGoodsType, std::vector<Goods*>& goods) const
{
    // Keys are compared as text, so "1_10" comes before "1_9".
    for (const auto& entry : m_goodsMap) {
        if (entry.second->getGoodsVo()->getGoodsType() == nGoodsType) goods.push_back(entry.second);
    }
}

int GridBackpack::getGoodsNumBaseId(int nGoodsType, int nBaseId) const
{
    int nCount = 0;
    for (const auto& entry : m_goodsMap) {
        GoodsVo* pVo = entry.second->getGoodsVo();
        // Adds up the stacks, not the entries: stacks of 20 and 5 give 25.
        if (pVo->getGoodsType() == nGoodsType && pVo->getBaseId() == nBaseId) nCount += entry.second->getCount();
    }
    return nCount;
}

void GridBackpack::getEquipMoForId(signed char cUnitType, long long llUnitId, std::vector<EquipMo*>& equips) const
{
    for (const auto& entry : m_goodsMap) {
        EquipMo* pPiece = dynamic_cast<EquipMo*>(entry.second);
        // Unit type and id must both match; an id alone does not single out a wearer.
        if (pPiece && pPiece->getUnitType() == cUnitType && pPiece->getDeressingId() == llUnitId)
            equips.push_back(pPiece);
    }
}

EquipMo* GridBackpack::getEquipMoByIdAndType(signed char cUnitType, long long llUnitId, int nEquipType) const
{
    std::vector<EquipMo*> worn;
    getEquipMoForId(cUnitType, llUnitId, worn);
    for (EquipMo* pPiece : worn) {
        EquipVo* pVo = dynamic_cast<EquipVo*>(pPiece->getGoodsVo());
        if (pVo && pVo->getEquipType() == nEquipType) return pPiece;
    }
    return nullptr;
}

void GridBackpack::getEquipTypeInBackpack(int nEquipType, std::vector<Goods*>& goods, int nJob, int nLevel) const
{
    for (const auto& entry : m_goodsMap) {
        EquipVo* pVo = dynamic_cast<EquipVo*>(entry.second->getGoodsVo());
        if (!pVo || pVo->getEquipType() != nEquipType || pVo->getLevel() > nLevel) continue;
        // Job 2 gets pieces of tree 2 and tree 0 but not tree 1; job 0 gets them all.
        if (nJob == 0 || pVo->getTree() == 0 || pVo->getTree() == nJob) goods.push_back(entry.second);
    }
}

void GridBackpack::getGoodsSelected(std::vector<Goods*>& goods) const
{
    for (const auto& entry : m_goodsMap) {
        GoodsGrid* pGrid = entry.second->getGoodsGrid();
        if (pGrid && pGrid->getIsSelected()) goods.push_back(entry.second);
    }
}

void GridBackpack::getGridIndexOfGoodsByType(int nGoodsType, std::vector<int>& indices) const
{
    for (const auto& entry : m_goodsMap) {
        if (entry.second->getGoodsVo()->getGoodsType() == nGoodsType) indices.push_back(entry.second->getGridIndex());
    }
}

Goods* GridBackpack::getGoodsByGridIndex(int nGridIndex) const
{
    GoodsGrid* pGrid = getGridByIndex(nGridIndex);
    return pGrid ? pGrid->getGoods() : nullptr;
}

GoodsGrid* GridBackpack::getGridByIndex(int nGridIndex) const
{
    if (nGridIndex < 0 || nGridIndex >= m_nGridCount) {
        CCLOG("package %d has no grid %d (%d grids)", m_nPackageType, nGridIndex, m_nGridCount);
        return nullptr;
    }
    // Indexing works because resize and sortingGoods keep each grid's index equal to its position.
    return m_grids[nGridIndex];
}

Goods* GridBackpack::getGoodsByKey(const std::string& strKey) const
{
    auto found = m_goodsMap.find(strKey);
    return found == m_goodsMap.end() ? nullptr : found->second;
}

GoodsVo* GridBackpack::getGoodsById(int nBaseId, int nGoodsType)
{
    if (nGoodsType == kGoodsTypeEquip) return EquipVo::sharedVo(nBaseId);
    if (nGoodsType == kGoodsTypeItem) return ItemVo::sharedVo(nBaseId);
    CCLOG("goods type %d has no records (base id %d)", nGoodsType, nBaseId);
    return nullptr;
}

NoneGridBackpack* NoneGridBackpack::create(int nPackageType)
{
    NoneGridBackpack* pPackage = new NoneGridBackpack(nPackageType);
    // The caller must retain the package to keep it beyond the current pool.
    pPackage->autorelease();
    return pPackage;
}

void NoneGridBackpack::addGoods(Goods* pGoods)
{
    if (!pGoods) return;
    const std::string strKey = pGoods->indentification();
    auto held = m_goodsMap.find(strKey);
    if (held != m_goodsMap.end()) {
        Goods* pStored = held->second;
        if (pStored == pGoods) return;
        // The new goods takes the stored one's place in the map as well as in its grid, so no entry is
        // left naming a goods the grid let go.
        GoodsGrid* pGrid = pStored->getGoodsGrid();
        held->second = pGoods;
        pGoods->setGoodsGrid(pGrid);
        pGoods->setGridIndex(pStored->getGridIndex());
        pStored->setGoodsGrid(nullptr);
        pStored->setGridIndex(-1);
        // Comes last: the grid lets go of the stored goods here, which may destroy it, so nothing
        // may touch pStored afterwards.
        if (pGrid) pGrid->setGoods(pGoods);
        return;
    }
    // Stored first so that the count below includes it: with 50 goods in 50 grids, the next makes
    // 51 and resize grows to 100, leaving a free grid.
    m_goodsMap[strKey] = pGoods;
    resize(getGoodsCount());
    GoodsGrid* pGrid = findFreeGrid();
    if (!pGrid) {
        // Undoes the insertion, so the map does not name a goods that no grid keeps alive.
        m_goodsMap.erase(strKey);
        return;
    }
    pGoods->setGridIndex(pGrid->getIndex());
    pGoods->setGoodsGrid(pGrid);
    pGrid->setGoods(pGoods);
}

// Unlike the base, does not ask for a grid index: detachGoods finds the grid through the stored
// goods.
void NoneGridBackpack::removeGoods(Goods* pGoods)
{
    detachGoods(pGoods);
}

void NoneGridBackpack::sortingGoods()
{
    // One pass: each goods moves back into the most recent empty grid seen before it.
    GoodsGrid* pEmpty = nullptr;
    for (GoodsGrid* pGrid : m_grids) {
        Goods* pGoods = pGrid->getGoods();
        if (!pGoods) {
            pEmpty = pGrid;
            continue;
        }
        if (!pEmpty) continue;
        // The new grid takes its reference before the old one gives its up, so the goods is not
        // destroyed in between.
        pEmpty->setGoods(pGoods);
        pGrid->setGoods(nullptr);
        pGoods->setGoodsGrid(pEmpty);
        pGoods->setGridIndex(pEmpty->getIndex());
        // The grid just emptied is the next target. With A, empty, B, C, first B moves to grid 1,
        // then C to grid 2, and grid 3 ends up empty.
        pEmpty = pGrid;
    }
}

void NoneGridBackpack::pickGoods(int nGridIndex)
{
    Goods* pGoods = getGoodsByGridIndex(nGridIndex);
    if (!pGoods) {
        CCLOG("package %d: grid %d holds nothing to take out", m_nPackageType, nGridIndex);
        return;
    }
    // Type and id are copied before removeGoods, which may destroy the goods. The package changes
    // at once, before the request is sent, and listeners are not told here.
    ItemProtocol::SendTakeGoodsFromShopBackpack request;
    request.goodsType = static_cast<signed char>(pGoods->getGoodsVo()->getGoodsType());
    request.goodsId = pGoods->getId();
    removeGoods(pGoods);
    sortingGoods();
    request.send();
}
