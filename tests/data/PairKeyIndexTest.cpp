// The second index of owner-and-step tables: look-ups by pair, the first row keeping a repeated key, and
// the walks along the keys' text order that the growth screens take to a row's next step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameData/PairKeyIndex.h"
#include "testing/Harness.h"

namespace {

struct Row
{
    int nOwner;
    int nStep;
    int nId;
};

// The id of the row found, 0 for none.
int idOf(const Row* pRow)
{
    return pRow ? pRow->nId : 0;
}

struct Walk
{
    const char* pszWhat;
    int nOwner;
    int nStep;
    // The ids that find, findNextOfOwner and findNextInKeyOrder give.
    int nFound;
    int nNextOfOwner;
    int nNextInKeyOrder;
};

TEST(PairKeyIndexTest, PairsAreFoundAndWalkedInTheOrderOfTheirKeyTexts)
{
    // Keys 10001, 10002, 10019, 20001, 5 and -5: in text order -5, 10001, 10002, 10019, 20001, 5.
    std::vector<Row> rows = {{1, 19, 3}, {2, 1, 4}, {0, 5, 5}, {1, 1, 1}, {0, -5, 6}, {1, 2, 2}};
    PairKeyIndex<Row> index;
    for (Row& row : rows) ASSERT_TRUE(index.insert("Steps", row.nOwner, row.nStep, row.nId, &row));
    const Walk walks[] = {
        {"an owner's steps follow each other", 1, 1, 1, 2, 2},
        {"a gap in the steps is skipped", 1, 2, 2, 3, 3},
        {"an owner's last step has no next of its own; the next key is another owner's", 1, 19, 3, 0, 4},
        {"after 20001 the text order goes on to a shorter key", 2, 1, 4, 0, 5},
        {"the last key in text order", 0, 5, 5, 0, 0},
        {"a negative key comes first, and alone of its length", 0, -5, 6, 0, 1},
        {"a pair without a row", 3, 1, 0, 0, 0},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.pszWhat);
        EXPECT_EQ(idOf(index.find(walk.nOwner, walk.nStep)), walk.nFound);
        EXPECT_EQ(idOf(index.findNextOfOwner(walk.nOwner, walk.nStep)), walk.nNextOfOwner);
        EXPECT_EQ(idOf(index.findNextInKeyOrder(walk.nOwner, walk.nStep)), walk.nNextInKeyOrder);
    }
    EXPECT_EQ(index.size(), rows.size());

    // A row added after a walk takes its place in the next one.
    Row added{1, 3, 7};
    ASSERT_TRUE(index.insert("Steps", 1, 3, 7, &added));
    EXPECT_EQ(idOf(index.findNextOfOwner(1, 2)), 7);
    EXPECT_EQ(idOf(index.findNextOfOwner(1, 3)), 3);
}

TEST(PairKeyIndexTest, KeysOfOtherStepsPerOwnerSortAsText)
{
    // With 1000 steps an owner, king 10 at steps 19 and 20 is 10019 and 10020, king 1 at step 2 is 1002:
    // in text order 10019, 1002, 10020.
    std::vector<Row> rows = {{1, 2, 1}, {10, 19, 2}, {10, 20, 3}};
    PairKeyIndex<Row> index(1000);
    for (Row& row : rows) ASSERT_TRUE(index.insert("Steps", row.nOwner, row.nStep, row.nId, &row));
    // Asked twice: the second walk reads the order the first one made.
    for (int nWalk = 0; nWalk < 2; ++nWalk) {
        EXPECT_EQ(idOf(index.findNextInKeyOrder(10, 19)), 1);
        EXPECT_EQ(idOf(index.findNextInKeyOrder(1, 2)), 3);
        EXPECT_EQ(idOf(index.findNextInKeyOrder(10, 20)), 0);
        EXPECT_EQ(idOf(index.findNextOfOwner(10, 19)), 3);
    }
    EXPECT_EQ(pairKeyText(10, 19, 1000), "10019");
}

TEST(PairKeyIndexTest, TheFirstRowKeepsARepeatedKeyAndTheLaterOneIsLogged)
{
    cocos2d::testing::Harness harness;
    std::vector<Row> rows = {{1, 1, 11}, {0, 10001, 12}, {1, 1, 13}};
    PairKeyIndex<Row> index;
    EXPECT_TRUE(index.insert("Stars", 1, 1, 11, &rows[0]));
    // Another pair that comes to the same key.
    EXPECT_FALSE(index.insert("Stars", 0, 10001, 12, &rows[1]));
    EXPECT_FALSE(index.insert("Stars", 1, 1, 13, &rows[2]));
    EXPECT_EQ(idOf(index.find(1, 1)), 11);
    EXPECT_EQ(idOf(index.find(0, 10001)), 11);
    EXPECT_EQ(index.size(), 1u);
    EXPECT_TRUE(harness.captureLog().contains(
        "Table Stars: row id = 12 has the key 10001 of row id = 11; the first row keeps it"));
    EXPECT_TRUE(harness.captureLog().contains(
        "Table Stars: row id = 13 has the key 10001 of row id = 11; the first row keeps it"));
}

// Many rows, so that the table of keys grows several times, each still found.
TEST(PairKeyIndexTest, EveryRowOfALargeTableIsFound)
{
    std::vector<Row> rows;
    for (int nOwner = 1; nOwner <= 300; ++nOwner)
        for (int nStep = 0; nStep < 30; ++nStep) rows.push_back({nOwner, nStep * 7, nOwner * 100 + nStep});
    PairKeyIndex<Row> index;
    for (Row& row : rows) ASSERT_TRUE(index.insert("Large", row.nOwner, row.nStep, row.nId, &row));
    for (const Row& row : rows) ASSERT_EQ(idOf(index.find(row.nOwner, row.nStep)), row.nId);
    EXPECT_EQ(index.find(1, 1), nullptr);
    EXPECT_EQ(idOf(index.findNextOfOwner(300, 7 * 28)), 300 * 100 + 29);
    EXPECT_EQ(index.findNextOfOwner(300, 7 * 29), nullptr);
}

}  // namespace
