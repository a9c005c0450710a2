/*
 * Tests the ordering rules of the hero list on bare keys, without any view. A row becomes a
 * HeroRowKey through rankedRowKey or unownedRowKey, and heroRowBefore compares two keys. Random
 * rosters check the laws a sort relies on, while fixed cases pin the sequence of the bands and the
 * stone percentages that feed it.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "GameModule/GameTeam/HeroListOrder.h"

namespace {

// A row as the hero list builds it from a random roster entry.
struct RandomRow
{
    // Read only when filler is false, because keyOf tests filler first; a row drawn with both
    // flags becomes a filler.
    bool owned;
    bool filler;
    int held;
    // Drawn from 0 to 10, so heroes that need no stones take part in the ordering checks too.
    int need;
    int order;
};

// The generator is passed by reference because filler and owned rows draw further numbers from it.
// Filler orders are 0, -1 or -2, so equal keys turn up often.
HeroRowKey keyOf(const RandomRow& row, std::mt19937& random)
{
    if (row.filler) return rankedRowKey(-static_cast<float>(random() % 3));
    if (row.owned) return rankedRowKey(ownedHeroSortOrder(row.held, row.need, row.order, 1 + random() % 8, random() % 6));
    return unownedRowKey(row.held, row.need, row.order);
}

// The king is in every roster, followed by 2 to 13 random rows, which makes 3 to 14 keys.
std::vector<HeroRowKey> randomRoster(std::mt19937& random)
{
    std::vector<HeroRowKey> keys{rankedRowKey(kKingSortOrder)};
    const int nRows = 2 + random() % 12;
    for (int i = 0; i < nRows; ++i) {
        // Small ranges, so that equal percents and orders meet.
        const RandomRow row{random() % 3 == 0, random() % 6 == 0, static_cast<int>(random() % 12),
                            static_cast<int>(random() % 11), static_cast<int>(random() % 5)};
        keys.push_back(keyOf(row, random));
    }
    return keys;
}

// std::sort needs a strict weak ordering: irreflexive, transitive, and incomparability transitive too. The
// list's old comparator mixed sort orders and stone shares and broke transitivity.
TEST(HeroListOrderTest, TheRowOrderIsAStrictWeakOrderingOverRandomRosters)
{
    // The fixed seed lets a failing roster come up again when the same build is rerun.
    std::mt19937 random(77);
    for (int nRoster = 0; nRoster < 300; ++nRoster) {
        const std::vector<HeroRowKey> keys = randomRoster(random);
        auto before = [](const HeroRowKey& a, const HeroRowKey& b) { return heroRowBefore(a, b); };
        // Two keys are equivalent when neither goes before the other, which is how std::sort sees
        // a tie.
        auto equivalent = [&](const HeroRowKey& a, const HeroRowKey& b) { return !before(a, b) && !before(b, a); };
        for (const HeroRowKey& a : keys) {
            ASSERT_FALSE(before(a, a));
            for (const HeroRowKey& b : keys) {
                ASSERT_FALSE(before(a, b) && before(b, a));
                // Trying each triple is affordable because rosters are small: 14 keys give 2744
                // triples.
                for (const HeroRowKey& c : keys) {
                    ASSERT_FALSE(before(a, b) && before(b, c) && !before(a, c));
                    ASSERT_FALSE(equivalent(a, b) && equivalent(b, c) && !equivalent(a, c));
                }
            }
        }
    }
}

TEST(HeroListOrderTest, BandsRunFromTheSummonableHeroesOverTheKingToTheMissingStones)
{
    const HeroRowKey summonable = unownedRowKey(10, 10, 4);
    const HeroRowKey king = rankedRowKey(kKingSortOrder);
    const HeroRowKey owned = rankedRowKey(ownedHeroSortOrder(0, 10, 1, 1, 1));
    const HeroRowKey filler = rankedRowKey(-2);
    const HeroRowKey nineTenths = unownedRowKey(9, 10, 5);
    const HeroRowKey none = unownedRowKey(0, 10, 1);
    const HeroRowKey noneLater = unownedRowKey(0, 10, 6);
    const std::vector<HeroRowKey> order{summonable, king, owned, filler, nineTenths, none, noneLater};
    // Comparing neighbours is enough, as transitivity carries the order to rows further apart.
    // Among the unowned, 9 of 10 stones beats 0 of 10, and at equal shares order 1 comes before
    // order 6.
    for (size_t i = 0; i + 1 < order.size(); ++i) EXPECT_TRUE(heroRowBefore(order[i], order[i + 1])) << "row " << i;
}

// A hero that needs no stones is complete: the old formulas divided by its need.
TEST(HeroListOrderTest, AHeroThatNeedsNoStonesIsCompleteWithoutDividing)
{
    EXPECT_EQ(soulStonePercent(0, 0), 100);
    EXPECT_EQ(soulStonePercent(3, -1), 100);
    EXPECT_TRUE(soulStonesComplete(0, 0));
    EXPECT_GE(unownedHeroSortOrder(0, 0, 3), kKingSortOrder);
    // The 100 is the percentage for a need of 0, whatever is held, and the 3 is the order passed
    // in; the sum is 110103.
    EXPECT_FLOAT_EQ(ownedHeroSortOrder(5, 0, 3, 1, 1), 100 + 3 + 100000 + 10000);
}

// 2 of 3 stones is 66.67 percent and gives 66, not 67. Surplus stones are not capped: 12 of 10
// gives 120.
TEST(HeroListOrderTest, PercentsAreTruncated)
{
    const struct
    {
        int held;
        int need;
        int percent;
    } cases[] = {{9, 10, 90}, {2, 3, 66}, {12, 10, 120}, {0, 7, 0}};
    for (const auto& c : cases) EXPECT_EQ(soulStonePercent(c.held, c.need), c.percent) << c.held << "/" << c.need;
}

}  // namespace
