/*
 * Tests a table view that keeps cells only for rows in sight, using a source of equal rows and a
 * delegate that logs what it hears. The fixture leaves the table unloaded, so most tests first
 * call reloadData, then scroll by setting the offset or touch a row, and look at which cells
 * exist. Row 0 is at the top of the content: row i spans y 450 - 50i to 500 - 50i, and an offset
 * of -300 brings the upper end into view. Cell reuse is off until a test switches it on.
 */
#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "cocos2d.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// Shared by all tests in the process, so a test compares it with a value it took itself, not with
// zero.
int g_liveCells = 0;

class CountedCell : public CCTableViewCell
{
public:
    CountedCell() { ++g_liveCells; }
    ~CountedCell() override { --g_liveCells; }
    CREATE_FUNC(CountedCell);
};

// Rows of 200 x 50; reuses free cells when asked to.
struct RowSource : public CCTableViewDataSourceEx
{
    CCSize cellSizeForTable(CCTableViewEx*) override { return CCSize(200, 50); }
    CCTableViewCell* tableCellAtIndex(CCTableViewEx* table, unsigned int) override
    {
        // With reuse off the table is never asked for a free cell, which is what tells it not to
        // keep any. With reuse on, an empty store falls through to a new cell.
        if (reuse) {
            if (CCTableViewCell* pCell = dynamic_cast<CCTableViewCell*>(table->dequeueCell())) return pCell;
        }
        return CountedCell::create();
    }
    unsigned int numberOfCellsInTableView(CCTableViewEx*) override { return count; }

    unsigned int count = 10;
    bool reuse = false;
};

struct TableRecorder : public CCTableViewDelegateEx
{
    void scrollViewDidScroll(CCScrollViewEx*) override { ++scrolls; }
    void tableCellTouched(CCTableViewEx*, CCTableViewCell* cell) override { log.push_back("touched " + idx(cell)); }
    void tableCellHighlight(CCTableViewEx*, CCTableViewCell* cell) override { log.push_back("highlight " + idx(cell)); }
    void tableCellUnhighlight(CCTableViewEx*, CCTableViewCell* cell) override
    {
        log.push_back("unhighlight " + idx(cell));
    }
    static std::string idx(CCTableViewCell* cell) { return std::to_string(cell->getIdx()); }

    int scrolls = 0;
    std::vector<std::string> log;
};

// A top-down list of 200 x 200 at (100, 100): ten rows make 500 points, offsets from -300 (first row at the
// top) to 0.
class TableViewExTest : public ::testing::Test
{
protected:
    TableViewExTest()
    {
        CCScene* pScene = CCScene::create();
        TouchRouteNode* pRoute = TouchRouteNode::create();
        pScene->addChild(pRoute);
        m_pTable = CCTableViewEx::create(&m_source, CCSize(200, 200));
        m_pTable->setVerticalFillOrder(kCCTableViewFillTopDown);
        m_pTable->setDelegate(&m_recorder);
        m_pTable->setPosition(CCPoint(100, 100));
        pRoute->addChild(m_pTable);
        m_harness.runScene(pScene);
    }

    // Asks the table for each row the source has at this moment; a row out of sight has no cell
    // and gives null.
    std::set<unsigned int> shown()
    {
        std::set<unsigned int> result;
        for (unsigned int i = 0; i < m_source.count; ++i) {
            if (m_pTable->cellAtIndex(i)) result.insert(i);
        }
        return result;
    }

    // Outlives the harness, as members are destroyed in reverse order.
    TableRecorder m_recorder;
    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TouchDriver m_touches;
    RowSource m_source;
    CCTableViewEx* m_pTable = nullptr;
};

