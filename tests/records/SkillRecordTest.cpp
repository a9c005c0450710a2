/*
 * Looks up skills and buffs in the fixture world through the shared SkillManager and through
 * SkillBaseTable's static lookup, and checks which column is the key and how odd cells read. The
 * fixture loads the records before a test body runs, so lookups by id give a record or, with a log
 * line, null.
 */
#include <gtest/gtest.h>

#include "Common/Singleton.h"
#include "SharedModule/GameSkill/SkillDataModel.h"
#include "SharedModule/GameSkill/SkillManager.h"
#include "RecordWorld.h"
#include "testing/Harness.h"

namespace {
class SkillRecordTest : public ::testing::Test
{
protected:
    SkillRecordTest() { loadRecordWorld(m_harness); }

    cocos2d::testing::Harness m_harness;
    // Fetched after m_harness is built but before the constructor body loads the records, so the
    // manager must not need the tables at that moment.
    SkillManager* m_pSkills = Singleton<SkillManager>::instance();
};

TEST_F(SkillRecordTest, SkillsAreFoundByTheirSkillIdColumn)
{
    SkillBaseVo* pSkill = m_pSkills->getSkillVoById(50001);
    ASSERT_NE(pSkill, nullptr);
    EXPECT_EQ(pSkill->getName(), "Flame Bite");
    EXPECT_EQ(pSkill->getEffectHit(), "a_1|b_2");
    EXPECT_EQ(pSkill->getEffectHitSound(), 2);
    EXPECT_EQ(pSkill->getSkillIconType(), 1);
    // The row's "id" member is not a key.
    EXPECT_EQ(m_pSkills->getSkillVoById(3), nullptr);
    EXPECT_TRUE(m_harness.captureLog().contains("table SkillConfig, id 3"));

    ASSERT_NE(SkillBaseTable::sharedTable(), nullptr);
    // Battle code asks the table class itself, without a table at hand.
    EXPECT_EQ(SkillBaseTable::indexRecordForKey("50002"), m_pSkills->getSkillVoById(50002));
    EXPECT_EQ(SkillBaseTable::indexRecordForKey("50999"), nullptr);
    EXPECT_EQ(SkillBaseTable::indexRecordForKey(nullptr), nullptr);
}

TEST_F(SkillRecordTest, SkillNameFlagIsTrueOnlyForJsonTrue)
{
    // This row's flag is a number, and a number does not count as true.
    EXPECT_FALSE(m_pSkills->getSkillVoById(50001)->getSkillName());  // the number 1
    EXPECT_TRUE(m_pSkills->getSkillVoById(50002)->getSkillName());
    SkillBaseVo empty(jsonRow("{}"));
    EXPECT_EQ(empty.getSkillId(), 0);
    EXPECT_EQ(empty.getDescription(), "");
    EXPECT_FALSE(empty.getSkillName());
}

TEST_F(SkillRecordTest, BuffDescriptionIsReadFromCapitalD)
{
    SkillBufferVo* pBurn = m_pSkills->getSkillBufferVoById(51001);
    ASSERT_NE(pBurn, nullptr);
    EXPECT_EQ(pBurn->getDescription(), "Loses hit points each round.");
    EXPECT_EQ(pBurn->getCoolTime(), 2);
    SkillBufferVo* pShield = m_pSkills->getSkillBufferVoById(51002);
    ASSERT_NE(pShield, nullptr);
    // The shield row still reads its name, so the empty text concerns the description alone.
    EXPECT_EQ(pShield->getDescription(), "");
    EXPECT_EQ(pShield->getName(), "Shield");
}
}  // namespace
