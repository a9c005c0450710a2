/*
 * Drives a grid view that packs several item cells into each table row, and checks which items it
 * asks for, how it reuses them and what a touch reports. The fixture connects a data source and a
 * recording delegate, puts the grid under a touch route node in a running scene and then reloads
 * it. From there the tests scroll by setting the offset or send touches in world coordinates, and
 * read the two logs. The source's log already holds the requests of the fixture's reload when a
 * test starts.
 */
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "CoreShared/Cocos2dEx/Nodes/CCCellView.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "cocos2d.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// Items of 40 x 40, four to a row of 50 points; slots past the last item get a placeholder.
struct ItemSource : public CellViewDataSource
{
    ItemSource()
    {
        setCellNumOfLine(4);
        setCellSize(CCSize(200, 50));
    }
    // The table counts rows, not items: 10 items at four to a line give 3.
    unsigned int numberOfCellsInTableView(CCTableViewEx*) override { return lineCountFor(items); }
    Cell* cellForIndex(CellView* view, int index) override
    {
        // Logged before the cell is chosen, so reused and new cells both show up in the request
        // order.
        asked.push_back(index);
        Cell* pCell = dynamic_cast<Cell*>(view->dequeueCell());
        if (pCell) ++reused;
        if (!pCell) pCell = Cell::create();
        // Size and index are set on every request, because a reused cell still carries those of
        // its former slot. A slot past the end gets a cell of zero size, not null.
        pCell->setContentSize(index < items ? CCSize(40, 40) : CCSize(0, 0));
        pCell->setCellIndex(index);
        return pCell;
    }

    int items = 10;
    int reused = 0;
    std::vector<int> asked;
};

// Highlight calls are not recorded, so a touch shows up first as its unhighlight.
struct GridRecorder : public CellViewDelegate
{
    void tableCellTouched(CCTableViewEx*, CCTableViewCell* cell) override
    {
        log.push_back("row " + std::to_string(cell->getIdx()));
    }
    void tableCellUnhighlight(CCTableViewEx*, CCTableViewCell*) override { log.push_back("unhighlight"); }
    void itemCellTouched(CellView*, Cell* cell) override
    {
        log.push_back("item " + std::to_string(cell->getCellIndex()));
    }
    std::vector<std::string> log;
};

// A top-down grid of 200 x 100 at (100, 100): three rows of 50 points, offsets -50 (first row at the top)
// to 0.
class CellViewTest : public ::testing::Test
{
protected:
    CellViewTest()
    {
        CCScene* pScene = CCScene::create();
        TouchRouteNode* pRoute = TouchRouteNode::create();
        pScene->addChild(pRoute);
        m_pGrid = CellView::create(CCSize(200, 100));
        m_pGrid->setDataSource(&m_source);
        m_pGrid->setDelegate(&m_recorder);
        m_pGrid->setVerticalFillOrder(kCCTableViewFillTopDown);
        m_pGrid->setPosition(CCPoint(100, 100));
        pRoute->addChild(m_pGrid);
        m_harness.runScene(pScene);
        // The reload comes last, once source, fill order and scene are in place, and makes the
        // first cells.
        m_pGrid->reloadData(true);
    }

    // Members are destroyed in reverse order, so the delegate stays valid for as long as the
    // harness exists.
    GridRecorder m_recorder;
    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TouchDriver m_touches;
    ItemSource m_source;
    CellView* m_pGrid = nullptr;
};

// At offset -50 the view covers content y 50 to 150, which is rows 0 and 1, hence items 0 to 7.
// Row 2 spans 0 to 50 and is not asked for until the offset reaches 0.
TEST_F(CellViewTest, TenItemsFourToALineMakeThreeRowsTheLastWithPlaceholders)
{
    EXPECT_EQ(m_pGrid->getContentSize(), CCSize(200, 150));
    EXPECT_EQ(m_pGrid->getContentOffset(), CCPoint(0, -50));
    EXPECT_EQ(m_source.asked, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    m_source.asked.clear();
    m_pGrid->setContentOffset(CCPoint(0, 0));
    EXPECT_EQ(m_source.asked, (std::vector<int>{8, 9, 10, 11}));
    MultItemBox* pRow = dynamic_cast<MultItemBox*>(m_pGrid->cellAtIndex(2));
    ASSERT_NE(pRow, nullptr);
    EXPECT_EQ(pRow->getPosition(), CCPoint(0, 0));
    // Two items and two empty placeholders laid out with the default padding.
    EXPECT_EQ(pRow->getContentSize(), CCSize(95, 40));
    EXPECT_EQ(pRow->getAlignNode()->getChildrenCount(), 4u);
}

TEST_F(CellViewTest, ItemCellsNotRowsAreRecycledWhenRowsLeave)
{
    // Row 0 leaves: its four items wait until row 2 asks for cells and takes them.
    m_pGrid->setContentOffset(CCPoint(0, 0));
    // The leaving row must give up its items before the new row is built; otherwise row 2 would
    // find none free and four more would be created.
    EXPECT_EQ(m_source.reused, 4);
    EXPECT_EQ(m_pGrid->getFreeCellCount(), 0u);
    EXPECT_EQ(m_pGrid->cellAtIndex(0), nullptr);
}

// The row is reported before the item. Items are 40 points high in a slot of 50, so part of the
// slot belongs to the row alone, as do the 5-point gaps between items, such as x 140 to 145.
TEST_F(CellViewTest, ATapOnAnItemReportsRowAndItemAndOnAGapOnlyTheRow)
{
    // Row 0 spans y 150 to 200 in the world; its items x 100-140, 145-185, ...
    m_touches.tap(CCPoint(160, 170));
    EXPECT_EQ(m_recorder.log, (std::vector<std::string>{"unhighlight", "row 0", "item 1"}));

    m_recorder.log.clear();
    m_touches.tap(CCPoint(142, 170));
    EXPECT_EQ(m_recorder.log, (std::vector<std::string>{"unhighlight", "row 0"}));

    // Below the items, still within the row's slot.
    m_recorder.log.clear();
    m_touches.tap(CCPoint(110, 195));
    EXPECT_EQ(m_recorder.log, (std::vector<std::string>{"unhighlight", "row 0"}));
}

TEST_F(CellViewTest, ADragPastTheThresholdTouchesNothing)
{
    // Twenty points in three moves, starting inside row 0: the row loses its highlight and neither
    // the row nor an item is reported.
    m_touches.drag(CCPoint(110, 160), CCPoint(110, 140), 3);
    EXPECT_EQ(m_recorder.log, (std::vector<std::string>{"unhighlight"}));
}

TEST_F(CellViewTest, AReloadDuringATouchLetsTheRowGo)
{
    m_touches.began(0, CCPoint(110, 170));
    m_pGrid->reloadData(true);
    // Draining the pool lets go of autoreleased objects before the finger lifts, so the end of the
    // touch must not rely on the old row.
    m_harness.drainPool();
    m_touches.ended(0, CCPoint(110, 170));
    EXPECT_TRUE(m_recorder.log.empty());
}

}  // namespace
