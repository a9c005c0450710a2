/*
 * Exercises the packages holding the player's goods: records add, change or remove goods, grids
 * grow and are sorted, queries find goods, and listeners and new marks follow. Goods are filed
 * under a key of kind and id, "1_10" for a piece of equipment or "0_11" for an item stack, and
 * also stand in numbered grids; the two views must agree after each change. The fixture borrows
 * the packages from the singleton manager and listens to the main one. Tests mostly feed it
 * records through the update calls, then compare what the lookups by key and by grid return.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GoodsWorld.h"
#include "testing/Harness.h"

using goodstest::backpackOf;
using goodstest::equipRecord;
using goodstest::gridKeys;
using goodstest::itemRecord;

namespace {

// Notes the package type at each notification, so the length of the list tells how often listeners
// were told and the entries tell by which package.
struct UpdateCounter : IBackPackEvent
{
    void onGoodsUpdate(GridBackpack* pPackage) override { packages.push_back(pPackage->getPackageType()); }
    std::vector<int> packages;
};

class PackageTest : public ::testing::Test
{
protected:
    PackageTest()
    {
        goodstest::loadTables(m_harness);
        // The manager owns the packages; the fixture keeps plain pointers and releases none of
        // them.
        m_pManager = Singleton<BackpackManager>::instance();
        m_pMain = m_pManager->getPackage(kPackageMain);
        m_pWorn = m_pManager->getPackage(kPackageDressed);
        // Only the main package is listened to, so updates of the worn one leave no entry in the
        // counter.
        m_pMain->m_backPackEvents.addNotifyInterface(&m_counter);
    }
    ~PackageTest() override
    {
        // Must happen here, before the counter member is destroyed, or the package would keep a
        // pointer to a dead listener.
        m_pMain->m_backPackEvents.removeNotifyInterface(&m_counter);
    }

    // Puts item stacks of base 21002 with these ids into the main backpack, unsorted.
    void holdStacks(std::initializer_list<long long> ids)
    {
        std::vector<ItemProtocol::ItemVO> items;
        for (long long llId : ids) items.push_back(itemRecord(kPackageMain, 21002, llId, 1));
        m_pMain->updateGoodsWithItemVos(items);
    }
    // Works out the item key, for example "0_2" for id 2. The id has to be held, because the
    // result of the lookup goes straight into removeGoods.
    void dropStack(long long llId) { m_pMain->removeGoods(m_pMain->getGoodsByKey("0_" + std::to_string(llId))); }

    UpdateCounter m_counter;
    cocos2d::testing::Harness m_harness;
    BackpackManager* m_pManager = nullptr;
    GridBackpack* m_pMain = nullptr;
    GridBackpack* m_pWorn = nullptr;
};

TEST_F(PackageTest, TheManagerHoldsThreePackagesAndNoneForTypesOneAndFour)
{
    for (int nType : {0, 2, 3}) EXPECT_NE(m_pManager->getPackage(nType), nullptr) << nType;
    // Types 1 and 4 lie between or next to valid ones and still have no package. Like the numbers
    // out of range, they give null, so callers have to check the result.
    for (int nType : {-1, 1, 4, 5, 9}) EXPECT_EQ(m_pManager->getPackage(nType), nullptr) << nType;
    EXPECT_EQ(m_pManager->getCurrentPackage(), m_pMain);
    // No grids are made in advance; the first goods brings the first fifty.
    EXPECT_EQ(m_pMain->getGridCount(), 0);
}

TEST_F(PackageTest, GridsGrowInStepsOfFiftyAndNeverShrink)
{
    holdStacks({1});
    EXPECT_EQ(m_pMain->getGridCount(), 50);
    // Fills the first fifty grids exactly. The fiftieth stack must still fit, and only the
    // fifty-first below makes the package grow to 100.
    for (long long llId = 2; llId <= 50; ++llId) holdStacks({llId});
    EXPECT_EQ(m_pMain->getGridCount(), 50);
    holdStacks({51});
    EXPECT_EQ(m_pMain->getGridCount(), 100);
    for (long long llId = 1; llId <= 40; ++llId) dropStack(llId);
    // 51 stacks less the 40 dropped leaves 11, which would fit into fifty grids, yet the hundred
    // stay.
    EXPECT_EQ(m_pMain->getGoodsCount(), 11);
    EXPECT_EQ(m_pMain->getGridCount(), 100);
    m_pMain->removeAllGoods();
    EXPECT_EQ(m_pMain->getGridCount(), 100);
    // Every grid was numbered when made.
    EXPECT_EQ(m_pMain->getGridByIndex(99)->getIndex(), 99);
}

TEST_F(PackageTest, OnePassSortClosesGapsOnePlaceAtATime)
{
    // Grids A, _, B, C.
    holdStacks({1, 2, 3, 4});
    dropStack(2);
    m_pMain->sortingGoods();
    // The gap at grid 1 moves to the end: 0_3 goes from grid 2 to 1 and 0_4 from 3 to 2, one place
    // each.
    EXPECT_EQ(gridKeys(m_pMain, 4), (std::vector<std::string>{"0_1", "0_3", "0_4", "-"}));
    // The goods keeps its own index and grid pointer besides the grid's link to it. A sort has to
    // change both sides, or lookups by key and by grid would disagree.
    EXPECT_EQ(m_pMain->getGoodsByKey("0_4")->getGridIndex(), 2);
    EXPECT_EQ(m_pMain->getGoodsByKey("0_4")->getGoodsGrid(), m_pMain->getGridByIndex(2));

    // Grids _, _, A.
    m_pMain->removeAllGoods();
    holdStacks({5, 6, 7});
    dropStack(5);
    dropStack(6);
    m_pMain->sortingGoods();
    // With two gaps in front, one call brings 0_7 only from grid 2 to grid 1. Grid 0 stays empty,
    // so callers cannot count on a fully packed package after one sort.
    EXPECT_EQ(gridKeys(m_pMain, 3), (std::vector<std::string>{"-", "0_7", "-"}));
    EXPECT_EQ(m_pMain->getGoodsByKey("0_7")->getGridIndex(), 1);
}

TEST_F(PackageTest, ACountZeroRecordRecyclesAGoodsThatStaysValidUntilTheBackpackEmpties)
{
    m_pMain->updateBackpack(backpackOf({equipRecord(0, 30001, 10)}, {itemRecord(0, 21002, 11, 5)}));
    Goods* pPiece = m_pMain->getGoodsByKey("1_10");
    Goods* pStack = m_pMain->getGoodsByKey("0_11");
    ASSERT_TRUE(pPiece && pStack);
    // Same ids with count 0: such a record takes the goods out of the package.
    m_pMain->updateBackpack(backpackOf({equipRecord(0, 30001, 10, 0)}, {itemRecord(0, 21002, 11, 0)}));
    // Draining frees whatever only the pool still held. If the package had let go of the removed
    // goods, the reads below would touch freed memory.
    m_harness.drainPool();
    EXPECT_EQ(m_pMain->getGoodsCount(), 0);
    // Still valid objects for whoever holds the pointers (the sanitiser checks the reads).
    EXPECT_EQ(pPiece->getCount(), 0);
    EXPECT_EQ(pStack->getGridIndex(), -1);
    EXPECT_EQ(pStack->getGoodsGrid(), nullptr);
    // Exactly one reference is left, though the goods no longer counts as held: the package keeps
    // it until it is emptied, so the pointer must not be used after removeAllGoods.
    EXPECT_EQ(pPiece->retainCount(), 1u);
    m_pMain->removeAllGoods();
    // Two updates, two entries: an update with both an equip and an item tells the listeners once,
    // and removeAllGoods adds nothing.
    EXPECT_EQ(m_counter.packages, (std::vector<int>{0, 0}));
}

TEST_F(PackageTest, ARecordOfAGoodsHeldUpdatesItInPlace)
{
    m_pMain->updateBackpack(backpackOf({equipRecord(0, 30001, 10, 1, 1)}));
    Goods* pPiece = m_pMain->getGoodsByKey("1_10");
    ASSERT_NE(pPiece, nullptr);
    // Set by hand, because the record below comes without the new mark; an update in place must
    // not wipe a mark the player has not yet seen to.
    pPiece->setIsNewGoods(true);
    const int nGrid = pPiece->getGridIndex();
    // The last three values, 77, 2 and 345, are the ones getDeressingId, getUnitType and
    // getFightCapacity have to return below.
    ItemProtocol::EquipVO again = equipRecord(0, 30001, 10, 1, 0, 77, 2, 345);
    again.starLevel = 2;
    again.attributes = "1_3002_70";
    m_pMain->updateBackpack(backpackOf({again}));
    // The very same object, not a replacement, so pointers held elsewhere still lead to the
    // current values.
    EXPECT_EQ(m_pMain->getGoodsByKey("1_10"), pPiece);
    auto* pEquip = dynamic_cast<EquipMo*>(pPiece);
    EXPECT_EQ(pEquip->getDeressingId(), 77);
    EXPECT_EQ(pEquip->getUnitType(), 2);
    EXPECT_EQ(pEquip->getFightCapacity(), 345);
    EXPECT_EQ(pEquip->getAttributes(), "1_3002_70");
    // Golden price 300 plus the silver of stars 1 and 2 of level 1.
    EXPECT_EQ(pEquip->getSellPrice(), 300 + 500 + 1000);
    EXPECT_TRUE(pPiece->getIsNewGoods());
    EXPECT_EQ(pPiece->getGridIndex(), nGrid);
    EXPECT_EQ(m_pMain->getGoodsCount(), 1);
}

TEST_F(PackageTest, TheNewGoodsMarksFollowTheMainBackpack)
{
    // An empty main backpack leaves the flag alone: a new piece keeps its mark, an item gets none.
    m_pManager->setIsFirstList(false);
    m_pWorn->updateBackpack(backpackOf({equipRecord(3, 30001, 10, 1, 1)}));
    m_pMain->updateBackpack(backpackOf({}, {itemRecord(0, 21002, 11, 1)}));
    EXPECT_FALSE(m_pManager->getIsHasNew());
    EXPECT_TRUE(m_pWorn->getGoodsByKey("1_10")->getIsNewGoods());
    EXPECT_FALSE(m_pMain->getGoodsByKey("0_11")->getIsNewGoods());

    // A new piece of a base id the main backpack lacks sets the flag; one whose base id it holds clears
    // it within the same update.
    m_pWorn->updateBackpack(backpackOf({equipRecord(3, 30002, 20, 1, 1)}));
    EXPECT_TRUE(m_pManager->getIsHasNew());
    EXPECT_TRUE(m_pWorn->getGoodsByKey("1_20")->getIsNewGoods());
    // Gives the main backpack base id 30001, so that the next piece of that base is no longer new
    // to it.
    m_pMain->updateBackpack(backpackOf({equipRecord(0, 30001, 12, 1, 0)}));
    // 30003 comes first and raises the flag. Then 30001, held in the main backpack as id 12,
    // lowers it again. The marks are decided piece by piece: 21 keeps its mark and 22 gets none.
    m_pWorn->updateBackpack(backpackOf({equipRecord(3, 30003, 21, 1, 1), equipRecord(3, 30001, 22, 1, 1)}));
    EXPECT_FALSE(m_pManager->getIsHasNew());
    EXPECT_TRUE(m_pWorn->getGoodsByKey("1_21")->getIsNewGoods());
    EXPECT_FALSE(m_pWorn->getGoodsByKey("1_22")->getIsNewGoods());
}

TEST_F(PackageTest, TheFirstItemListMarksNothingAndLaterItemsAreWalked)
{
    EXPECT_TRUE(m_pManager->getIsFirstList());
    // This first list with items uses up the first-list state, so goods the player already owned
    // are not shown as new at the start.
    m_pMain->updateBackpack(backpackOf({}, {itemRecord(0, 21002, 1, 1)}));
    EXPECT_FALSE(m_pManager->getIsFirstList());
    EXPECT_FALSE(m_pMain->getGoodsByKey("0_1")->getIsNewGoods());

    // A base id the main backpack lacks marks the item and raises the flag.
    m_pMain->updateBackpack(backpackOf({}, {itemRecord(0, 21003, 2, 1)}));
    EXPECT_TRUE(m_pMain->getGoodsByKey("0_2")->getIsNewGoods());
    EXPECT_TRUE(m_pManager->getIsHasNew());
    // While the flag is up, items are not walked.
    m_pMain->updateBackpack(backpackOf({}, {itemRecord(0, 1001, 3, 1)}));
    EXPECT_FALSE(m_pMain->getGoodsByKey("0_3")->getIsNewGoods());

    EXPECT_TRUE(m_pManager->checkHaveNewGoods());
    // The marks on the goods and the manager's flag are separate: this call wipes the marks that
    // checkHaveNewGoods looks for and nothing else.
    m_pManager->removeNewGoodsState();
    EXPECT_FALSE(m_pManager->checkHaveNewGoods());
    // The flag is the screens' to clear.
    EXPECT_TRUE(m_pManager->getIsHasNew());
}

TEST_F(PackageTest, AddingASecondGoodsUnderAKeyLeavesNoEntryNamingTheFirst)
{
    ItemMo* pFirst = ItemMo::create(21002);
    pFirst->setId(5);
    ItemMo* pSecond = ItemMo::create(21003);
    // Both items have id 5 and so share the key "0_5", although their base ids differ. The key
    // does not contain the base id.
    pSecond->setId(5);
    m_pMain->addGoods(pFirst);
    const int nGrid = pFirst->getGridIndex();
    // The second takes over the key and the grid of the first. No entry may go on naming the
    // first, which is freed when the pool drains.
    m_pMain->addGoods(pSecond);
    // The autorelease pool lets go of both; only the package keeps the second.
    m_harness.drainPool();
    EXPECT_EQ(m_pMain->getGoodsByKey("0_5"), pSecond);
    EXPECT_EQ(m_pMain->getGoodsByGridIndex(nGrid), pSecond);
    EXPECT_EQ(pSecond->getGridIndex(), nGrid);
    // Gives 0 although the stack is held, because the query adds up counts and no count was set on
    // this one.
    EXPECT_EQ(m_pMain->getGoodsNumBaseId(kGoodsTypeItem, 21003), 0);
    m_pMain->removeAllGoods();
    EXPECT_EQ(m_pMain->getGoodsCount(), 0);
}

TEST_F(PackageTest, EmptyingThePackageGoesByTheKeysTheGoodsWereStoredUnder)
{
    // A goods whose record is another kind by now (at exit its record may be freed): its key is not
    // worked out again, so emptying still ends with the package and the grid empty.
    ItemMo* pItem = ItemMo::create(21002);
    pItem->setId(5);
    m_pMain->addGoods(pItem);
    const int nGrid = pItem->getGridIndex();
    ASSERT_EQ(m_pMain->getGoodsByKey("0_5"), pItem);
    EquipMo* pEquip = EquipMo::create(30001);
    // The item now carries an equip's record, so a key worked out from it no longer matches the
    // one it was stored under.
    pItem->setGoodsVo(pEquip->getGoodsVo());
    // Makes sure the set-up really changed the key; with the same key the rest would prove
    // nothing.
    ASSERT_NE(pItem->indentification(), "0_5");
    m_pMain->removeAllGoods();
    EXPECT_EQ(m_pMain->getGoodsCount(), 0);
    // The grid itself still exists, so null here means an empty grid.
    EXPECT_EQ(m_pMain->getGoodsByGridIndex(nGrid), nullptr);
}

TEST_F(PackageTest, RecordsAndRemovalsNamingGoodsNotHeldAreLoggedAndIgnored)
{
    holdStacks({1});
    // Filling may have told the listeners and written to the log, so both are emptied before
    // anything is counted.
    m_counter.packages.clear();
    m_harness.captureLog().clear();
    // Counts 0 and -1 are both tried, each for an id the package does not hold.
    m_pMain->updateGoods(backpackOf({equipRecord(0, 30001, 99, 0)}, {itemRecord(0, 21002, 98, -1)}));
    m_pMain->removeGoodsById(97, kGoodsTypeItem);
    m_pMain->removeGoods(ItemMo::create(21002));
    // Each wording has to turn up exactly twice for the four calls, so one passing in silence or
    // logged double is noticed.
    EXPECT_EQ(m_harness.captureLog().count("nothing removed"), 2);
    EXPECT_EQ(m_harness.captureLog().count("it does not hold; ignored"), 2);
    EXPECT_EQ(m_pMain->getGoodsCount(), 1);
    // Nothing in the package changed, so no listener may be told.
    EXPECT_TRUE(m_counter.packages.empty());
    // A base id without a row is skipped like any unknown id.
    m_pMain->updateGoods(backpackOf({equipRecord(0, 39999, 96)}, {itemRecord(0, 29999, 95, 1)}));
    EXPECT_EQ(m_pMain->getGoodsCount(), 1);
}

TEST_F(PackageTest, GridLookupsOutsideThePackageAreNullAndLogged)
{
    holdStacks({1});
    m_harness.captureLog().clear();
    // One stack means fifty grids, numbered 0 to 49, so 50 is the first index past the end.
    for (int nIndex : {-1, 50, 1000}) {
        EXPECT_EQ(m_pMain->getGridByIndex(nIndex), nullptr) << nIndex;
        EXPECT_EQ(m_pMain->getGoodsByGridIndex(nIndex), nullptr) << nIndex;
    }
    // Three indexes times two lookups: the lookup of a goods logs just as the lookup of a grid
    // does.
    EXPECT_EQ(m_harness.captureLog().count("has no grid"), 6);
    // An existing but empty grid gives null as well, so null alone does not tell an empty grid
    // from a wrong index.
    EXPECT_EQ(m_pMain->getGoodsByGridIndex(1), nullptr);
    EXPECT_NE(m_pMain->getGoodsByGridIndex(0), nullptr);
}

TEST_F(PackageTest, QueriesWalkTheGoodsInKeyByteOrder)
{
    m_pMain->updateBackpack(backpackOf({equipRecord(0, 30001, 9), equipRecord(0, 30101, 10), equipRecord(0, 30102, 11),
                                        equipRecord(0, 30002, 12)},
                                       {itemRecord(0, 21002, 3, 4), itemRecord(0, 21002, 4, 6)}));
    std::vector<Goods*> pieces;
    m_pMain->getGoodsByType(kGoodsTypeEquip, pieces);
    std::vector<std::string> keys;
    for (Goods* pGoods : pieces) keys.push_back(pGoods->indentification());
    // Keys compare as text, so "1_10" comes before "1_9" because the character 1 sorts before 9.
    // Nobody should read numeric order into these results.
    EXPECT_EQ(keys, (std::vector<std::string>{"1_10", "1_11", "1_12", "1_9"}));
    // The counts of both stacks added up, 4 + 6, not the number of stacks.
    EXPECT_EQ(m_pMain->getGoodsNumBaseId(kGoodsTypeItem, 21002), 10);
    EXPECT_EQ(m_pMain->getGoodsNumBaseId(kGoodsTypeItem, 21003), 0);
    EXPECT_EQ(m_pMain->getGoodsNumBaseId(kGoodsTypeEquip, 21002), 0);

    // Slot 1: 30001 (level 1, every job), 30101 (level 20, job 1), 30102 (level 30, job 2).
    struct Row
    {
        int nJob;
        int nLevel;
        std::vector<long long> ids;
    };
    // Job 0 asks for every job, and the level is an inclusive upper limit. At 20 the level 20
    // piece 10 stays while the level 30 piece 11 drops out; job 2 then leaves only piece 9, which
    // fits every job. Piece 12 is never found, as it belongs to another slot.
    for (const Row& row : {Row{0, 100, {10, 11, 9}}, Row{1, 100, {10, 9}}, Row{2, 100, {11, 9}}, Row{0, 20, {10, 9}},
                           Row{2, 20, {9}}}) {
        std::vector<Goods*> found;
        m_pMain->getEquipTypeInBackpack(1, found, row.nJob, row.nLevel);
        std::vector<long long> ids;
        for (Goods* pGoods : found) ids.push_back(pGoods->getId());
        EXPECT_EQ(ids, row.ids) << "job " << row.nJob << " level " << row.nLevel;
    }

    // Selection follows the grids, not the goods' own flag.
    m_pMain->getGoodsByKey("1_9")->setIsSelect(true);
    m_pMain->getGoodsByKey("0_4")->getGoodsGrid()->setIsSelected(true);
    std::vector<Goods*> selected;
    m_pMain->getGoodsSelected(selected);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0]->indentification(), "0_4");
    std::vector<int> grids;
    m_pMain->getGridIndexOfGoodsByType(kGoodsTypeItem, grids);
    EXPECT_EQ(grids.size(), 2u);
}

TEST_F(PackageTest, WornPiecesAreFoundByUnitAndSlot)
{
    m_pWorn->updateBackpack(backpackOf({equipRecord(3, 30001, 1, 1, 0, 500, 2), equipRecord(3, 30002, 2, 1, 0, 500, 2),
                                        equipRecord(3, 30003, 3, 1, 0, 500, 0), equipRecord(3, 30101, 4, 1, 0, 501, 2)}));
    std::vector<EquipMo*> worn;
    m_pWorn->getEquipMoForId(2, 500, worn);
    EXPECT_EQ(worn.size(), 2u);
    // The arguments are unit type, wearer's id and slot. The wearer's id is not enough on its own:
    // units of type 2 and type 0 both have id 500 here, and slot 3 is filled only for type 0.
    EXPECT_EQ(m_pWorn->getEquipMoByIdAndType(2, 500, 2)->getId(), 2);
    EXPECT_EQ(m_pWorn->getEquipMoByIdAndType(2, 500, 3), nullptr);
    EXPECT_EQ(m_pWorn->getEquipMoByIdAndType(0, 500, 3)->getId(), 3);
    EXPECT_EQ(m_pWorn->getEquipMoByIdAndType(2, 501, 1)->getId(), 4);
}

TEST_F(PackageTest, RemovalByKeyTellsTheListenersOnce)
{
    holdStacks({1, 2});
    m_pMain->removeGoodsById(1, kGoodsTypeItem);
    // The counter was not cleared after filling, so this one entry covers filling and removing
    // together.
    EXPECT_EQ(m_counter.packages, (std::vector<int>{0}));
    EXPECT_EQ(m_pMain->getGoodsByKey("0_1"), nullptr);
    EXPECT_NE(m_pMain->getGoodsByKey("0_2"), nullptr);
}

TEST_F(PackageTest, TheBoardOrderRanksGoodsBeforeEmptyGridsThenOrderThenLowerStar)
{
    // Made with new, so the test owns the reference and gives it back at the end; the manager
    // knows nothing of this package.
    GridBackpack* pPackage = new GridBackpack(0);
    pPackage->resize(4);
    // The id is set before addGoods, because the package files the goods under a key made from it.
    // Grid 0 is left empty on purpose, to have a gap at the front.
    auto place = [&](Goods* pGoods, int nGrid, long long llId) {
        pGoods->setId(llId);
        pGoods->setGridIndex(nGrid);
        pPackage->addGoods(pGoods);
    };
    EquipMo* pHighStar = EquipMo::create(30001);
    pHighStar->setStarLevel(3);
    EquipMo* pLowStar = EquipMo::create(30001);
    place(pHighStar, 1, 1);
    place(pLowStar, 2, 2);
    place(ItemMo::create(21002), 3, 3);  // order 11
    pPackage->sortingGoods();
    // The item, with order 11, comes before the two pieces. Those share base 30001, so the star
    // decides: the piece without stars set goes before the one with 3. The gap ends up last.
    // Unlike the manager's main package above, one call is enough here to move the item from grid
    // 3 to grid 0.
    EXPECT_EQ(gridKeys(pPackage, 4), (std::vector<std::string>{"0_3", "1_2", "1_1", "-"}));
    EXPECT_EQ(pLowStar->getGridIndex(), 1);
    pPackage->release();
}

}  // namespace

namespace {

TEST_F(PackageTest, GemsAddTheirAttributesAndALaterGemReplacesAnEarlierKey)
{
    // Gem 24001 adds 2001 = 100; gem 24002 adds 2001 = 60 and 3002 = 25; 99999 names no item.
    ItemProtocol::EquipVO piece = equipRecord(kPackageMain, 30101, 7);
    // 0 and 99999 stand between and after real gems, to show that an entry adding nothing does not
    // stop the others.
    for (int nGem : {24001, 0, 24002, 99999}) {
        ItemProtocol::EquipInlayVO gem;
        gem.present = 1;
        gem.gemId = nGem;
        piece.gems.push_back(gem);
    }
    m_pMain->updateGoodsWithEquipVos({piece});
    EquipMo* pPiece = dynamic_cast<EquipMo*>(m_pMain->getGoodsByKey("1_7"));
    ASSERT_NE(pPiece, nullptr);
    // The later gem's 60 replaces the 100 of the first; the two are not added up to 160.
    EXPECT_EQ(pPiece->getGemsAttrByKey(2001), 60);
    EXPECT_EQ(pPiece->getGemsAttrByKey(3002), 25);
    EXPECT_EQ(pPiece->getGemsAttrByKey(2005), 0);
    EXPECT_TRUE(m_harness.captureLog().contains("gem 99999 has no ItemConfig row"));

    // Leaves gem 24001 alone. The record has the same id 7, so the piece is updated in place and
    // pPiece stays good.
    piece.gems.resize(1);
    m_pMain->updateGoodsWithEquipVos({piece});
    // Back to 100, which works only if the attributes are built anew from the gem list on each
    // record.
    EXPECT_EQ(pPiece->getGemsAttrByKey(2001), 100);
    EXPECT_EQ(pPiece->getGemsAttrByKey(3002), 0) << "the attributes of a gem taken out go with it";
}

}  // namespace
