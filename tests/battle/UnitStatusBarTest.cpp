// The status bar of a grid cell: its frames, the buff effects it shows on the cell's layers, and its reset.

#include <gtest/gtest.h>

#include "BattleWorld.h"
#include "Common/Singleton.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameModule/GameFight/View/ClipXXProgress.h"
#include "GameModule/GameFight/View/FightLayer.h"
#include "GameModule/GameFight/View/FightSite.h"
#include "GameModule/GameFight/View/UnitStatusBar.h"
#include "GameModule/GameFight/View/ValueProgress.h"
#include "SharedModule/GameSkill/SkillDataModel.h"
#include "cocos-ext.h"
#include "support/ScopedTableRow.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// The number at the end of an effect name picks the layer: buff_flame_1 goes to the top effect
// layer and buff_flame_0 to the bottom one.
const int kFlameWardBuff = 51003;  // "buff_flame_1|buff_flame_0": over the unit and under it
const int kGlow = 51004;       // "buffglow": too few parts to name a layer
const int kNoEffects = 51001;

class UnitStatusBarTest : public ::testing::Test
{
protected:
    // The scene holds the site as its child, so tests use the returned pointer without releasing
    // it. It stays valid until the site is removed from the scene.
    FightSite* makeSite(FightSite::SiteType eType)
    {
        FightSite* pSite = FightSite::create(eType);
        m_world.getScene()->addChild(pSite);
        return pSite;
    }

    // Lists the layer's armatures in child order and passes over children of other kinds, so an
    // expected list covers effects only. A layer that has no child array yet gives an empty list,
    // because CCARRAY_FOREACH skips a null array.
    static std::vector<std::string> effectNames(CCNode* pLayer)
    {
        std::vector<std::string> names;
        CCObject* pObject = nullptr;
        CCARRAY_FOREACH(pLayer->getChildren(), pObject)
        {
            if (CCArmature* pArmature = dynamic_cast<CCArmature*>(pObject))
                names.push_back(pArmature->getName());
        }
        return names;
    }

    BattleWorld m_world;
};

TEST_F(UnitStatusBarTest, FramesHoldTheBarsSideBySideWithTheManaFrameHidden)
{
    UnitStatusBar* pBar = makeSite(FightSite::SiteTypeLeft)->getUnitStatusBar();
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->getHPProgress()->getParent(), pBar->getHPFrame());
    EXPECT_EQ(pBar->getMPProgress()->getParent(), pBar->getMPFrame());
    EXPECT_FALSE(pBar->getMPFrame()->isVisible());
    EXPECT_TRUE(pBar->getHPFrame()->isVisible());
    const CCSize& hpSize = pBar->getHPProgress()->getContentSize();
    // The frame is exactly as wide as its bar and the bar sits at half that width, so a bar 100
    // wide would stand at x = 50 in its frame.
    EXPECT_EQ(pBar->getHPFrame()->getContentSize().width, hpSize.width);
    EXPECT_EQ(pBar->getHPProgress()->getPosition().x, hpSize.width / 2);
    // Mana frame first, the hit-point frame right of it, no gap; the bar takes the pair's size.
    EXPECT_LT(pBar->getMPFrame()->getPosition().x, pBar->getHPFrame()->getPosition().x);
    EXPECT_EQ(pBar->getContentSize().width,
              pBar->getMPFrame()->getContentSize().width + pBar->getHPFrame()->getContentSize().width);

    // The mana frame was hidden from the start, so the call has to hide the hit-point frame and
    // leave the other one hidden.
    pBar->hideHPMP();
    EXPECT_FALSE(pBar->getHPFrame()->isVisible());
    EXPECT_FALSE(pBar->getMPFrame()->isVisible());
}

TEST_F(UnitStatusBarTest, EffectsGoOverOrUnderTheUnitAndFaceTheEnemy)
{
    // Pairs a side with the horizontal scale its effects must have. The right side mirrors them
    // with -1, so the same artwork faces the other way.
    struct Case
    {
        FightSite::SiteType eType;
        float fScaleX;
    };
    for (const Case& c : {Case{FightSite::SiteTypeLeft, 1.0f}, Case{FightSite::SiteTypeRight, -1.0f}}) {
        SCOPED_TRACE(c.eType);
        FightSite* pSite = makeSite(c.eType);
        UnitStatusBar* pBar = pSite->getUnitStatusBar();
        pBar->setBuffIcon(kFlameWardBuff, true, nullptr);
        pBar->setBuffIcon(kGlow, true, nullptr);
        // Two buffs give three effects. Only the one ending in _1 is on top; buffglow has no layer
        // part and falls to the bottom layer, after buff_flame_0 because its buff was set second.
        EXPECT_EQ(effectNames(pSite->getTopEffectLayer()), (std::vector<std::string>{"buff_flame_1"}));
        EXPECT_EQ(effectNames(pSite->getBottomEffectLayer()),
                  (std::vector<std::string>{"buff_flame_0", "buffglow"}));
        CCObject* pObject = nullptr;
        // The bar keeps a buff's effects together whichever layer they were added to, so this one
        // array covers both the top and the bottom flame.
        CCARRAY_FOREACH(pBar->getBuffEffects(kFlameWardBuff), pObject)
        {
            CCArmature* pArmature = static_cast<CCArmature*>(pObject);
            EXPECT_EQ(pArmature->getScaleX(), c.fScaleX);
            EXPECT_TRUE(pArmature->getAnimation()->isPlaying());
        }
    }
}

