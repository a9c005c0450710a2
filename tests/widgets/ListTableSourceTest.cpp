// The row source of a list of items and the helper that puts a table into a layout box.

#include "GameUI/Component/BoxTable.h"
#include "GameUI/Component/ListTableSource.h"
#include "UIWidget.h"
#include "cocos2d.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

class NamedCell : public CCTableViewCell
{
public:
    CREATE_FUNC(NamedCell);

    std::string m_strName;
    unsigned int m_uRow = 0;
    int m_nFills = 0;
};

// Told nothing: the table only needs some delegate.
struct QuietDelegate : public CCTableViewDelegateEx
{
};

class ListTableSourceTest : public ::testing::Test
{
protected:
    // Binds the source to a fixed row size of 120 by 40 and to a fill function, then hands its
    // address to the table. The fill function copies the item and the row number into the cell, so
    // a test can read back which row the cell was last filled for.
    ListTableSourceTest()
    {
        m_source.setup(CCSize(120, 40), [](NamedCell* pCell, const std::string& strName, unsigned int uRow) {
            pCell->m_strName = strName;
            pCell->m_uRow = uRow;
            // Counting the fills tells a reused cell (2 or more) from a freshly made one (1).
            ++pCell->m_nFills;
        });
        m_pTable = CCTableViewEx::create(&m_source, CCSize(120, 200));
    }

    NamedCell* row(unsigned int uRow)
    {
        // Asks the source directly, without the table's own layout. The cast gives null when the
        // row holds some other kind of cell.
        return dynamic_cast<NamedCell*>(m_source.tableCellAtIndex(m_pTable, uRow));
    }

    cocos2d::testing::Harness m_harness;
    ListTableSource<NamedCell, std::string> m_source;
    CCTableViewEx* m_pTable = nullptr;
};

TEST_F(ListTableSourceTest, RowsFollowTheItemsAndEachCellShowsItsOwn)
{
    // With no items yet there are no rows. The count follows the list as soon as it is assigned,
    // with no further call to the source.
    EXPECT_EQ(m_source.numberOfCellsInTableView(m_pTable), 0u);
    m_source.getItems() = {"ash", "birch", "cedar"};
    EXPECT_EQ(m_source.numberOfCellsInTableView(m_pTable), 3u);
    EXPECT_EQ(m_source.cellSizeForTable(m_pTable), CCSize(120, 40));
    EXPECT_EQ(m_source.tableCellSizeForIndex(m_pTable, 2), CCSize(120, 40));

    for (unsigned int i = 0; i < 3; ++i) {
        NamedCell* pCell = row(i);
        ASSERT_NE(pCell, nullptr);
        EXPECT_EQ(pCell->m_strName, m_source.getItems()[i]);
        EXPECT_EQ(pCell->m_uRow, i);
    }
}

TEST_F(ListTableSourceTest, AFreeCellIsFilledAgainForItsNewRow)
{
    m_source.getItems() = {"ash", "birch"};
    NamedCell* pFirst = row(0);
    ASSERT_NE(pFirst, nullptr);
    // This extra reference keeps the cell alive while it lies among the table's free cells, so the
    // pointer comparison below is sound. The release at the end of the test balances it.
    pFirst->retain();
    m_pTable->recyclCell(pFirst);

    NamedCell* pSecond = row(1);
    EXPECT_EQ(pSecond, pFirst) << "the freed cell is taken back";
    EXPECT_EQ(pSecond->m_strName, "birch");
    // The same object was filled once for "ash" and once for "birch". A count of 1 would mean that
    // a new cell had been made.
    EXPECT_EQ(pSecond->m_nFills, 2);
    pFirst->release();
}

TEST_F(ListTableSourceTest, ACellThatCannotBeMadeLeavesAnEmptyRow)
{
    int nMade = 0;
    // A second setup replaces the fixture's functions. The optional third argument makes the
    // cells, and here it yields null, so the fill function must not be reached.
    m_source.setup(
        CCSize(120, 40), [](NamedCell*, const std::string&, unsigned int) { FAIL() << "nothing to fill"; },
        [&nMade]() -> NamedCell* {
            ++nMade;
            return nullptr;
        });
    m_source.getItems() = {"ash"};

    CCTableViewCell* pRow = m_source.tableCellAtIndex(m_pTable, 0);
    ASSERT_NE(pRow, nullptr);
    // The row still gets a cell that is not null, but not a NamedCell. The maker was asked once,
    // and the row count stays at 1 because it comes from the items.
    EXPECT_EQ(dynamic_cast<NamedCell*>(pRow), nullptr);
    EXPECT_EQ(nMade, 1);
    EXPECT_EQ(m_source.numberOfCellsInTableView(m_pTable), 1u);
}

TEST_F(ListTableSourceTest, ABoxTableFillsTheBoxTopDownAndTellsItsDelegate)
{
    ui::Widget* pBox = ui::Widget::create();
    pBox->setSize(CCSize(300, 180));
    QuietDelegate delegate;
    m_source.getItems() = {"ash", "birch", "cedar"};

    CCTableViewEx* pTable = addBoxTable(pBox, &m_source, &delegate);
    ASSERT_NE(pTable, nullptr);
    EXPECT_EQ(pTable->getViewSize(), CCSize(300, 180));
    EXPECT_EQ(pTable->getAnchorPoint(), CCPointZero);
    EXPECT_EQ(pTable->getDelegate(), &delegate);
    EXPECT_EQ(pTable->getDataSource(), &m_source);
    EXPECT_EQ(pTable->getVerticalFillOrder(), kCCTableViewFillTopDown);
    // The table is a plain node and not a widget, so it is found among the box's nodes and not
    // among its child widgets.
    ASSERT_NE(pBox->getNodes(), nullptr);
    EXPECT_TRUE(pBox->getNodes()->containsObject(pTable));
    EXPECT_EQ(pTable->cellAtIndex(0), nullptr) << "nothing shows before the first reload";
}

}  // namespace
