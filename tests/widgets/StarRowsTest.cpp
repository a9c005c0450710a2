// Big star rows with their glitter, the dimmed and blinking variants, the pooled small rows and the
// speed badge, over the shipped sprite sheet, armatures and star table (top star 5).

#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameUI/Component/SpeedFlagComp.h"
#include "GameUI/Component/StarQualityComp.h"
#include "GameUI/Component/StarSmallListForHead.h"
#include "WidgetWorld.h"
#include "cocos-ext.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

class StarRowsTest : public ::testing::Test
{
protected:
    StarRowsTest() : m_world(m_harness) {}

    // The row joins the running scene before it has any stars. Stars added later therefore enter
    // the scene at once, and their actions and animations run as the harness advances.
    template <class Row>
    Row* addRow()
    {
        Row* pRow = Row::create();
        m_world.getScene()->addChild(pRow);
        return pRow;
    }

    // The stars are the row's children in order from the left, so the child index is the star's
    // index. The index must be below the child count, which the tests check first.
    static CCSprite* starAt(CCNode* pRow, unsigned int nIndex)
    {
        return static_cast<CCSprite*>(pRow->getChildren()->objectAtIndex(nIndex));
    }
    // Names the glitter on a star, or gives "" for a plain one. The child count is checked first
    // because a node has no child array until its first child is added.
    static std::string glitterOf(CCSprite* pStar)
    {
        CCArmature* pGlitter =
            pStar->getChildrenCount() ? dynamic_cast<CCArmature*>(pStar->getChildren()->objectAtIndex(0)) : nullptr;
        return pGlitter ? pGlitter->getName() : "";
    }

    cocos2d::testing::Harness m_harness;
    WidgetWorld m_world;
};

TEST_F(StarRowsTest, BigRowGlittersFromThreeStarsOnEveryStar)
{
    // Fewer than three stars stay plain; three, four and five each have their own glitter, and
    // seven keeps that of five. The row itself is not capped at the top star: a count of 7 draws 7
    // stars.
    const struct
    {
        int nCount;
        const char* pszGlitter;
    } rows[] = {{0, ""}, {1, ""}, {2, ""}, {3, "sanxing"}, {4, "sixing"}, {5, "wuxing"}, {7, "wuxing"}};
    // One row is refilled for all the counts, so the child count also shows that the stars of the
    // previous count are gone.
    StarQualityComp* pRow = addRow<StarQualityComp>();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nCount);
        pRow->setStarCount(row.nCount);
        ASSERT_EQ(pRow->getChildrenCount(), static_cast<unsigned int>(row.nCount));
        for (int i = 0; i < row.nCount; ++i) {
            CCSprite* pStar = starAt(pRow, i);
            EXPECT_EQ(frameNameOf(pStar), "icon_star_big.png");
            EXPECT_EQ(glitterOf(pStar), row.pszGlitter);
        }
    }
    // The glitter plays its first movement, raised 1.5 over the star's centre.
    pRow->setStarCount(3);
    CCArmature* pGlitter = static_cast<CCArmature*>(starAt(pRow, 1)->getChildren()->objectAtIndex(0));
    EXPECT_TRUE(pGlitter->getAnimation()->isPlaying());
    // A star is 30 points wide and high, so its centre is (15, 15), and raising it by 1.5 gives
    // 16.5.
    EXPECT_EQ(pGlitter->getPosition(), CCPoint(15, 16.5f));
    // Neighbours overlap by 4 points: 30 + 30 + 30 - 8 wide.
    EXPECT_FLOAT_EQ(pRow->getContentSize().width, 82);
    // One star begins 30 - 4 = 26 points after the one before it.
    EXPECT_FLOAT_EQ(starAt(pRow, 1)->getPositionX() - starAt(pRow, 0)->getPositionX(), 26);
}

TEST_F(StarRowsTest, BigRowWithoutItsGlitterLoadedStaysPlain)
{
    // Five stars ask for "wuxing", so only that data is taken away, and before the row is filled.
    // The path must be the one it was loaded under, since the manager finds the data by it.
    CCArmatureDataManager::sharedArmatureDataManager()->removeArmatureFileInfo(
        "android/animation/ui/hero_star/wuxing.ExportJson");
    StarQualityComp* pRow = addRow<StarQualityComp>();
    pRow->setStarCount(5);
    EXPECT_EQ(pRow->getChildrenCount(), 5u);
    EXPECT_EQ(glitterOf(starAt(pRow, 0)), "");
}

