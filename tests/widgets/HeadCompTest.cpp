// Head components: what the base shows from its record, and what each variant adds or leaves out.

#include "Common/Singleton.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/View/ValueProgress.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameUI/Component/GameLoadingBar.h"
#include "GameUI/Component/Head.h"
#include "GameUI/Component/HeadCompFormat.h"
#include "GameUI/Component/HeadCompOnly.h"
#include "GameUI/Component/HeadCompTeamPet.h"
#include "GameUI/Component/SpeedFlagComp.h"
#include "GameUI/Component/StarSmallListForHead.h"
#include "UIImageView.h"
#include "WidgetWorld.h"

#include <gtest/gtest.h>

// Checks the head components that show a hero record, from the base through the team, hit-point,
// formation and enemy variants to the stripped ones. Tests put components into the world's scene
// with addHead and usually fill them from the record made by hero(). To see a change, they alter
// that record and pass it to setHeadDetail again. Parts are then read through getters, which
// return null for a part that a variant leaves out.
USING_NS_CC;

namespace {

class HeadCompTest : public ::testing::Test
{
protected:
    HeadCompTest() : m_world(m_harness) {}
    // Runs before the members are destroyed, so the scene is emptied while the world and harness
    // still exist.
    ~HeadCompTest() override
    {
        // Hit-point bars give their battlefield locks back as they go; the battlefield goes after them.
        m_world.getScene()->removeAllChildrenWithCleanup(true);
    }

    // Comp needs a static create() and must be a node. The scene's reference keeps the head alive
    // when frames empty the autorelease pool.
    template <class Comp>
    Comp* addHead()
    {
        Comp* pHead = Comp::create();
        m_world.getScene()->addChild(pHead);
        return pHead;
    }

    // The expected values in the tests come from here: four stars, quality 3, and a quarter of the
    // soul stones. The record is returned without an extra reference, so a test that reads it
    // after stepping frames has to retain it.
    static HeadIconData* hero()
    {
        HeadIconData* pData = HeadIconData::create();
        pData->setIconId(10001);
        pData->setQuality(3);
        pData->setStarCount(4);
        pData->setGenre(2);
        pData->setRiseStonePercent(0.25f);
        return pData;
    }

