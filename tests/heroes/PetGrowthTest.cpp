/*
 * Checks the growth rules of the hero roster: quality rise, star rise, skills, summoning, talents
 * and attribute values by level. Records go straight into the roster manager through
 * handlerPushPetVo, with no network between; role attributes and held items are set by the test
 * support. The tests then ask the manager's check methods for an answer, mostly one step below a
 * cost and again exactly at it. The main hint is read back through the tip manager, after the
 * roster has worked it out anew.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/PetProtocol.h"
#include "GameModule/GameFight/FightManager.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "GameModule/GameMainUI/View/MainUIPanel.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameModule/GameTeam/SummonPetVo.h"
#include "HeroTestSupport.h"
#include "HeroWorld.h"
#include "testing/Harness.h"

namespace {

// No hero owned, role level 10 with king 101 at its top quality, nothing held.
class PetGrowthTest : public ::testing::Test
{
protected:
    PetGrowthTest()
    {
        loadHeroWorld(m_harness);
        testsupport::setOwnAttributes({{2006, 10}, {2020, 101}, {2021, 2}, {1030, 3}, {1800, 0}, {1801, 0}});
        herotest::holdItems({});
        m_roster = Singleton<PetEnlistManager>::instance();
    }

    // The roster's check has to run first, as it brings the tip up to date with the items and
    // heroes just set. Key 2 is the hero hint; if the map lacks it, operator[] adds it as false,
    // so a missing tip reads as unlit.
    bool heroHint()
    {
        m_roster->checkPetNeedHandle();
        std::map<int, bool> tips;
        Singleton<MainUITipManager>::instance()->getMainUITipsMap(tips);
        return tips[2];
    }

    cocos2d::testing::Harness m_harness;
    PetEnlistManager* m_roster = nullptr;
};

TEST_F(PetGrowthTest, QualityRiseNeedsOnlyTheStonesOfTheGrowRow)
{
    m_roster->handlerPushPetVo(testsupport::petRecord(10001, 77, 1));
    // The cost is 20 of item 5001, tried at 19 and at 20. Money stays at the fixture's 0, which is
    // why success here shows that it plays no part.
    herotest::holdItems({{5001, 19}});
    EXPECT_FALSE(m_roster->checkPetCanUpgrade(77));
    herotest::holdItems({{5001, 20}});
    EXPECT_TRUE(m_roster->checkPetCanUpgrade(77)) << "money is never checked for the quality rise";
    EXPECT_FALSE(m_roster->checkPetUpgradeMax(77));
    EXPECT_FALSE(m_roster->checkPetCanUpgrade(999)) << "no owned hero";
    EXPECT_EQ(m_roster->getPetNextQualityIdentity(10001, 1), 2);

    m_roster->handlerPushPetVo(testsupport::petRecord(10001, 77, 1, 3));
    EXPECT_TRUE(m_roster->checkPetUpgradeMax(77));
    EXPECT_TRUE(m_roster->checkRoleMaxQuality(77, kUnitPet));
    EXPECT_FALSE(m_roster->checkPetCanUpgrade(77));
    // The same arguments gave 2 before the second push, so the result follows the owned hero's
    // current identity and not the arguments alone.
    EXPECT_EQ(m_roster->getPetNextQualityIdentity(10001, 1), 0) << "the owned hero is at its top";
    EXPECT_TRUE(m_roster->checkRoleMaxQuality(1, kUnitRole)) << "the king, by role attribute 2020";
    EXPECT_FALSE(m_roster->checkRoleMaxQuality(0, kUnitPet));

    m_roster->handlerPushPetVo(testsupport::petRecord(10001, 77, 1, 9));
    m_harness.captureLog().clear();
    EXPECT_FALSE(m_roster->checkPetCanUpgrade(77));
    EXPECT_TRUE(
        m_harness.captureLog().contains("PetGrowConfig has no row of hero 10001 at quality identity 9"));
}

TEST_F(PetGrowthTest, StarRiseStateTellsGoodsBeforeMoney)
{
    m_roster->handlerPushPetVo(testsupport::petRecord(10001, 77, 1));
    herotest::holdItems({{5001, 10}, {5002, 3}});
    testsupport::setOwnAttributes({{1800, 4999}});
    // The star costs 10 of 5001, 3 of 5002 and 5000 money. With 4999 money the answer is 1, money
    // short; with 9 of 5001 it is 2, goods short; with everything at hand it is 0.
    EXPECT_EQ(m_roster->checkCanPetUpgradeStar(77), 1);
    herotest::holdItems({{5001, 9}, {5002, 3}});
    testsupport::setOwnAttributes({{1800, 5000}});
    EXPECT_EQ(m_roster->checkCanPetUpgradeStar(77), 2);
    herotest::holdItems({{5001, 10}, {5002, 3}});
    EXPECT_EQ(m_roster->checkCanPetUpgradeStar(77), 0);
    EXPECT_FALSE(m_roster->checkPetMaxStarByPetId(77));

    m_roster->handlerPushPetVo(testsupport::petRecord(10001, 77, 3));
    herotest::holdItems({});
    // 0 therefore does not by itself mean that the star can rise; checkPetMaxStarByPetId tells the
    // top star apart.
    EXPECT_EQ(m_roster->checkCanPetUpgradeStar(77), 0) << "the top star costs nothing";
    EXPECT_TRUE(m_roster->checkPetMaxStarByPetId(77));
    EXPECT_EQ(m_roster->getPetMaxStarByPetId(10002), 0);
    EXPECT_EQ(m_roster->getMaxStarNormal(), 3);
}

TEST_F(PetGrowthTest, SkillListsKeepCastableSkills)
{
    std::vector<int> ids{9};
    // The 9 already in the vector is discarded and the empty piece between the two bars is
    // skipped. getSkillIdsByStr, further down, instead appends to what the vector holds.
    m_roster->getSkillIdListToShow(ids, "101_1|104_1||105_1");
    EXPECT_EQ(ids, (std::vector<int>{101})) << "104 is passive, 105 has no row";
    // Yields the id found in the second list but not in the first; a mere change of order gives 0.
    EXPECT_EQ(m_roster->getOffsetSkill("101_1|102_1", "101_1|102_1|103_1"), 103);
    EXPECT_EQ(m_roster->getOffsetSkill("101_1|102_1", "102_1|101_1"), 0);
    ids = {1};
    m_roster->getSkillIdsByStr("", ids);
    EXPECT_EQ(ids, (std::vector<int>{1}));
    m_roster->getSkillIdsByStr("7_1|8_2", ids);
    EXPECT_EQ(ids, (std::vector<int>{1, 7, 8}));
}

TEST_F(PetGrowthTest, SummonListHoldsHeroesNobodyOwns)
{
    m_roster->handlerPushPetVo(testsupport::petRecord(10001, 77, 1));
    herotest::holdItems({{5002, 4}});
    std::vector<SummonPetVo*> rows;
    m_roster->getSummonPetList(0, rows);
    std::vector<int> ids;
    for (SummonPetVo* pRow : rows) ids.push_back(pRow->getPetVo()->getId());
    EXPECT_EQ(ids, (std::vector<int>{10002, 10003, 10004}));
    EXPECT_EQ(rows[0]->getCount(), 4);
    // The caller owns a reference to each row and must release it after its last use. The vector
    // then still holds the old pointers, which the next call replaces instead of adding to them.
    for (SummonPetVo* pRow : rows) pRow->release();
    m_roster->getSummonPetList(2, rows);
    ids.clear();
    for (SummonPetVo* pRow : rows) {
        ids.push_back(pRow->getPetVo()->getId());
        pRow->release();
    }
    EXPECT_EQ(ids, (std::vector<int>{10002, 10003}));
}

TEST_F(PetGrowthTest, HeroHintNeedsAnOwnedHero)
{
    herotest::holdItems({{5002, 10}});
    EXPECT_TRUE(m_roster->checkSummonPet());
    EXPECT_FALSE(heroHint()) << "no owned hero: the summonable one lights nothing";
    m_roster->handlerPushPetVo(testsupport::petRecord(10001, 77, 1));
    // With nothing but item 5002 held, neither a star nor a quality rise is affordable, so the
    // light comes from the summonable hero.
    EXPECT_TRUE(heroHint());
    herotest::holdItems({});
    EXPECT_FALSE(heroHint());
    herotest::holdItems({{5001, 20}});
    EXPECT_TRUE(heroHint()) << "a quality rise";
}

TEST_F(PetGrowthTest, TalentDotWaitsForTheSystem)
{
    EXPECT_FALSE(m_roster->checkPotential("1_5")) << "system 46 closed at level 10";
    testsupport::setOwnAttributes({{2006, 30}});
    EXPECT_TRUE(m_roster->checkPotential("1_5"));
    // At role level 30 a talent at 5 can still be trained, while 40 and 30 cannot: reaching 30
    // already counts as full.
    EXPECT_FALSE(m_roster->checkPotential("1_40|2_30"));
    EXPECT_FALSE(m_roster->checkPotential(""));
    m_harness.captureLog().clear();
    EXPECT_FALSE(m_roster->checkPotential("3"));
    EXPECT_TRUE(m_harness.captureLog().contains("entry \"3\" has no level"));
    // Star and quality identity are both at their top and nothing is held, which leaves the talent
    // as the reason for the hint.
    m_roster->handlerPushPetVo(testsupport::petRecord(10001, 77, 3, 3, "1_5"));
    EXPECT_TRUE(heroHint()) << "an owned hero can train";
}

TEST_F(PetGrowthTest, AttributeValuesByLevelQualityAndStar)
{
    const std::vector<int> keys{2001, 3000, 3002, 3003, 3012, 3013, 1800};
    std::vector<int> values{5};
    // Star 1 adds 100 per mille, grade-1 skills 50 more on hit.
    m_roster->getBaseAttrMap(values, keys, 10001, 1, 1, 1);
    // One value per key, in the order of the keys; a key without a value, such as 1800, gives 0 in
    // its place, and the old 5 is gone.
    EXPECT_EQ(values, (std::vector<int>{1100, 230, 110, 0, 8, 6, 0}));
    m_roster->getBaseAttrMap(values, {2001}, 10001, 11, 1, 1);
    // The base is 1000, since 1000 * 1.1 = 1100. Ten levels above the first add 2.5 * 10 = 25, and
    // 1025 * 1.1 = 1127.5 is cut to 1127.
    EXPECT_EQ(values, (std::vector<int>{1127})) << "rate 2.5 at level 11 adds 25";
    m_roster->getBaseAttrMap(values, {3002}, 10001, 4, 1, 1);
    // Three levels at 0.3 make 0.9, which is cut to 0, so only the base of 100 and its star bonus
    // remain.
    EXPECT_EQ(values, (std::vector<int>{110})) << "rate 0.3 at level 4 adds 0";
    m_roster->getBaseAttrMap(values, {}, 10001, 4, 1, 1);
    EXPECT_TRUE(values.empty());
    m_harness.captureLog().clear();
    m_roster->getBaseAttrMap(values, {2001, 3000}, 10001, 1, 1, 9);
    EXPECT_EQ(values, (std::vector<int>{0, 0}));
    EXPECT_TRUE(m_harness.captureLog().contains("its values read 0"));
}

}  // namespace
