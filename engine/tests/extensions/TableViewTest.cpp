#include "cocos-ext.h"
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

// 20 rows of 40 points; counts the cells it had to make because none was free.
class RowSource : public CCTableViewDataSource, public CCTableViewDelegate
{
public:
    CCSize cellSizeForTable(CCTableView*) override { return CCSizeMake(200, 40); }
    unsigned int numberOfCellsInTableView(CCTableView*) override { return m_uCount; }
    CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override
    {
        CCTableViewCell* pCell = table->dequeueCell();
        if (!pCell) {
            pCell = CCTableViewCell::create();
            if (m_bSizedCells) pCell->setContentSize(CCSizeMake(200, 40));
            ++m_nCreated;
        } else {
            ++m_nReused;
        }
        m_asked.push_back(idx);
        return pCell;
    }
    void tableCellTouched(CCTableView*, CCTableViewCell* cell) override
    {
        m_touched.push_back(cell->getIdx());
        m_calls.push_back("touched " + std::to_string(cell->getIdx()));
    }
    void tableCellHighlight(CCTableView*, CCTableViewCell* cell) override
    {
        m_calls.push_back("highlight " + std::to_string(cell->getIdx()));
    }
    void tableCellUnhighlight(CCTableView*, CCTableViewCell* cell) override
    {
        m_calls.push_back("unhighlight " + std::to_string(cell->getIdx()));
    }
    void scrollViewDidScroll(CCScrollView*) override { ++m_nScrolled; }

    unsigned int m_uCount = 20;
    bool m_bSizedCells = true;
    int m_nCreated = 0;
    int m_nReused = 0;
    int m_nScrolled = 0;
    std::vector<unsigned int> m_asked;
    std::vector<unsigned int> m_touched;
    std::vector<std::string> m_calls;
};

class TableViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pScene = CCScene::create();
        m_pTable = CCTableView::create(&m_source, CCSizeMake(200, 200));
        m_pTable->setDelegate(&m_source);
        m_pTable->setVerticalFillOrder(kCCTableViewFillTopDown);
        m_pTable->setPosition(ccp(100, 100));
        m_pScene->addChild(m_pTable);
        m_pScene->addTouchableNode(m_pTable);
        m_pTable->reloadData();
        m_harness.runScene(m_pScene);
    }

    std::set<unsigned int> shownIndices()
    {
        std::set<unsigned int> shown;
        CCObject* pObject = NULL;
        CCARRAY_FOREACH(m_pTable->getContainer()->getChildren(), pObject)
        {
            shown.insert(static_cast<CCTableViewCell*>(pObject)->getIdx());
        }
        return shown;
    }

    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TouchDriver m_touches;
    RowSource m_source;
    CCScene* m_pScene = nullptr;
    CCTableView* m_pTable = nullptr;
};

