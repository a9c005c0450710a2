// The stage marker: its icon and flag by the stage's kind and entries, the stars of a passed stage, the
// drop under it, and the touch area of its icon.

#include "WorldMapWorld.h"

#include "GameData/TableNames.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameModule/GameWorldMap/View/SiteMonster.h"
#include "GameModule/GameWorldMap/View/SiteStarRewardInfo.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/Component/GoodsIcon.h"
#include "support/ScopedTableRow.h"
#include "cocos2d.h"

// Builds stage markers from position records, puts them in the running scene and reads back their
// icon, flag, star row, drop and touch box. Where progress matters, a test sets it with passUpTo
// and setStars first and builds the marker through marker() afterwards. Stars and drop are reached
// through the marker's SiteStarRewardInfo, while the flag is checked after setSitePass. The drop
// tests read goods from the stage's own record or from a temporary one.
USING_NS_CC;

namespace {

class SiteMonsterTest : public WorldMapWorld
{
protected:
    // The running scene holds the marker as its child, so the caller gets a borrowed pointer that
    // outlives this call. Markers built earlier in the same test stay in the scene beside it.
    SiteMonster* marker(int nPositionId)
    {
        SiteMonster* pMarker = SiteMonster::create(findGameRecord<PositionVo>(PositionConfig, nPositionId));
        CCDirector::sharedDirector()->getRunningScene()->addChild(pMarker);
        return pMarker;
    }
    // A missing sprite or texture gives an empty string, so a comparison fails with a message
    // instead of dereferencing null.
    static std::string textureOf(CCSprite* pSprite)
    {
        return pSprite && pSprite->getTexture() ? pSprite->getTexture()->getFilePath() : std::string();
    }
    // Finds the star picture by asking the sprite whether it displays one of two cached frames.
    // Both frames must already be in the cache, because isFrameDisplayed reads the frame it is
    // given. A node that is no sprite, or shows another picture, gives "?".
    static std::string frameOf(CCNode* pNode)
    {
        auto* pSprite = dynamic_cast<CCSprite*>(pNode);
        CCSpriteFrameCache* pCache = CCSpriteFrameCache::sharedSpriteFrameCache();
        for (const char* pszName : {"icon_star_map_normal.png", "icon_star_map_gray.png"}) {
            if (pSprite && pSprite->isFrameDisplayed(pCache->spriteFrameByName(pszName))) return pszName;
        }
        return "?";
    }
};

struct MarkerCase
{
    int nPositionId;
    // The progress set before the marker is built; with 1030 here, stage 1040 is the next one and
    // counts as not passed.
    long long llPassedUpTo;
    const char* pszIcon;
    const char* pszFlag;  // null: no flag
};

TEST_F(SiteMonsterTest, IconAndFlagFollowTheStageKindAndEntries)
{
    const MarkerCase cases[] = {
        {1030, 1030, SiteMonster::kBossIcon, SiteMonster::kRedFlag},        // boss with limited entries
        {1010, 1030, SiteMonster::kNormalIcon, SiteMonster::kYellowFlag},   // unlimited normal stage
        {1050, 1050, SiteMonster::kLimitIcon, SiteMonster::kRedFlag},       // limited entries
        {1040, 1030, SiteMonster::kNormalIcon, nullptr},                    // next stage: not passed
    };
    for (const MarkerCase& c : cases) {
        SCOPED_TRACE(c.nPositionId);
        passUpTo(c.llPassedUpTo);
        SiteMonster* pMarker = marker(c.nPositionId);
        const bool bPassed = map()->checkPositionPass(c.nPositionId);
        // The pass state comes from the map manager's own check, so a case covers the progress
        // rule as well as the marker's look.
        pMarker->setSitePass(bPassed);
        // The constant is searched for inside the file path, since the texture may report a longer
        // path than the name it was loaded by.
        EXPECT_NE(textureOf(pMarker->getIcon()).find(c.pszIcon), std::string::npos) << textureOf(pMarker->getIcon());
        if (!c.pszFlag) {
            EXPECT_EQ(pMarker->getFlag(), nullptr);
            // The remaining checks dereference the flag, so a case without one has to stop here.
            continue;
        }
        ASSERT_NE(pMarker->getFlag(), nullptr);
        EXPECT_NE(textureOf(pMarker->getFlag()).find(c.pszFlag), std::string::npos);
        EXPECT_EQ(pMarker->getFlag()->getParent(), pMarker->getIcon());
        // The stage number must be the flag's first child; a child of another type turns into null
        // here and stops the test.
        auto* pNumber = dynamic_cast<CCLabelTTF*>(pMarker->getFlag()->getChildren()->objectAtIndex(0));
        ASSERT_NE(pNumber, nullptr);
        EXPECT_EQ(std::string(pNumber->getString()), findGameRecord<PositionVo>(PositionConfig, c.nPositionId)->getNum());
        EXPECT_TRUE(ccc3BEqual(pNumber->getColor(), ccBLACK));
    }
}

// The marker is larger than its picture, with the icon in the middle. For an icon of 100 x 80 the
// marker is 200 x 160, the icon stands at (100, 80), and the info stands at (50, 40) in the icon's
// own coordinates, which is the same spot.
TEST_F(SiteMonsterTest, TheMarkerIsTwiceItsIconAndCarriesTheInfoAtTheIconsMiddle)
{
    SiteMonster* pMarker = marker(1010);
    const CCSize icon = pMarker->getIcon()->getContentSize();
    EXPECT_FLOAT_EQ(pMarker->getContentSize().width, icon.width * 2);
    EXPECT_FLOAT_EQ(pMarker->getContentSize().height, icon.height * 2);
    EXPECT_TRUE(pMarker->getIcon()->getPosition().equals(ccp(icon.width, icon.height)));
    EXPECT_EQ(pMarker->getStarRewardInfo()->getParent(), pMarker->getIcon());
    EXPECT_TRUE(pMarker->getStarRewardInfo()->getPosition().equals(ccp(icon.width / 2, icon.height / 2)));
}

TEST_F(SiteMonsterTest, PassedStagesShowTheirStarsAndALowerDrop)
{
    passUpTo(1030);
    // Two stars of three must give two normal pictures followed by a gray one, filled from the
    // left.
    setStars(1010, 2);
    SiteStarRewardInfo* pTwo = marker(1010)->getStarRewardInfo();
    EXPECT_TRUE(pTwo->getStarHolder()->isVisible());
    EXPECT_FLOAT_EQ(pTwo->getDropHolder()->getPositionY(), -78);
    // An assertion rather than an expectation, because the loop below indexes three children.
    ASSERT_EQ(pTwo->getStarHolder()->getChildrenCount(), 3u);
    const char* expected[] = {"icon_star_map_normal.png", "icon_star_map_normal.png", "icon_star_map_gray.png"};
    // The stars form a shallow arc: the middle one hangs 10 points lower than its neighbours, and
    // the drop at -78 stays clear below them.
    const CCPoint places[] = {ccp(-20, -23), ccp(0, -33), ccp(20, -23)};
    for (unsigned i = 0; i < 3; ++i) {
        CCNode* pStar = static_cast<CCNode*>(pTwo->getStarHolder()->getChildren()->objectAtIndex(i));
        EXPECT_EQ(frameOf(pStar), expected[i]) << i;
        EXPECT_TRUE(pStar->getPosition().equals(places[i])) << i;
    }

    // A passed stage with zero stars keeps its holder visible but empty; it does not get three
    // gray stars.
    setStars(1020, 0);
    SiteStarRewardInfo* pNone = marker(1020)->getStarRewardInfo();
    EXPECT_TRUE(pNone->getStarHolder()->isVisible());
    EXPECT_EQ(pNone->getStarHolder()->getChildrenCount(), 0u);

    // Stage 1050 is not passed, so the star row is hidden and the drop moves up from -78 to -40
    // into the free space.
    SiteStarRewardInfo* pAhead = marker(1050)->getStarRewardInfo();
    EXPECT_FALSE(pAhead->getStarHolder()->isVisible());
    EXPECT_FLOAT_EQ(pAhead->getDropHolder()->getPositionY(), -40);
}

// A drop text holds a kind and a goods id joined by an underscore: "0_10007" is kind 0 with goods
// 10007. The frame carries the icon as its child, so the scale of 0.5 shrinks both.
TEST_F(SiteMonsterTest, TheDropShowsTheGoodsInAFrameOfItsQualityColour)
{
    SiteStarRewardInfo* pInfo = marker(1010)->getStarRewardInfo();  // drop "0_10007"
    EXPECT_TRUE(pInfo->getDropHolder()->isVisible());
    ASSERT_NE(pInfo->getDropFrame(), nullptr);
    ASSERT_NE(pInfo->getGoodsIcon(), nullptr);
    EXPECT_EQ(pInfo->getGoodsIcon()->getParent(), pInfo->getDropFrame());
    EXPECT_FLOAT_EQ(pInfo->getDropFrame()->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(pInfo->getDropFrame()->getPositionY(), -5);
    // The expected colour is taken from the goods record, so the check follows the table instead
    // of a fixed colour.
    ItemMo* pItem = ItemMo::create(10007);
    ASSERT_NE(pItem, nullptr);
    EXPECT_TRUE(ccc3BEqual(pInfo->getDropFrame()->getColor(), pItem->getGoodsVo()->getQualityColor()));

    SiteStarRewardInfo* pPiece = marker(1030)->getStarRewardInfo();  // drop "1_30001"
    EXPECT_TRUE(pPiece->getDropHolder()->isVisible());
    EXPECT_NE(pPiece->getGoodsIcon(), nullptr);
}

// Four ways to have no drop: "-1" is the plain mark for none, "2_10007" is well formed but has a
// kind that is not handled, "0" lacks the goods id, and the empty text lacks both. The last three
// also leave a message in the log.
TEST_F(SiteMonsterTest, DropsOfNoneOrABadTextShowNothing)
{
    const struct
    {
        const char* pszDrop;
        const char* pszLog;  // null: nothing logged
    } cases[] = {
        {"-1", nullptr},
        {"2_10007", "names goods kind 2"},
        {"0", "is not a kind and a goods id"},
        {"", "is not a kind and a goods id"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszDrop);
        // Cleared for each case, so a message from the case before cannot satisfy this one.
        m_harness.captureLog().clear();
        // The row lives for one pass of the loop, which lets every case use the same id 1099 with
        // its own drop text.
        ScopedTableRow stage(
            PositionConfig, 1099,
            std::string(R"({"num": "9-9", "enterCount": -1, "mstType": 1, "itemFormation": ")") + c.pszDrop +
                "\"}");
        SiteStarRewardInfo* pInfo = marker(1099)->getStarRewardInfo();
        EXPECT_FALSE(pInfo->getDropHolder()->isVisible());
        EXPECT_EQ(pInfo->getGoodsIcon(), nullptr);
        if (c.pszLog) {
            EXPECT_TRUE(logged(c.pszLog));
        }
    }
}

TEST_F(SiteMonsterTest, OnlyTheIconsBoxIsAHit)
{
    SiteMonster* pMarker = marker(1010);
    pMarker->setPosition(ccp(300, 300));
    const CCSize icon = pMarker->getIcon()->getContentSize();
    // The marker's box spans 2w x 2h around (300, 300); the icon covers only its middle half.
    EXPECT_TRUE(pMarker->isHit(ccp(300, 300)));
    // For an icon 100 wide, x = 349 is still inside and x = 352 is outside, although the marker's
    // own box reaches to 400. The last point lies just inside the marker's lower left corner and
    // must miss too.
    EXPECT_TRUE(pMarker->isHit(ccp(300 + icon.width / 2 - 1, 300)));
    EXPECT_FALSE(pMarker->isHit(ccp(300 + icon.width / 2 + 2, 300)));
    EXPECT_FALSE(pMarker->isHit(ccp(300 - icon.width + 1, 300 - icon.height + 1)));
}

}  // namespace
