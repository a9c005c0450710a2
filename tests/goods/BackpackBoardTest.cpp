/*
 * Opens the backpack board on a headless stage and checks what it lists, selects and sends. The
 * fixture fills the tables, the player's attributes, two pets and a formation. Tests then put
 * goods in the main backpack, open the board and read back its data source, attribute sheet, tab
 * bar and labels. Goods reach the board through the shared backpack packages, so a package update
 * while it is open lists the entries again and drops the selection. Requests are caught by a
 * recording sink, so the buttons can be checked by message number and body.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameBackpack/View/BackPackPanel.h"
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfo.h"
#include "GameModule/GameBackpack/View/RoleAttributePanel.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLogin/View/VIPUpgradeLevel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/Component/CCTabBar.h"
#include "GameUI/Component/GoodsCell.h"
#include "GoodsWorld.h"
#include "SheetWorld.h"
#include "UILabel.h"
#include "support/RecordingRequestSink.h"
#include "support/WidgetNamed.h"
#include "testing/Harness.h"

using goodstest::backpackOf;
using goodstest::equipRecord;
using goodstest::itemRecord;
using testsupport::widgetNamed;

namespace {

// The formation set up in the constructor repeats this id as the string "5001" on site 12. Change
// both together, or the role no longer stands in his own formation.
const long long kPlayerId = 5001;

class BackpackBoardTest : public ::testing::Test
{
protected:
    // The tables and the stage come first, since the attributes, pets and formation set after them
    // refer to table ids. Each test starts from this state with whatever goods it passes to
    // hold().
    BackpackBoardTest()
    {
        goodstest::loadTables(m_harness);
        goodstest::openStage(m_harness);
        testsupport::setOwnAttributes({{RoleKey::kPlayerId, static_cast<int>(kPlayerId)},
                                       {RoleKey::kLevel, 30},
                                       {RoleKey::kKingId, 10101},
                                       {RoleKey::kKingQuality, 1},
                                       {RoleKey::kJob, 1}});
        // The second argument is the id that the formation sites and the sheet use: 77 stands on
        // site 11 and 78 on site 21.
        sheettest::ownPet(10001, 77);
        sheettest::ownPet(10002, 78);
        // The role on site 12, heroes on 11 and 21; site 13 was emptied.
        FormationManager* pFormations = Singleton<FormationManager>::instance();
        DataEntry* pSites = pFormations->getFormationDetailById(pFormations->getUserFormationId())->getFormationDetail();
        // Each site takes two keys, the unit's id under the site number and its kind under
        // "targetType" plus that number. The role has kind 0 and the pets kind 2, while an emptied
        // site keeps its keys with id 0 and kind -1, so a reader must skip it rather than expect
        // the key to be absent.
        for (const auto& site : std::vector<std::pair<const char*, const char*>>{
                 {"11", "77"}, {"targetType11", "2"}, {"12", "5001"}, {"targetType12", "0"},
                 {"13", "0"}, {"targetType13", "-1"}, {"21", "78"}, {"targetType21", "2"}})
            pSites->addKeyValue(site.first, site.second);
        m_pMain = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
    }
    ~BackpackBoardTest() override
    {
        // Boards are closed and given four frames to finish before the pool is drained. This has
        // to happen in the destructor body, while m_harness still exists to run those frames.
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.step(4);
        m_harness.drainPool();
    }

    // Returns the singleton board, which the caller must not delete. The six frames let the
    // opening finish, so entries, cells and the sheet can be read straight afterwards.
    BackPackPanel* open()
    {
        BackPackPanel* pBoard = Singleton<BackPackPanel>::instanceInit();
        pBoard->pushUIBoard(true, nullptr, true, true);
        m_harness.step(6);
        EXPECT_TRUE(pBoard->isOpened());
        return pBoard;
    }
    // Replaces the contents of the main backpack. An update alone adds to what is already held, so
    // the old goods are removed first.
    void hold(std::vector<ItemProtocol::EquipVO> equips, std::vector<ItemProtocol::ItemVO> items = {})
    {
        m_pMain->removeAllGoods();
        m_pMain->updateBackpack(backpackOf(std::move(equips), std::move(items)));
    }
    // Lists the entries' indexes in display order. Goods carry their grid index, while the fillers
    // at the end carry -1 or -2.
    static std::vector<int> gridsOf(BackPackPanel* pBoard)
    {
        std::vector<int> indexes;
        for (const GoodsGridData& entry : pBoard->getDataSource().getEntries()) indexes.push_back(entry.nIndex);
        return indexes;
    }
    // Gives 0 for a filler, which has no grid to read goods from.
    static std::vector<long long> baseIdsOf(BackPackPanel* pBoard)
    {
        std::vector<long long> ids;
        for (const GoodsGridData& entry : pBoard->getDataSource().getEntries())
            ids.push_back(entry.pGrid ? entry.pGrid->getGoods()->getGoodsVo()->getBaseId() : 0);
        return ids;
    }
    static std::string text(const char* pszKey) { return Singleton<LocalString>::instance()->getStringByKey(pszKey); }
    // Takes a position in the entry list, not a grid index. Positions past the last entry are
    // accepted too and give an empty cell.
    GoodsCell* cellOf(BackPackPanel* pBoard, int nEntry)
    {
        return static_cast<GoodsCell*>(
            pBoard->getDataSource().cellForIndex(pBoard->getCellView(), nEntry));
    }

    // Declared before the harness, so the sink is built first and destroyed last, and it outlives
    // whatever the harness tears down.
    testsupport::RecordingRequestSink m_sink;
    cocos2d::testing::Harness m_harness;
    GridBackpack* m_pMain = nullptr;
};

TEST_F(BackpackBoardTest, OpensOnEveryGoodsWithTheSheetOnTheKingAndTheFormationBehindHim)
{
    hold({equipRecord(0, 30001, 11)}, {itemRecord(0, 21001, 12, 3)});
    BackPackPanel* pBoard = open();
    EXPECT_FALSE(m_harness.captureLog().contains("is not exist")) << m_harness.captureLog().joined();
    EXPECT_FALSE(m_harness.captureLog().contains("do not exist"));
    RoleAttributePanel* pSheet = pBoard->getAttributePanel();
    ASSERT_NE(pSheet, nullptr);
    // The role leads although site 11 comes before his site 12. The pets follow in site order, and
    // the emptied site 13 adds nothing.
    EXPECT_EQ(pSheet->getIdVec(), (std::vector<long long>{kPlayerId, 77, 78}));
    EXPECT_EQ(pSheet->getShownId(), kPlayerId);
    EXPECT_TRUE(pSheet->getIsKing());
    EXPECT_EQ(pSheet->getCurrentIndex(), 0);
    EXPECT_EQ(pBoard->getTabBar()->getCurrentSelectedIndex(), 3);
    EXPECT_EQ(pBoard->getDataSource().getGoodsCatagory(), kCatagoryAll);
    // Two goods plus the fillers -1 and -2 make one full row of four.
    EXPECT_EQ(gridsOf(pBoard).size(), 4u);
    EXPECT_EQ(std::string(pBoard->getEmptyLabel()->getStringValue()), "");
    EXPECT_FALSE(widgetNamed(pBoard, "space_panel")->isVisible());
    EXPECT_STREQ(pBoard->getModeuleName(), "backpack");
}

TEST_F(BackpackBoardTest, TheEquipTabEndsInFillersThatCompleteTheRow)
{
    BackPackPanel* pBoard = open();
    struct Case
    {
        int nGoods;
        std::vector<int> tail;
    };
    // The tail has exactly one -1, then as many -2 as bring the total to a multiple of four. Three
    // goods need only the -1, but four goods already fill a row, so the -1 starts a second one and
    // three -2 complete it: 4 + 4 = 8.
    const Case cases[] = {{0, {-1, -2, -2, -2}}, {3, {-1}}, {4, {-1, -2, -2, -2}}, {5, {-1, -2, -2}}};
    for (const Case& c : cases) {
        std::vector<ItemProtocol::ItemVO> items;
        // Base ids repeat after four items, but the goods ids 100 + i stay distinct, so five
        // records give five entries.
        for (int i = 0; i < c.nGoods; ++i) items.push_back(itemRecord(0, 21001 + i % 4, 100 + i, 1));
        hold({}, items);
        std::vector<int> indexes = gridsOf(pBoard);
        // Must stop the test on a mismatch, because the next line steps nGoods places into the
        // vector and would run past the end of a shorter one.
        ASSERT_EQ(indexes.size(), c.nGoods + c.tail.size()) << c.nGoods;
        EXPECT_EQ(std::vector<int>(indexes.begin() + c.nGoods, indexes.end()), c.tail) << c.nGoods;
        EXPECT_EQ(pBoard->getDataSource().getUsedCount(), c.nGoods);
    }
    // The other tabs end where their goods end.
    pBoard->updatePage(kCatagoryItem);
    // The last case left five items held, and this tab adds no filler to them.
    EXPECT_EQ(gridsOf(pBoard).size(), 5u);
    // The table counts rows, not goods: five entries at four to a row take two.
    EXPECT_EQ(pBoard->getDataSource().numberOfCellsInTableView(nullptr), 2u);
    EXPECT_EQ(cellOf(pBoard, 6)->getCellIndex(), -3) << "a cell past the entries is empty";
}

TEST_F(BackpackBoardTest, GoodsComeByOrderThenLowerStarFirst)
{
    ItemProtocol::EquipVO starred = equipRecord(0, 30001, 21);
    starred.starLevel = 2;
    ItemProtocol::EquipVO plain = equipRecord(0, 30001, 22);
    // The starred piece is put in first, so listing by arrival would show 21 before 22. Only the
    // star comparison turns them round.
    hold({starred, plain, equipRecord(0, 30002, 23)},
         {itemRecord(0, 21001, 24, 1), itemRecord(0, 1001, 25, 1), itemRecord(0, 21002, 26, 1)});
    BackPackPanel* pBoard = open();
    // Orders: 1001 is 20, 21002 11, 21001 10, 30002 2, 30001 1.
    std::vector<long long> ids = baseIdsOf(pBoard);
    // Six goods are followed by two fillers that would read as 0; cutting them off leaves only the
    // goods to compare.
    ids.resize(6);
    EXPECT_EQ(ids, (std::vector<long long>{1001, 21002, 21001, 30002, 30001, 30001}));
    const std::vector<GoodsGridData>& entries = pBoard->getDataSource().getEntries();
    EXPECT_EQ(entries[4].pGrid->getGoods()->getId(), 22) << "the lower star first";
    EXPECT_EQ(entries[5].pGrid->getGoods()->getId(), 21);

    pBoard->updatePage(kCatagoryEquip);
    EXPECT_EQ(baseIdsOf(pBoard), (std::vector<long long>{30002, 30001, 30001}));
    pBoard->updatePage(kCatagoryItem);
    EXPECT_EQ(baseIdsOf(pBoard), (std::vector<long long>{1001, 21002, 21001}));
    // Checked in both directions, because a comparison that answered true both ways would break
    // the strict ordering a sort relies on.
    EXPECT_FALSE(BackPackPanel::sortGoods(9999, 0)) << "a grid outside the package goes last";
    EXPECT_TRUE(BackPackPanel::sortGoods(0, 9999));
}

TEST_F(BackpackBoardTest, AnEmptyBackpackSaysSoOnEachTab)
{
    BackPackPanel* pBoard = open();
    struct Case
    {
        GoodsCatagory eCatagory;
        const char* pszKey;
        const char* pszOneKeyBox;
    };
    // The tab for all goods shares its text with the item tab but its one-key box with the
    // equipment tab. Fillers do not count as goods: that tab still has four entries when nothing
    // is held, and the text shows all the same.
    const Case cases[] = {{kCatagoryEquip, "9_noEquip", "box_onekey_equip"},
                          {kCatagoryItem, "9_noItem", "box_onekey_equip_none"},
                          {kCatagoryAll, "9_noItem", "box_onekey_equip"}};
    for (const Case& c : cases) {
        pBoard->updatePage(c.eCatagory);
        EXPECT_EQ(std::string(pBoard->getEmptyLabel()->getStringValue()), text(c.pszKey)) << c.eCatagory;
        cocos2d::ui::Widget* pRoot = pBoard->getWidgetLayer()->getRootUIWidget();
        EXPECT_TRUE(UIHelperX::seekWidgetByName(pRoot, c.pszOneKeyBox)->isVisible()) << c.eCatagory;
    }
    hold({}, {itemRecord(0, 21001, 31, 1)});
    pBoard->updatePage(kCatagoryItem);
    EXPECT_EQ(std::string(pBoard->getEmptyLabel()->getStringValue()), "");
}

TEST_F(BackpackBoardTest, ATapOpensTheCardAndMovesTheHighlight)
{
    hold({equipRecord(0, 30001, 41)}, {itemRecord(0, 21001, 42, 1)});
    BackPackPanel* pBoard = open();
    std::vector<GoodsGridData>& entries = pBoard->getDataSource().getEntries();
    ASSERT_EQ(entries.size(), 4u);
    // Entry 0 is the item (order 10), entry 1 the sword, entries 2 and 3 fillers.
    pBoard->itemCellTouched(pBoard->getCellView(), cellOf(pBoard, 0));
    ASSERT_EQ(testsupport::boardsOf<GoodsInfoBoard>(), 1);
    EXPECT_EQ(Singleton<GoodsInfoBoard>::instance()->getPage(), 0);
    EXPECT_TRUE(entries[0].pGrid->getIsSelected());
    // The selection is kept as the entry's grid index, not its position in the list, so the two
    // can differ once the goods are sorted.
    EXPECT_EQ(pBoard->getSelectedIndex(), entries[0].nIndex);

    pBoard->itemCellTouched(pBoard->getCellView(), cellOf(pBoard, 1));
    EXPECT_EQ(Singleton<GoodsInfoBoard>::instance()->getPage(), 1);
    EXPECT_FALSE(entries[0].pGrid->getIsSelected());
    EXPECT_TRUE(entries[1].pGrid->getIsSelected());
    EXPECT_EQ(pBoard->getSelectedIndex(), entries[1].nIndex);

    // Positions 2 and 3 are fillers and 7 lies past the four entries. Tapping them neither moves
    // nor clears the selection.
    for (int nEntry : {2, 3, 7}) {
        pBoard->itemCellTouched(pBoard->getCellView(), cellOf(pBoard, nEntry));
        EXPECT_EQ(pBoard->getSelectedIndex(), entries[1].nIndex) << nEntry;
    }

    // A change of the main or the shop backpack lists again, nothing selected.
    m_pMain->updateBackpack(backpackOf({}, {itemRecord(0, 21002, 43, 1)}));
    EXPECT_EQ(pBoard->getSelectedIndex(), -1);
    // Goods 41 and 42 are still held and 43 joins them, so three goods and a single -1 fill the
    // row.
    EXPECT_EQ(pBoard->getDataSource().getEntries().size(), 4u);
    for (const GoodsGridData& entry : pBoard->getDataSource().getEntries()) {
        if (entry.pGrid) {
            EXPECT_FALSE(entry.pGrid->getIsSelected());
        }
    }
    // Selects again, so that the shop update below has something to clear.
    pBoard->itemCellTouched(pBoard->getCellView(), cellOf(pBoard, 0));
    EXPECT_NE(pBoard->getSelectedIndex(), -1);
    Singleton<BackpackManager>::instance()->getPackage(kPackageShop)->updateBackpack(
        backpackOf({}, {itemRecord(2, 21001, 44, 1)}));
    EXPECT_EQ(pBoard->getSelectedIndex(), -1);
}

TEST_F(BackpackBoardTest, TheSheetsRequestForUsableEquipmentShowsTheEquipmentTab)
{
    BackPackPanel* pBoard = open();
    pBoard->showUsefullEquip();
    EXPECT_EQ(pBoard->getTabBar()->getCurrentSelectedIndex(), 1);
    EXPECT_EQ(pBoard->getDataSource().getGoodsCatagory(), kCatagoryEquip);
}

TEST_F(BackpackBoardTest, ARaisedVipLevelShowsItsBoardOnce)
{
    BackPackPanel* pBoard = open();
    EXPECT_EQ(testsupport::boardsOf<VIPUpgradeLevel>(), 0);
    // The board appears when the attribute differs from the level LoginManager holds. The first
    // update stores 3 there, so the second finds no rise and the count stays at one.
    testsupport::setOwnAttributes({{RoleKey::kVipLevel, 3}});
    pBoard->updateAttribuite();
    EXPECT_EQ(testsupport::boardsOf<VIPUpgradeLevel>(), 1);
    EXPECT_EQ(Singleton<LoginManager>::instance()->getLoginVIPLevel(), 3);
    m_harness.step(4);
    pBoard->updateAttribuite();
    EXPECT_EQ(testsupport::boardsOf<VIPUpgradeLevel>(), 1);
}

TEST_F(BackpackBoardTest, OneKeyButtonsActForTheShownUnit)
{
    hold({equipRecord(0, 30001, 51)});
    BackPackPanel* pBoard = open();
    // Drops anything sent while the board was opening, so the comparison sees only the click.
    m_sink.clear();
    pBoard->onOneKeyLoadClick(nullptr);
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"4.66"}));
    EXPECT_EQ(testsupport::toHex(m_sink.last().body()), "00") << "the role goes as 0";

    m_harness.advance(0.85);
    // Moves the sheet from the role to the next id in its list, hero 77, which is 4D in the body.
    pBoard->getAttributePanel()->changePlayer(true);
    ASSERT_EQ(pBoard->getAttributePanel()->getShownId(), 77);
    m_sink.clear();
    pBoard->onOneKeyLoadClick(nullptr);
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"4.66"}));
    EXPECT_EQ(testsupport::toHex(m_sink.last().body()), "4D") << "hero 77";

    // Nothing worn: taking all off is refused with a tip before anything is sent.
    m_sink.clear();
    // Piece 51 lies in the main backpack and hero 77 wears nothing, so there is nothing to take
    // off.
    pBoard->onOneKeyUnloadClick(nullptr);
    EXPECT_TRUE(m_sink.requests().empty());
}

}  // namespace