TEST_F(StarRowsTest, VirtualRowDimsTheStarsStillToReach)
{
    // The five children expected below rest on this top star from the shipped table.
    ASSERT_EQ(Singleton<PetEnlistManager>::instance()->getMaxStarNormal(), 5);
    VirtualStarQualityComp* pRow = addRow<VirtualStarQualityComp>();
    pRow->setStarCount(3);
    ASSERT_EQ(pRow->getChildrenCount(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // With 3 of 5 reached, stars 0 to 2 are opaque and stars 3 and 4 have opacity 100. The
        // glitter follows the 3 reached and not the 5 drawn, and the dimmed stars have none.
        EXPECT_EQ(starAt(pRow, i)->getOpacity(), i < 3 ? 255 : 100);
        EXPECT_EQ(glitterOf(starAt(pRow, i)), i < 3 ? "sanxing" : "");
    }
    // At the top or above it no star is left to dim, so the row has as many stars as the count
    // says, even 6.
    for (int nCount : {5, 6}) {
        pRow->setStarCount(nCount);
        EXPECT_EQ(pRow->getChildrenCount(), static_cast<unsigned int>(nCount));
        EXPECT_EQ(starAt(pRow, 0)->getOpacity(), 255);
    }
}

TEST_F(StarRowsTest, ExtRowBlinksItsLastStarUnlessAboveTheTop)
{
    StarQualityCompExt* pRow = addRow<StarQualityCompExt>();
    pRow->setStarCount(1);
    ASSERT_EQ(pRow->getChildrenCount(), 1u);
    EXPECT_EQ(pRow->getLastStar(), starAt(pRow, 0));
    EXPECT_EQ(pRow->getLastStar()->numberOfRunningActions(), 1u);
    // The blink fades out over 0.7 s.
    m_harness.advance(0.5);
    EXPECT_LT(pRow->getLastStar()->getOpacity(), 255);

    pRow->setStarCount(3);
    // Refilling moves the blink: the first star, which blinked while it was the last, now stands
    // still and the third blinks.
    EXPECT_EQ(starAt(pRow, 0)->numberOfRunningActions(), 0u);
    EXPECT_EQ(pRow->getLastStar(), starAt(pRow, 2));
    EXPECT_EQ(pRow->getLastStar()->numberOfRunningActions(), 1u);
    // The blinking star carries no glitter, although three stars in the plain big row would.
    EXPECT_EQ(glitterOf(pRow->getLastStar()), "");

    // A count of 8 is above the top of 5: the row is cut to 5 stars and its last one does not
    // blink.
    pRow->setStarCount(8);
    EXPECT_EQ(pRow->getChildrenCount(), 5u);
    EXPECT_EQ(pRow->getLastStar()->numberOfRunningActions(), 0u);

    pRow->setStarCount(0);
    EXPECT_EQ(pRow->getLastStar(), nullptr);
    // With no stars there is no last star to animate. The call passes by simply returning.
    pRow->playLastStarAction();
}

TEST_F(StarRowsTest, ExtRowArrivalTurnsAndShrinksTheLastStar)
{
    StarQualityCompExt* pRow = addRow<StarQualityCompExt>();
    pRow->setStarCount(4);
    CCSprite* pLast = pRow->getLastStar();
    pRow->playLastStarAction();
    // The star jumps to five times its size as soon as the action starts, before any time has
    // passed.
    EXPECT_FLOAT_EQ(pLast->getScaleX(), 5);
    m_harness.advance(0.5);
    EXPECT_FLOAT_EQ(pLast->getScaleX(), 1);
    EXPECT_FLOAT_EQ(pLast->getRotation(), 180);
    // The arrival has replaced the blink that setStarCount started, and the blink does not come
    // back when it ends.
    EXPECT_EQ(pLast->numberOfRunningActions(), 0u);

    pRow->setStarCount(2);
    pLast = pRow->getLastStar();
    ASSERT_EQ(pLast->numberOfRunningActions(), 1u);
    pRow->removeFromParent();
    // Removing the row from its parent also cleans up its children, which stops the star's blink.
    EXPECT_EQ(pLast->numberOfRunningActions(), 0u);
}

TEST_F(StarRowsTest, SmallRowParksItsCellsAndTakesThemBack)
{
    StarSmallListForHead* pFirst = addRow<StarSmallListForHead>();
    StarSmallListForHead* pSecond = addRow<StarSmallListForHead>();
    // The pool is shared by all rows and may already hold cells from earlier tests, so the counts
    // below are compared with this one and not with fixed numbers.
    const unsigned int nPoolBefore = StarSmallListForHead::getPoolCount();
    pFirst->setStarCount(5);
    const unsigned int nPoolWithFive = StarSmallListForHead::getPoolCount();
    // Five stars take up to five parked cells and make the rest. A pool of 7 drops to 2 and a pool
    // of 3 to 0; the condition keeps the unsigned subtraction from wrapping.
    EXPECT_EQ(nPoolWithFive, nPoolBefore > 5 ? nPoolBefore - 5 : 0);
    pFirst->setStarCount(2);
    EXPECT_EQ(pFirst->getStarCount(), 2u);
    // Going from 5 stars to 2 parks the 3 cells no longer needed.
    EXPECT_EQ(StarSmallListForHead::getPoolCount(), nPoolWithFive + 3);
    // The second row takes three parked cells and makes none.
    pSecond->setStarCount(3);
    EXPECT_EQ(StarSmallListForHead::getPoolCount(), nPoolWithFive);

    // Two 14-point stars overlapping by 8: the row is 20 x 14, its stars on its middle.
    EXPECT_FLOAT_EQ(pFirst->getContentSize().width, 20);
    EXPECT_FLOAT_EQ(pFirst->getContentSize().height, 14);
    EXPECT_EQ(pFirst->getStarRow()->getPosition(), CCPoint(0, 7));
    EXPECT_EQ(pFirst->getStarRow()->getAnchorPoint(), CCPointZero);

    // A row that goes returns its cells.
    const unsigned int nPoolBeforeRemoval = StarSmallListForHead::getPoolCount();
    pSecond->removeFromParent();
    // The scene's reference is gone after the removal, but the one from create still waits in the
    // autorelease pool. Draining it destroys the row, and only then are its three cells parked.
    m_harness.drainPool();
    EXPECT_EQ(StarSmallListForHead::getPoolCount(), nPoolBeforeRemoval + 3);
}

TEST_F(StarRowsTest, RefillingAListOfHeadsMakesNoCellsAfterWarmUp)
{
    std::vector<StarSmallListForHead*> rows;
    for (int i = 0; i < 12; ++i) rows.push_back(addRow<StarSmallListForHead>());
    std::set<CCObject*> seen;
    auto refill = [&](int nRound) {
        for (size_t i = 0; i < rows.size(); ++i) {
            // The 12 rows hold each count from 0 to 5 twice, 30 stars in a round, and every round
            // shifts the counts by one. After six rounds each row has had every count.
            rows[i]->setStarCount(static_cast<int>((i + nRound) % 6));
            CCObject* pCell = nullptr;
            CCARRAY_FOREACH(rows[i]->getStarRow()->getChildren(), pCell) { seen.insert(pCell); }
        }
    };
    for (int nRound = 0; nRound < 6; ++nRound) refill(nRound);
    const size_t nWarm = seen.size();
    for (int nRound = 0; nRound < 12; ++nRound) refill(nRound);
    // The set holds cell addresses, so a cell made after the warm-up would make it grow.
    EXPECT_EQ(seen.size(), nWarm);
}

TEST_F(StarRowsTest, SpeedBadgeShowsTheIndexOnItsPlate)
{
    SpeedFlagComp* pBadge = addRow<SpeedFlagComp>();
    EXPECT_EQ(pBadge->getContentSize(), CCSize(40, 22));
    EXPECT_EQ(labelText(pBadge->getNumberLabel()), "");
    pBadge->setSpeedFlagIndex(0);
    // Zero is shown as a digit; the label is blank only until an index is set.
    EXPECT_EQ(labelText(pBadge->getNumberLabel()), "0");
    pBadge->setSpeedFlagIndex(12);
    EXPECT_EQ(labelText(pBadge->getNumberLabel()), "12");
    EXPECT_EQ(pBadge->getNumberLabel()->getPosition(), CCPoint(40, 11));
    // The label hangs by its right edge at x = 40, the badge's full width, and at half its height
    // of 22. A second digit therefore grows to the left and stays on the plate.
    EXPECT_EQ(pBadge->getNumberLabel()->getAnchorPoint(), CCPoint(1, 0.5f));
    // Setting the index twice has not added a second plate.
    EXPECT_EQ(countChildrenWithFrame(pBadge, "icon_speed.png"), 1);
}

}  // namespace
