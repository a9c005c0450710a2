#include "cocos-ext.h"
#include "cocos2d.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"

#include <gtest/gtest.h>

#include <set>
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
            pCell->setContentSize(CCSizeMake(200, 40));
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
    }
    void scrollViewDidScroll(CCScrollView*) override { ++m_nScrolled; }

    unsigned int m_uCount = 20;
    int m_nCreated = 0;
    int m_nReused = 0;
    int m_nScrolled = 0;
    std::vector<unsigned int> m_asked;
    std::vector<unsigned int> m_touched;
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
}

TEST_F(TableViewTest, DragReportsNoCell)
{
    m_touches.drag(ccp(150, 200), ccp(150, 260), 6);
    EXPECT_TRUE(m_source.m_touched.empty());
    // A touch outside the view is not taken at all.
    m_touches.tap(ccp(50, 200));
    EXPECT_TRUE(m_source.m_touched.empty());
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

class ScrollCounter : public CCScrollViewDelegate
{
public:
    void scrollViewDidScroll(CCScrollView* view) override { m_offsets.push_back(view->getContentOffset()); }
    void scrollViewDidZoom(CCScrollView*) override {}
    std::vector<CCPoint> m_offsets;
};

class ScrollViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pView = CCScrollView::create(CCSizeMake(200, 200));
        m_pView->setContentSize(CCSizeMake(400, 600));
        m_pView->setDelegate(&m_counter);
    }

    cocos2d::testing::Harness m_harness;
    ScrollCounter m_counter;
    CCScrollView* m_pView = nullptr;
};

TEST_F(ScrollViewTest, NonBounceableViewClampsTheOffset)
{
    struct Case
    {
        CCPoint asked;
        CCPoint expected;
    };
    const Case cases[] = {
        {ccp(-100, -300), ccp(-100, -300)},
        {ccp(50, -1000), ccp(0, -400)},
        {ccp(-300, 10), ccp(-200, 0)},
    };
    m_pView->setBounceable(false);
    for (const Case& c : cases) {
        m_pView->setContentOffset(c.asked);
        EXPECT_TRUE(m_pView->getContentOffset().equals(c.expected))
            << c.asked.x << "," << c.asked.y << " -> " << m_pView->getContentOffset().x << ","
            << m_pView->getContentOffset().y;
    }
    EXPECT_EQ(m_counter.m_offsets.size(), 3u);
}

TEST_F(ScrollViewTest, BounceableViewTakesAnyOffsetUntilItSettles)
{
    m_pView->setContentOffset(ccp(50, -1000));
    EXPECT_TRUE(m_pView->getContentOffset().equals(ccp(50, -1000)));
    EXPECT_TRUE(m_pView->minContainerOffset().equals(ccp(-200, -400)));
    EXPECT_TRUE(m_pView->maxContainerOffset().equals(ccp(0, 0)));
}

TEST_F(ScrollViewTest, DragPastTheEdgeGlidesAndSettlesBackInBounds)
{
    CCScene* pScene = CCScene::create();
    pScene->addChild(m_pView);
    pScene->addTouchableNode(m_pView);
    m_pView->setPosition(ccp(100, 100));
    m_pView->setContentOffset(ccp(0, 0));
    m_harness.runScene(pScene);

    cocos2d::testing::TouchDriver touches;
    // Upward drag: the first 10 points only pass the threshold, then the content follows 80 points.
    touches.drag(ccp(200, 150), ccp(200, 240), 9);
    EXPECT_FLOAT_EQ(m_pView->getContentOffset().y, 80);
    EXPECT_FALSE(m_pView->isDragging());

    m_harness.step(60);
    EXPECT_TRUE(m_pView->getContentOffset().equals(ccp(0, 0)))
        << m_pView->getContentOffset().x << "," << m_pView->getContentOffset().y;
    EXPECT_TRUE(m_counter.m_offsets.back().equals(ccp(0, 0)));
}

TEST_F(ScrollViewTest, SmallMovesDoNotStartADrag)
{
    CCScene* pScene = CCScene::create();
    pScene->addChild(m_pView);
    pScene->addTouchableNode(m_pView);
    m_harness.runScene(pScene);
    m_pView->setContentOffset(ccp(0, -100));
    m_counter.m_offsets.clear();

    cocos2d::testing::TouchDriver touches;
    // 6 points at 160 dpi stay below 7/160 inch.
    touches.began(0, ccp(100, 100));
    touches.moved(0, ccp(100, 106));
    EXPECT_FALSE(m_pView->isTouchMoved());
    touches.moved(0, ccp(100, 108));
    EXPECT_TRUE(m_pView->isTouchMoved());
    touches.ended(0, ccp(100, 108));
    EXPECT_TRUE(m_pView->getContentOffset().equals(ccp(0, -100)));
}

TEST_F(ScrollViewTest, ChildrenGoIntoTheContainer)
{
    CCNode* pChild = CCNode::create();
    m_pView->addChild(pChild);
    EXPECT_EQ(pChild->getParent(), m_pView->getContainer());
    EXPECT_EQ(m_pView->getChildrenCount(), 1u);
}

// Sortable element for the array tests.
class Tagged : public CCObject, public CCSortableObject
{
public:
    explicit Tagged(unsigned int id) : m_uId(id) {}
    void setObjectID(unsigned int id) override { m_uId = id; }
    unsigned int getObjectID() override { return m_uId; }
    unsigned int m_uId;
};

TEST(ArrayForObjectSortingTest, KeepsIdOrderAndFindsByIdOrInsertionPlace)
{
    cocos2d::testing::Harness harness;
    CCArrayForObjectSorting* pArray = new CCArrayForObjectSorting();
    Tagged* p5 = static_cast<Tagged*>((new Tagged(5))->autorelease());
    Tagged* p1 = static_cast<Tagged*>((new Tagged(1))->autorelease());
    Tagged* p9 = static_cast<Tagged*>((new Tagged(9))->autorelease());
    pArray->insertSortedObject(p5);
    pArray->insertSortedObject(p9);
    pArray->insertSortedObject(p1);
    ASSERT_EQ(pArray->count(), 3u);
    EXPECT_EQ(pArray->objectAtIndex(0), p1);
    EXPECT_EQ(pArray->objectAtIndex(2), p9);

    Tagged probe7(7);
    EXPECT_EQ(pArray->indexOfSortedObject(p5), 1u);
    EXPECT_EQ(pArray->indexOfSortedObject(&probe7), 2u);
    EXPECT_EQ(pArray->objectWithObjectID(9), p9);
    EXPECT_EQ(pArray->objectWithObjectID(7), nullptr);

    pArray->setObjectID_ofSortedObject(10, p1);
    EXPECT_EQ(pArray->objectAtIndex(2), p1);
    pArray->removeSortedObject(&probe7);
    EXPECT_EQ(pArray->count(), 3u);
    pArray->removeSortedObject(p5);
    EXPECT_EQ(pArray->count(), 2u);
    EXPECT_EQ(pArray->objectWithObjectID(5), nullptr);
    pArray->release();
    harness.drainPool();
}

}  // namespace
