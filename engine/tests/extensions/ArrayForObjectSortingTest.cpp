/*
 * Checks that CCArrayForObjectSorting keeps its elements ordered by object id through inserts, id
 * changes and removals, and that lookups work by id.
 */
#include "cocos-ext.h"
#include "cocos2d.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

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

    // Serves only as a search key and is never inserted. With ids 1, 5 and 9 stored, index 2 is
    // where a 7 would go, so an index alone doesn't prove that the id is present.
    Tagged probe7(7);
    EXPECT_EQ(pArray->indexOfSortedObject(p5), 1u);
    EXPECT_EQ(pArray->indexOfSortedObject(&probe7), 2u);
    EXPECT_EQ(pArray->objectWithObjectID(9), p9);
    EXPECT_EQ(pArray->objectWithObjectID(7), nullptr);

    // Changing the id also moves the element: 1 becomes 10 and the order is now 5, 9, 10.
    pArray->setObjectID_ofSortedObject(10, p1);
    EXPECT_EQ(pArray->objectAtIndex(2), p1);
    // No stored element has id 7, so nothing is removed.
    pArray->removeSortedObject(&probe7);
    EXPECT_EQ(pArray->count(), 3u);
    pArray->removeSortedObject(p5);
    EXPECT_EQ(pArray->count(), 2u);
    EXPECT_EQ(pArray->objectWithObjectID(5), nullptr);
    pArray->release();
    // The elements were autoreleased, so the pool holds their last references and frees them here,
    // while the harness still exists.
    harness.drainPool();
}

}  // namespace