TEST_F(TableViewExTest, OnlyCellsInSightExistAndAResetReloadStartsAtTheTop)
{
    EXPECT_EQ(m_pTable->getContentSize(), CCSize(200, 500));
    // The content size is known as soon as the table is created, but no cell is made before a
    // reload.
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(m_pTable->getContentOffset(), CCPoint(0, 0));

    m_pTable->reloadData(true);
    EXPECT_EQ(m_pTable->getContentOffset(), CCPoint(0, -300));
    // The view covers content y 300 to 500. Row 4 spans 250 to 300 and only touches the lower
    // edge, yet it gets a cell too.
    EXPECT_EQ(shown(), (std::set<unsigned int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(m_pTable->cellAtIndex(0)->getPosition(), CCPoint(0, 450));

    m_pTable->setContentOffset(CCPoint(0, -175));
    // Now 175 to 375 is in view: row 2 spans 350 to 400 and row 6 spans 150 to 200, so both are
    // partly visible.
    EXPECT_EQ(shown(), (std::set<unsigned int>{2, 3, 4, 5, 6}));

    // A refresh keeps the place; a reset goes back to the top.
    m_pTable->reloadData(false);
    EXPECT_EQ(m_pTable->getContentOffset(), CCPoint(0, -175));
    m_pTable->reloadData(true);
    EXPECT_EQ(m_pTable->getContentOffset(), CCPoint(0, -300));
}

TEST_F(TableViewExTest, CellsAreRecycledOnlyOnceTheSourceDequeues)
{
    m_pTable->reloadData(true);
    // Drained before counting, so that cells waiting only for the pool are not taken for live
    // ones. The same is done before each later comparison.
    m_harness.drainPool();
    const int liveBefore = g_liveCells;
    m_pTable->setContentOffset(CCPoint(0, -175));
    m_harness.drainPool();
    // Two cells left, two came: the ones that left are gone, nothing waits for reuse.
    EXPECT_EQ(m_pTable->getFreeCellCount(), 0u);
    EXPECT_EQ(g_liveCells, liveBefore);

    // Back at the top the source asks for a free cell for the first time and finds none.
    m_source.reuse = true;
    m_pTable->setContentOffset(CCPoint(0, -300));
    CCTableViewCell* pLeaving = m_pTable->cellAtIndex(0);
    // From then on the cells that leave come back as the ones that enter.
    m_pTable->setContentOffset(CCPoint(0, -175));
    // Rows 0 and 1 leave and rows 5 and 6 enter. The cell freed first is handed out first, so row
    // 5 gets the one that row 0 had.
    EXPECT_EQ(m_pTable->cellAtIndex(5), pLeaving);
    EXPECT_EQ(m_pTable->getFreeCellCount(), 0u);
    m_harness.drainPool();
    EXPECT_EQ(g_liveCells, liveBefore);
}

TEST_F(TableViewExTest, ZeroCellsShowNothingSilently)
{
    m_source.count = 0;
    m_pTable->reloadData(true);
    EXPECT_EQ(m_pTable->getContentSize(), CCSize(0, 0));
    EXPECT_TRUE(shown().empty());
    // Even a reset reload must not report a scroll when there is nothing to show.
    EXPECT_EQ(m_recorder.scrolls, 0);
}

TEST_F(TableViewExTest, AShrunkListIsPulledBackIntoBoundsOnRefresh)
{
    m_pTable->reloadData(true);
    m_pTable->setContentOffset(CCPoint(0, 0));
    // The view covers 0 to 200; row 5 starts at 200 and counts as in sight, as at the lower edge.
    EXPECT_EQ(shown(), (std::set<unsigned int>{5, 6, 7, 8, 9}));
    m_source.count = 3;
    // A refresh would keep offset 0, but 150 points of content in a view of 200 must sit at 200 -
    // 150 = 50 to start at the top.
    m_pTable->reloadData(false);
    // 150 points of rows rest at the top of the 200-point view.
    EXPECT_EQ(m_pTable->getContentOffset(), CCPoint(0, 50));
    EXPECT_EQ(shown(), (std::set<unsigned int>{0, 1, 2}));
}

TEST_F(TableViewExTest, ChangingTheFillOrderReloadsFromTheStart)
{
    m_pTable->reloadData(true);
    m_pTable->setContentOffset(CCPoint(0, -175));
    // The setter reloads by itself. Rows now count from the bottom, so row 9 takes the top place
    // at 450 that row 0 had, and the offset returns to -300.
    m_pTable->setVerticalFillOrder(kCCTableViewFillBottomUp);
    EXPECT_EQ(m_pTable->getContentOffset(), CCPoint(0, -300));
    EXPECT_EQ(m_pTable->cellAtIndex(9)->getPosition(), CCPoint(0, 450));
}

TEST_F(TableViewExTest, ATapTouchesTheCellAndADragOnlyUnhighlightsIt)
{
    m_pTable->reloadData(true);
    // The second row from the top spans y 200 to 250 in the world.
    m_touches.tap(CCPoint(150, 225));
    // The highlight is taken back before the touch is reported.
    EXPECT_EQ(m_recorder.log, (std::vector<std::string>{"highlight 1", "unhighlight 1", "touched 1"}));

    m_recorder.log.clear();
    // Steps of nearly 12 points pass the scroll threshold, so the highlight ends and no touch is
    // reported.
    m_touches.drag(CCPoint(150, 225), CCPoint(150, 260), 3);
    EXPECT_EQ(m_recorder.log, (std::vector<std::string>{"highlight 1", "unhighlight 1"}));
}

TEST_F(TableViewExTest, ReloadDuringATouchForgetsTheTouchedCell)
{
    m_pTable->reloadData(true);
    m_touches.began(0, CCPoint(150, 225));
    m_pTable->reloadData(true);
    // Reuse is off, so the reload drops the old cells and draining the pool frees them while the
    // finger is still down. The table must have let go of the touched cell by then; neither an
    // unhighlight nor a touch follows.
    m_harness.drainPool();
    m_touches.ended(0, CCPoint(150, 225));
    EXPECT_EQ(m_recorder.log, (std::vector<std::string>{"highlight 1"}));
}

}  // namespace