TEST_F(UnitStatusBarTest, BuffShowsOnceAndOneRemovalTakesItAway)
{
    FightSite* pSite = makeSite(FightSite::SiteTypeLeft);
    UnitStatusBar* pBar = pSite->getUnitStatusBar();
    // Setting the same buff twice must not stack: each layer still has one child. The bar keeps no
    // count either, so the single removal below clears both layers although the buff was set
    // twice.
    pBar->setBuffIcon(kFlameWardBuff, true, nullptr);
    pBar->setBuffIcon(kFlameWardBuff, true, nullptr);
    EXPECT_EQ(pSite->getTopEffectLayer()->getChildrenCount(), 1u);
    EXPECT_EQ(pSite->getBottomEffectLayer()->getChildrenCount(), 1u);

    pBar->setBuffIcon(kFlameWardBuff, false, nullptr);
    EXPECT_EQ(pSite->getTopEffectLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(pSite->getBottomEffectLayer()->getChildrenCount(), 0u);
    // A buff that is not shown has no array at all, so callers get null and not an empty array.
    EXPECT_EQ(pBar->getBuffEffects(kFlameWardBuff), nullptr);
    // Removing what is not shown, and a buff without effects, change nothing.
    pBar->setBuffIcon(kFlameWardBuff, false, nullptr);
    pBar->setBuffIcon(kNoEffects, true, nullptr);
    EXPECT_EQ(pBar->getBuffEffects(kNoEffects), nullptr);
    EXPECT_EQ(pSite->getBottomEffectLayer()->getChildrenCount(), 0u);
}

TEST_F(UnitStatusBarTest, EffectNamesLeavingTheSkillFolderAreRefused)
{
    // The row holds three names: one climbing out with "..", one absolute path, and one plain
    // name. The second ends in _x_1, shaped like buff_flame_1, so if it were accepted it would
    // land on the top layer, which is why that layer must stay empty.
    ScopedTableRow row(BuffConfig, 59001,
                       R"({"effectIts": "../../data/usr/config|/etc/passwd_x_1|buffglow"})");
    FightSite* pSite = makeSite(FightSite::SiteTypeLeft);
    pSite->getUnitStatusBar()->setBuffIcon(59001, true, nullptr);
    // A refused name drops only itself. The rest of the list is still read, so buffglow, which
    // comes last, is shown.
    EXPECT_EQ(effectNames(pSite->getBottomEffectLayer()), (std::vector<std::string>{"buffglow"}));
    EXPECT_EQ(pSite->getTopEffectLayer()->getChildrenCount(), 0u);
    auto& log = m_world.harness().captureLog();
    EXPECT_TRUE(log.contains("names the effect ../../data/usr/config outside")) << log.joined();
    EXPECT_TRUE(log.contains("names the effect /etc/passwd_x_1 outside")) << log.joined();
    // The refusal has to come before loading: no line may show that a file was asked for under the
    // climbing path.
    EXPECT_FALSE(log.contains("Get data from file(android/animation/skill/../")) << log.joined();
}

// A bar let go while its change still played, after the battle field had gone, made a new field, which
// outlived the engine and stalled the next battle.
TEST_F(UnitStatusBarTest, ABarLetGoAfterTheFieldHasGoneMakesNoNewField)
{
    FightSite* pSite = makeSite(FightSite::SiteTypeRight);
    ValueProgress* pHp = pSite->getUnitStatusBar()->getHPProgress();
    pHp->setHp(80);
    pHp->setMaxHp(100);
    // No frame is run after this, so the change to 0.4 is still playing when the field is
    // destroyed. The lock check below proves that the test really is in that state.
    pHp->setPercent(0.4f, false);
    ASSERT_NE(Singleton<FightLayer>::peekInstance(), nullptr);
    ASSERT_FALSE(Singleton<FightLayer>::peekInstance()->emptyLock()) << "the change holds the field while it plays";

    // The order is the point of the test: the field goes first, then the site with its bar.
    // Draining the pool drops references still waiting for release, so the bar's clean-up has run
    // before the last check.
    Singleton<FightLayer>::destroyInstance();
    pSite->removeFromParentAndCleanup(true);
    m_world.harness().drainPool();
    EXPECT_EQ(Singleton<FightLayer>::peekInstance(), nullptr);
}

TEST_F(UnitStatusBarTest, ResetTakesTheBuffsAwayAndEmptiesBothBars)
{
    FightSite* pSite = makeSite(FightSite::SiteTypeRight);
    UnitStatusBar* pBar = pSite->getUnitStatusBar();
    // Both passes use the same bar. The first resets it without a buff and the second with one,
    // which also shows that a bar can be filled and reset again after an earlier reset.
    for (bool bWithBuff : {false, true}) {
        SCOPED_TRACE(bWithBuff);
        ValueProgress* pHp = pBar->getHPProgress();
        pHp->setHp(80);
        pHp->setMaxHp(100);
        pHp->setPercent(0.8f, false);
        pBar->getMPProgress()->setPercent(1.0f, false);
        if (bWithBuff) pBar->setBuffIcon(kFlameWardBuff, true, nullptr);
        // Lets the fills play before the reset, and the same number of frames after it lets the
        // emptying play before the values are read.
        m_world.runFrames(20);

        pBar->reset();
        m_world.runFrames(20);
        EXPECT_EQ(pHp->getHp(), 0.0f);
        EXPECT_EQ(pHp->getBarTimer()->getPercentage(), 0.0f);
        // The two bars show emptiness differently: the hit-point bar by a timer percentage of 0,
        // the mana bar by how low its fill node has sunk.
        EXPECT_EQ(pBar->getMPProgress()->getFillNode()->getPositionY(), -20.0f);
        EXPECT_EQ(pBar->getBuffEffects(kFlameWardBuff), nullptr);
        EXPECT_EQ(pSite->getTopEffectLayer()->getChildrenCount(), 0u);
        EXPECT_EQ(pSite->getBottomEffectLayer()->getChildrenCount(), 0u);
    }
}

}  // namespace