    // Must be declared before m_world, whose constructor takes it.
    cocos2d::testing::Harness m_harness;
    WidgetWorld m_world;
};

TEST_F(HeadCompTest, BaseShowsHeadStarsJobAndMarksFromItsRecord)
{
    HeadCompBase* pComp = addHead<HeadCompBase>();
    EXPECT_EQ(pComp->getContentSize(), CCSize(80, 80));
    // A null record is accepted and leaves the head empty, with id 0.
    pComp->setHeadDetail(nullptr);
    EXPECT_EQ(pComp->getHead()->getHeadId(), 0);

    HeadIconData* pData = hero();
    pComp->setHeadDetail(pData);
    EXPECT_EQ(pComp->getHead()->getHeadId(), 10001);
    EXPECT_EQ(frameNameOf(pComp->getHead()->getFrame()), "quality_3.png");
    EXPECT_EQ(pComp->getStarRow()->getStarCount(), 4u);
    EXPECT_EQ(pComp->getStarRow()->getPosition(), CCPoint(16, 80 * 0.93f));
    EXPECT_FALSE(pComp->getUpgradeLabel()->isVisible());
    EXPECT_FALSE(pComp->getMaxMark()->isVisible());
    EXPECT_FALSE(pComp->getEquipFlag()->isVisible());

    // The maximum wins over the count: with 2 and the maximum set, only the mark shows. The label
    // needs a count above 0 and no maximum.
    const struct
    {
        int nCount;
        bool bMax;
        bool bLabel;
    } upgrades[] = {{0, false, false}, {2, false, true}, {2, true, false}, {0, true, false}};
    for (const auto& row : upgrades) {
        // One record and one component serve all rows, so each fill must also undo the last. The
        // third row, for example, has to hide the label that the second turned on.
        pData->setUpgradeCount(row.nCount);
        pData->setIsUpgradeMax(row.bMax);
        pComp->setHeadDetail(pData);
        EXPECT_EQ(pComp->getUpgradeLabel()->isVisible(), row.bLabel) << row.nCount << row.bMax;
        EXPECT_EQ(pComp->getMaxMark()->isVisible(), row.bMax);
    }
    pData->setUpgradeCount(3);
    // The last row left the maximum set, which would keep the label hidden.
    pData->setIsUpgradeMax(false);
    pData->setHasEquip(true);
    pComp->setHeadDetail(pData);
    EXPECT_EQ(labelText(pComp->getUpgradeLabel()), "/3");
    EXPECT_TRUE(pComp->getEquipFlag()->isVisible());
}

TEST_F(HeadCompTest, JobMarkByGenre)
{
    GamePetTypeFlag* pFlag = addHead<GamePetTypeFlag>();
    // Genre 7 has no mark of its own and takes the one for genre 1.
    const struct
    {
        int nGenre;
        const char* pszFrame;
    } rows[] = {{1, "icon_physi_defense.png"}, {2, "icon_physi_attack.png"}, {3, "icon_assist.png"},
                {7, "icon_physi_defense.png"}};
    for (const auto& row : rows) {
        pFlag->setPetType(row.nGenre);
        EXPECT_TRUE(pFlag->getImage()->isVisible());
        EXPECT_EQ(pFlag->getImage()->getTextureName(), row.pszFrame);
    }
    // Genre 0 does not take that fallback but hides the image. It comes after the rows so that
    // there is a visible image to hide.
    pFlag->setPetType(0);
    EXPECT_FALSE(pFlag->getImage()->isVisible());
}

TEST_F(HeadCompTest, UpgradeFlagJumpsWhileOnStageAndResumesOnReturn)
{
    HeadCompBase* pComp = addHead<HeadCompBase>();
    // Kept across the frames below, which empty the autorelease pool.
    HeadIconData* pData = hero();
    pData->retain();
    pComp->retain();
    pData->setCanUpgrade(true);
    pComp->setHeadDetail(pData);
    CCNode* pFlag = pComp->getUpgradeFlag();
    EXPECT_TRUE(pFlag->isVisible());
    EXPECT_EQ(pFlag->numberOfRunningActions(), 1u);
    // Stops partway through the jump, when the flag is above its resting height of 0.
    m_harness.advance(0.375);
    EXPECT_GT(pFlag->getPositionY(), 0);

    // The scene gives up its reference here. The retain above keeps the component alive, and with
    // it the flag that is read next.
    pComp->removeFromParent();
    EXPECT_FALSE(pFlag->isVisible());
    EXPECT_EQ(pFlag->numberOfRunningActions(), 0u);
    // No new setHeadDetail call is made: the component itself remembers that the hero can be
    // upgraded and starts the jump again.
    m_world.getScene()->addChild(pComp);
    EXPECT_TRUE(pFlag->isVisible());
    EXPECT_EQ(pFlag->numberOfRunningActions(), 1u);
    // Back at the resting point, so a jump cut short by leaving the stage adds no lasting offset.
    EXPECT_EQ(pFlag->getPosition(), CCPoint(80, 0));

    pData->setCanUpgrade(false);
    pComp->setHeadDetail(pData);
    EXPECT_FALSE(pFlag->isVisible());
    EXPECT_EQ(pFlag->numberOfRunningActions(), 0u);
    // Balances the retain above. The scene holds the component again, so it lives on until the
    // fixture empties the scene.
    pComp->release();
    pData->release();
}

TEST_F(HeadCompTest, TeamPetHeadsShowTheCoverAndTheSoulStoneBar)
{
    HeadCompForTeamPet* pComp = addHead<HeadCompForTeamPet>();
    HeadCompDefentPet* pDefence = addHead<HeadCompDefentPet>();
    EXPECT_EQ(countChildrenWithFrame(pComp->getCover(), "icon_on_format.png"), 1);
    EXPECT_EQ(countChildrenWithFrame(pDefence->getCover(), "icon_on_defence.png"), 1);
    ASSERT_NE(pComp->getLoadingBar(), nullptr);
    // The plate hangs under the head.
    EXPECT_EQ(pComp->getBarPlate()->getPosition(), CCPoint(40, 0));
    EXPECT_EQ(pComp->getBarPlate()->getAnchorPoint(), CCPoint(0.5f, 1));

    HeadIconData* pData = hero();
    // The cast gives both list elements the same type, without which the loop's list would not
    // compile.
    for (HeadCompForTeamPet* pHead : {pComp, static_cast<HeadCompForTeamPet*>(pDefence)}) {
        pHead->setHeadDetail(pData);
        EXPECT_FALSE(pHead->getCover()->isVisible());
        EXPECT_TRUE(pHead->getBarPlate()->isVisible());
        EXPECT_FLOAT_EQ(pHead->getLoadingBar()->getPercent(), 0.25f);
    }
    pData->setIsOnBattle(true);
    // With the top star in reach the bar is filled to 1.0, although the record still says 0.25,
    // and its plate is hidden. The cover depends on the battle flag alone.
    pData->setCanRiseStarMax(true);
    pComp->setHeadDetail(pData);
    EXPECT_TRUE(pComp->getCover()->isVisible());
    EXPECT_FALSE(pComp->getBarPlate()->isVisible());
    EXPECT_FLOAT_EQ(pComp->getLoadingBar()->getPercent(), 1.0f);
    // An explicit call brings the plate back even though the last fill had hidden it.
    pComp->showProgress(true);
    EXPECT_TRUE(pComp->getBarPlate()->isVisible());
}

TEST_F(HeadCompTest, HitPointHeadsShowHitPointsAndTheDead)
{
    HeadCompForTeamPetWithHp* pPet = addHead<HeadCompForTeamPetWithHp>();
    HeadCompFormatWithHp* pFormat = addHead<HeadCompFormatWithHp>();
    // This variant has a hit-point bar and no soul stone bar, so code handling team heads in
    // general must allow for null here.
    EXPECT_EQ(pPet->getLoadingBar(), nullptr);
    HeadIconData* pData = hero();
    pData->setMaxHp(2000);
    pData->setCurHp(500);
    // The share is a separate field and has to be kept in step by hand: 500 / 2000 = 0.25.
    pData->setHpLeftPercent(0.25f);
    pData->setIsOnBattle(true);
    for (const HeadCompParts::HpBar* pBar : {&pPet->getHpBar(), &pFormat->getHpBar()}) {
        ASSERT_NE(pBar->m_pBar, nullptr);
        // Stretched to the plate's width.
        EXPECT_FLOAT_EQ(pBar->m_pBar->getContentSize().width * pBar->m_pBar->getScaleX(), 80);
    }
    pPet->setHeadDetail(pData);
    pFormat->setHeadDetail(pData);
    for (const HeadCompParts::HpBar* pBar : {&pPet->getHpBar(), &pFormat->getHpBar()}) {
        EXPECT_FLOAT_EQ(pBar->m_pBar->getHp(), 500);
        EXPECT_FLOAT_EQ(pBar->m_pBar->getMaxHp(), 2000);
        EXPECT_FALSE(pBar->m_pDeadCover->isVisible());
        EXPECT_EQ(countChildrenWithFrame(pBar->m_pDeadCover, "icon_format_dead.png"), 1);
    }
    EXPECT_TRUE(pPet->getCover()->isVisible());
    // Death is a flag of its own, set here along with zero hit points. The cover is expected as
    // soon as the heads are filled, before any frame runs.
    pData->setIsDead(true);
    pData->setCurHp(0);
    pData->setHpLeftPercent(0);
    pPet->setHeadDetail(pData);
    pFormat->setHeadDetail(pData);
    EXPECT_TRUE(pPet->getHpBar().m_pDeadCover->isVisible());
    EXPECT_TRUE(pFormat->getHpBar().m_pDeadCover->isVisible());
    // Lets the emptied bars run for thirty frames before the scene is cleared. No check follows,
    // so only a crash or failure inside the components would show here.
    m_harness.step(30);
}

TEST_F(HeadCompTest, FormationHeadsShowTheSpeedOrderAndEnemiesFaceTheOtherWay)
{
    HeadCompFormat* pOwn = addHead<HeadCompFormat>();
    HeadIconData* pData = hero();
    pOwn->setHeadDetail(pData);
    EXPECT_FALSE(pOwn->getSpeedFlag()->isVisible());
    // The speed flag stays hidden until the record has an order number; hero() sets none.
    pData->setSpeedCount(3);
    pOwn->setHeadDetail(pData);
    EXPECT_TRUE(pOwn->getSpeedFlag()->isVisible());
    EXPECT_EQ(labelText(pOwn->getSpeedFlag()->getNumberLabel()), "3");
    EXPECT_EQ(pOwn->getSpeedFlag()->getPosition(), CCPoint(80, 0));
    EXPECT_FLOAT_EQ(pOwn->getHead()->getScaleX(), 1);

    HeadCompFormat* pEnemies[] = {addHead<HeadCompFormatEnemy>(), addHead<HeadCompFormatEnemyWithHp>()};
    for (HeadCompFormat* pEnemy : pEnemies) {
        // Enemy heads are mirrored from creation, before any record is given.
        EXPECT_FLOAT_EQ(pEnemy->getHead()->getScaleX(), -1);
        EXPECT_FLOAT_EQ(pEnemy->getStarRow()->getScaleX(), -1);
        // 64 is 80 - 16, the mirror image of the star row's place on an own head. The row is
        // flipped too, so it runs inwards from there.
        EXPECT_EQ(pEnemy->getStarRow()->getPosition(), CCPoint(64, 80 * 0.93f));
        pEnemy->setHeadDetail(pData);
        EXPECT_TRUE(pEnemy->getSpeedFlag()->isVisible());
    }
}

TEST_F(HeadCompTest, StrippedHeadsFollowOnlyWhatTheyKeep)
{
    HeadCompOnlyStar* pStars = addHead<HeadCompOnlyStar>();
    // The stripped variants do not create the parts they leave out, so the inherited getters
    // return null.
    EXPECT_EQ(pStars->getMaxMark(), nullptr);
    EXPECT_EQ(pStars->getStarRow()->getPosition(), CCPoint(12, 80 * 0.99f));
    pStars->setHeadDetail(hero());
    EXPECT_EQ(pStars->getStarRow()->getStarCount(), 4u);
    // Filling from a full record takes over the stars only; the record's id 10001 is ignored.
    EXPECT_EQ(pStars->getHead()->getHeadId(), 0);
    pStars->setHeadStar(2);
    EXPECT_EQ(pStars->getStarRow()->getStarCount(), 2u);

    HeadCompOnlyQuality* pQuality = addHead<HeadCompOnlyQuality>();
    EXPECT_EQ(pQuality->getStarRow(), nullptr);
    EXPECT_EQ(pQuality->getMaxMark(), nullptr);
    // Sets image and frame without needing a record.
    pQuality->setHeadQuality(10002, 5);
    EXPECT_EQ(pQuality->getHead()->getHeadId(), 10002);
    EXPECT_EQ(frameNameOf(pQuality->getHead()->getFrame()), "quality_5.png");
    // Filled like a full head, it shows what it has.
    pQuality->setHeadDetail(hero());
    EXPECT_EQ(pQuality->getHead()->getHeadId(), 10001);
    ASSERT_NE(pQuality->getTypeFlag(), nullptr);
}

}  // namespace