TEST_F(TableViewTest, ReloadMakesOnlyTheCellsInSightWithTheFirstAtTheTop)
{
    EXPECT_EQ(shownIndices(), (std::set<unsigned int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(m_source.m_nCreated, 5);
    EXPECT_EQ(m_pTable->getContentSize().height, 800);
    EXPECT_EQ(m_pTable->getContentOffset().y, -600);
    // Top-down: row 0 sits at the top of the container.
    EXPECT_EQ(m_pTable->cellAtIndex(0)->getPositionY(), 760);
    EXPECT_EQ(m_pTable->cellAtIndex(5), nullptr);
}

TEST_F(TableViewTest, ScrollingReusesTheCellsThatLeftSight)
{
    std::set<CCTableViewCell*> firstCells;
    for (unsigned int i = 0; i < 5; ++i) firstCells.insert(m_pTable->cellAtIndex(i));
    m_source.m_nReused = 0;

    m_pTable->setContentOffset(m_pTable->getContentOffset() + ccp(0, 400));

    EXPECT_EQ(shownIndices(), (std::set<unsigned int>{10, 11, 12, 13, 14}));
    EXPECT_EQ(m_source.m_nCreated, 5);
    EXPECT_EQ(m_source.m_nReused, 5);
    for (unsigned int i = 10; i < 15; ++i) {
        EXPECT_EQ(firstCells.count(m_pTable->cellAtIndex(i)), 1u) << "row " << i;
        EXPECT_EQ(m_pTable->cellAtIndex(i)->getPositionY(), 800 - 40 * (i + 1.0f));
    }
    EXPECT_EQ(m_pTable->dequeueCell(), nullptr);
}

TEST_F(TableViewTest, LaterReloadKeepsTheReadersPlace)
{
    m_pTable->setContentOffset(ccp(0, -400));
    m_pTable->reloadData();
    EXPECT_EQ(m_pTable->getContentOffset().y, -400);
    EXPECT_EQ(shownIndices(), (std::set<unsigned int>{5, 6, 7, 8, 9}));

    // Fewer rows than the place needs: back into bounds.
    m_source.m_uCount = 8;
    m_pTable->reloadData();
    EXPECT_EQ(m_pTable->getContentOffset().y, 0);
    EXPECT_EQ(shownIndices(), (std::set<unsigned int>{3, 4, 5, 6, 7}));
}

TEST_F(TableViewTest, ReloadWithFewerRowsQueuesTheRest)
{
    m_source.m_uCount = 2;
    m_pTable->reloadData();
    EXPECT_EQ(shownIndices(), (std::set<unsigned int>{0, 1}));
    EXPECT_EQ(m_source.m_nCreated, 5);
    // Three of the five old cells wait for reuse.
    EXPECT_NE(m_pTable->dequeueCell(), nullptr);
    EXPECT_NE(m_pTable->dequeueCell(), nullptr);
    EXPECT_NE(m_pTable->dequeueCell(), nullptr);
    EXPECT_EQ(m_pTable->dequeueCell(), nullptr);
}

TEST_F(TableViewTest, TapReportsTheCellUnderTheFinger)
{
    // Row 2 covers 80-120 points below the view's top edge (y 300).
    m_touches.tap(ccp(150, 300 - 100));
    m_touches.tap(ccp(150, 300 - 10));
    EXPECT_EQ(m_source.m_touched, (std::vector<unsigned int>{2, 0}));
    EXPECT_EQ(m_source.m_calls, (std::vector<std::string>{"highlight 2", "unhighlight 2", "touched 2",
                                                          "highlight 0", "unhighlight 0", "touched 0"}));
}

TEST_F(TableViewTest, DragReportsNoCell)
{
    m_touches.drag(ccp(150, 200), ccp(150, 260), 6);
    EXPECT_TRUE(m_source.m_touched.empty());
    // The cell lit when the finger came down goes dark once the drag starts.
    EXPECT_EQ(m_source.m_calls, (std::vector<std::string>{"highlight 2", "unhighlight 2"}));
    // A touch outside the view is not taken at all.
    m_touches.tap(ccp(50, 200));
    EXPECT_TRUE(m_source.m_touched.empty());
}

TEST_F(TableViewTest, CellsWithoutSizeTakeTapsByWhereTheTouchBegan)
{
    // Cells that set no size once got no taps, and a slip of a few points onto the next row lost the tap.
    m_source.m_bSizedCells = false;
    m_pTable->reloadData();
    // Row 10 (container y 360-400) in the middle of the view: world y 180-220.
    m_pTable->setContentOffset(ccp(0, -280));
    struct Case
    {
        const char* name;
        CCPoint from;
        CCPoint to;
        std::vector<unsigned int> touched;
    };
    const Case cases[] = {
        {"tap on row 10", ccp(150, 200), ccp(150, 200), {10}},
        {"slip onto row 11", ccp(150, 182), ccp(150, 179), {10}},
        {"slip sideways", ccp(150, 218), ccp(153, 221), {10}},
        {"drag", ccp(150, 200), ccp(150, 160), {}},
        {"lift outside the view", ccp(150, 102), ccp(150, 98), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_source.m_touched.clear();
        m_pTable->setContentOffset(ccp(0, -280));
        m_touches.drag(c.from, c.to, 1);
        EXPECT_EQ(m_source.m_touched, c.touched);
    }
}

TEST_F(TableViewTest, DelegateHearsEveryOffsetChange)
{
    const int before = m_source.m_nScrolled;
    m_pTable->setContentOffset(ccp(0, -500));
    m_pTable->setContentOffset(ccp(0, -400));
    EXPECT_EQ(m_source.m_nScrolled, before + 2);
}

TEST_F(TableViewTest, InsertedRowShiftsTheShownCellsDown)
{
    CCTableViewCell* pOldFirst = m_pTable->cellAtIndex(0);
    m_source.m_uCount = 21;
    m_pTable->insertCellAtIndex(0);
    EXPECT_EQ(pOldFirst->getIdx(), 1u);
    EXPECT_EQ(m_pTable->cellAtIndex(1), pOldFirst);
    EXPECT_EQ(m_pTable->getContentSize().height, 840);
    EXPECT_EQ(pOldFirst->getPositionY(), 840 - 80);
}

TEST_F(TableViewTest, RemovedRowPullsTheLaterCellsUp)
{
    CCTableViewCell* pThird = m_pTable->cellAtIndex(2);
    m_source.m_uCount = 19;
    m_pTable->removeCellAtIndex(1);
    EXPECT_EQ(m_pTable->cellAtIndex(1), pThird);
    EXPECT_EQ(pThird->getPositionY(), 760 - 80);
    EXPECT_EQ(m_pTable->getContentSize().height, 760);
    EXPECT_EQ(m_pTable->dequeueCell() != nullptr, true);
}

// Changes the rows and reloads the table while it is told of a scroll, as a filter applied while the list
// moves would: fewer but taller rows.
class ShrinkingOnScrollSource : public CCTableViewDataSource, public CCTableViewDelegate
{
public:
    CCSize cellSizeForTable(CCTableView*) override { return CCSizeMake(200, m_fRowHeight); }
    unsigned int numberOfCellsInTableView(CCTableView*) override { return m_uCount; }
    CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int) override
    {
        CCTableViewCell* pCell = table->dequeueCell();
        if (!pCell) {
            pCell = CCTableViewCell::create();
            pCell->setContentSize(CCSizeMake(200, m_fRowHeight));
        }
        return pCell;
    }
    void tableCellTouched(CCTableView*, CCTableViewCell*) override {}
    void scrollViewDidScroll(CCScrollView* view) override
    {
        if (m_uShrinkTo == 0) return;
        m_uCount = m_uShrinkTo;
        m_uShrinkTo = 0;
        m_fRowHeight = 100.0f;
        static_cast<CCTableView*>(view)->reloadData();
    }

    unsigned int m_uCount = 20;
    unsigned int m_uShrinkTo = 0;
    float m_fRowHeight = 40.0f;
};

// Regression: the rows were not counted again after the delegate, told of a scroll, reloaded fewer.
TEST_F(TableViewTest, FewerRowsReloadedByTheDelegateWhileScrollingAreAllThatIsShown)
{
    ShrinkingOnScrollSource source;
    CCTableView* pTable = CCTableView::create(&source, CCSizeMake(200, 200));
    pTable->setDelegate(&source);
    pTable->setVerticalFillOrder(kCCTableViewFillTopDown);
    pTable->reloadData();
    source.m_uShrinkTo = 3;

    pTable->setContentOffset(ccp(0, -400));

    // Three rows of 100 in a view of 200, scrolled to the end: the reader stays as far from the top as the
    // rows allow, so the last two are in sight.
    EXPECT_EQ(CCSizeMake(200, 300), pTable->getContentSize());
    EXPECT_EQ(2u, pTable->getContainer()->getChildrenCount());
    EXPECT_TRUE(pTable->cellAtIndex(0) == NULL);
    EXPECT_TRUE(pTable->cellAtIndex(1) != NULL);
    EXPECT_TRUE(pTable->cellAtIndex(2) != NULL);
}

}  // namespace
