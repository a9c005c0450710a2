// The hero tables the shared widgets read: heroes by soul stone, grades by quality identity and the
// common top star.

#include "CSJsonReader.h"
#include "GameData/TableNames.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "WidgetWorld.h"

#include <gtest/gtest.h>

namespace {

// The last argument tells the reader not to collect comments from the text. The parse result is
// not looked at here, so a typo in a test's JSON shows up later, in the expectations on the record
// made from it.
CSJson::Value row(const std::string& strJson)
{
    CSJson::Value value;
    CSJson::Reader().parse(strJson, value, false);
    return value;
}

// m_harness is declared before m_world because members are built in that order and the world needs
// a finished harness. They are destroyed in reverse, so the harness also outlives the world.
class HeroRecordsTest : public ::testing::Test
{
protected:
    HeroRecordsTest() : m_world(m_harness) {}
    cocos2d::testing::Harness m_harness;
    WidgetWorld m_world;
};

TEST_F(HeroRecordsTest, SoulStonesNameTheirHeroes)
{
    PetBaseAttrVo* pHero = PetBaseAttrTable::getPetBaseAttrVoByStoneId(20002);
    ASSERT_NE(pHero, nullptr);
    EXPECT_EQ(pHero->getId(), 10002);
    EXPECT_EQ(pHero->getHeadIcon(), "10002");
    EXPECT_EQ(pHero->getStarCount(), 1);
    EXPECT_EQ(PetBaseAttrTable::getPetBaseAttrVoByStoneId(21001), nullptr);
    EXPECT_EQ(PetBaseAttrTable::indexRecord(10003)->getSoulStoneId(), 20003);
    EXPECT_EQ(PetBaseAttrTable::indexRecord(99999), nullptr);
}

TEST_F(HeroRecordsTest, SharedStoneGoesToTheHeroFirstAsText)
{
    PetBaseAttrTable* pTable = static_cast<PetBaseAttrTable*>(PetBaseAttrTable::create("PetConfigProbe", "id"));
    pTable->makeRecord(row(R"({"id": 9, "soulStoneId": 5})"), 9);
    pTable->makeRecord(row(R"({"id": 10, "soulStoneId": 5})"), 10);
    // A stone id of 0 means the hero has none. The record is made, but looking up 0 below must
    // still give null instead of hero 12.
    pTable->makeRecord(row(R"({"id": 12, "soulStoneId": 0})"), 12);
    // "10" sorts before "9".
    ASSERT_NE(pTable->findByStoneId(5), nullptr);
    EXPECT_EQ(pTable->findByStoneId(5)->getId(), 10);
    EXPECT_EQ(pTable->findByStoneId(0), nullptr);
}

TEST_F(HeroRecordsTest, QualityIdentityGivesItsGradeOrOne)
{
    ASSERT_NE(QualityUpgradeClientTable::indexRecord(3), nullptr);
    EXPECT_EQ(QualityUpgradeClientTable::getQuality(2), 2);
    EXPECT_EQ(QualityUpgradeClientTable::indexRecord(3)->getUpgradeCount(), 3);
    EXPECT_EQ(QualityUpgradeClientTable::indexRecord(77), nullptr);
    // Identity 77 has no record, as the line above shows, so the grade falls back to 1 and not to
    // 0.
    EXPECT_EQ(QualityUpgradeClientTable::getQuality(77), 1);
}

TEST_F(HeroRecordsTest, TopStarIsTheFirstStarWithoutCost)
{
    EXPECT_EQ(Singleton<PetEnlistManager>::instance()->getMaxStarNormal(), 5);
    PetStarConfigTable* pTable = static_cast<PetStarConfigTable*>(PetStarConfigTable::create(PetStarConfig, "id"));
    pTable->makeRecord(row(R"({"id": 1, "star": 1, "costItems": "20001_10"})"), 1);
    // Star 1 has a cost, so no star qualifies yet and the answer is 0.
    EXPECT_EQ(pTable->getFirstStarWithoutCost(), 0);
    pTable->makeRecord(row(R"({"id": 2, "star": 3, "costItems": ""})"), 2);
    pTable->makeRecord(row(R"({"id": 3, "star": 4, "costItems": ""})"), 3);
    // Stars 3 and 4 both have empty costs, and the earlier one wins. The earlier answer of 0 must
    // not stick: records added after the first query still count.
    EXPECT_EQ(pTable->getFirstStarWithoutCost(), 3);
}

}  // namespace
