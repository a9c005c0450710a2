// A delegate that changes the rows and reloads the table while it is told of a scroll (a filter applied
// as the list moves, showing fewer but taller rows): the scroll goes on with the rows as they are now.

#include "cocos-ext.h"
#include "cocos2d.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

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

class TableViewDelegateReloadsTest : public ::testing::Test
{
protected:
    cocos2d::testing::Harness m_harness;
    ShrinkingOnScrollSource m_source;
};

TEST_F(TableViewDelegateReloadsTest, FewerRowsReloadedWhileScrollingAreAllThatIsShown)
{
    CCTableView* pTable = CCTableView::create(&m_source, CCSizeMake(200, 200));
    pTable->setDelegate(&m_source);
    pTable->setVerticalFillOrder(kCCTableViewFillTopDown);
    pTable->reloadData();
    m_source.m_uShrinkTo = 3;

    pTable->setContentOffset(ccp(0, -400));

    // Three rows of 100 in a view of 200, scrolled to the end: the reader stays as far from the top as the rows allow: the last two are in sight.
    EXPECT_EQ(CCSizeMake(200, 300), pTable->getContentSize());
    EXPECT_EQ(2u, pTable->getContainer()->getChildrenCount());
    EXPECT_TRUE(pTable->cellAtIndex(0) == NULL);
    EXPECT_TRUE(pTable->cellAtIndex(1) != NULL);
    EXPECT_TRUE(pTable->cellAtIndex(2) != NULL);
}

}  // namespace
