/*
 * Checks how a monster's total power is worked out by formula 10014 and how monster and pet rows
 * are read and looked up. The power tests build a MonsterVo from JSON, call calcMonsterPower and,
 * in some, swap the formula's expression between calls to see whether a stored result is reused.
 * The formula row is shared by the whole program, so the fixture saves its text and restores it
 * after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/Singleton.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameLuaExport/FormulaModel.h"
#include "SharedModule/GameGoldMonster/MonsterManager.h"
#include "SharedModule/GameGoldMonster/MonsterModel.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "RecordWorld.h"
#include "testing/Harness.h"

namespace {
// Attributes 11 to 20 in the order the power formula takes them; the fixture's formula 10014 gives
// 1234.9 only when every parameter arrives in its place, and -3.5 otherwise.
const char* const kOrderedMonster =
    R"({"id": 1, "hpMax": 11, "physiAttack": 12, "physiDefense": 13, "hit": 14,
    "dodge": 15, "critical": 16, "criticalResist": 17, "focus": 18, "block": 19, "speed": 20})";

class MonsterPowerTest : public ::testing::Test
{
protected:
    MonsterPowerTest()
    {
        loadRecordWorld(m_harness);
        // Formulas are found only once the world is loaded, so this follows loadRecordWorld. The
        // text is copied because tests overwrite it in the row itself.
        m_pFormula = FormulaTable::sharedTable()->indexFormulaVoByBaseId(10014);
        m_strFormula = m_pFormula ? m_pFormula->getExpression() : "";
    }
    ~MonsterPowerTest() override
    {
        // Runs even after a test has stopped at its null assertion, hence the check.
        if (m_pFormula) m_pFormula->setExpression(m_strFormula);
    }

    cocos2d::testing::Harness m_harness;
    FormulaVo* m_pFormula = nullptr;
    std::string m_strFormula;
};

TEST_F(MonsterPowerTest, FormulaGetsTheTenAttributesInOrderAndTruncates)
{
    ASSERT_NE(m_pFormula, nullptr);
    MonsterVo monster(jsonRow(kOrderedMonster));
    // The total stays 0 until calcMonsterPower has run, which also stores its result. The fraction
    // is cut off, not rounded: 1234.9 gives 1234.
    EXPECT_EQ(monster.getTotalPower(), 0);
    EXPECT_EQ(monster.calcMonsterPower(), 1234);
    EXPECT_EQ(monster.getTotalPower(), 1234);
}

TEST_F(MonsterPowerTest, EachSwappedPairOfAttributesIsNoticed)
{
    const char* const keys[] = {"hpMax",    "physiAttack",    "physiDefense", "hit",   "dodge",
                                "critical", "criticalResist", "focus",        "block", "speed"};
    for (int i = 0; i + 1 < 10; ++i) {
        SCOPED_TRACE(keys[i]);
        // A fresh row each round keeps one swap from adding to the next. For i = 0, hpMax becomes
        // 12 and physiAttack 11; the formula then gives -3.5, cut toward zero to -3.
        CSJson::Value row = jsonRow(kOrderedMonster);
        row[keys[i]] = 12 + i;
        row[keys[i + 1]] = 11 + i;
        EXPECT_EQ(MonsterVo(row).calcMonsterPower(), -3);
    }
}

TEST_F(MonsterPowerTest, PositivePowerIsComputedOnce)
{
    ASSERT_NE(m_pFormula, nullptr);
    MonsterVo monster(jsonRow(kOrderedMonster));
    ASSERT_EQ(monster.calcMonsterPower(), 1234);
    // The stored 1234 is positive, so the new expression is not evaluated for this record.
    m_pFormula->setExpression("77");
    EXPECT_EQ(monster.calcMonsterPower(), 1234);
    // Another record still evaluates for itself.
    EXPECT_EQ(MonsterVo(jsonRow(kOrderedMonster)).calcMonsterPower(), 77);
}

TEST_F(MonsterPowerTest, PowerOfZeroOrLessIsComputedAgain)
{
    ASSERT_NE(m_pFormula, nullptr);
    // The nine attributes left out do not stop the evaluation; the formula just gives its -3.5.
    MonsterVo monster(jsonRow(R"({"id": 2, "hpMax": 1})"));
    EXPECT_EQ(monster.calcMonsterPower(), -3);
    EXPECT_EQ(monster.getTotalPower(), -3);
    // Neither -3 nor 0 counts as a finished result, so each next call evaluates again. 42 is
    // positive and stays, which is why the expression "5" changes nothing.
    m_pFormula->setExpression("0");
    EXPECT_EQ(monster.calcMonsterPower(), 0);
    m_pFormula->setExpression("42.99");
    EXPECT_EQ(monster.calcMonsterPower(), 42);
    m_pFormula->setExpression("5");
    EXPECT_EQ(monster.calcMonsterPower(), 42);
}

TEST_F(MonsterPowerTest, FailingFormulaGivesZeroAndIsRetried)
{
    ASSERT_NE(m_pFormula, nullptr);
    MonsterVo monster(jsonRow(kOrderedMonster));
    // An expression that cannot be evaluated gives 0, so the next call tries again.
    m_pFormula->setExpression("1 +");
    EXPECT_EQ(monster.calcMonsterPower(), 0);
    // 1e30 does not fit an int and is held at the largest one, 2147483647.
    m_pFormula->setExpression("1e30");
    EXPECT_EQ(monster.calcMonsterPower(), 2147483647);
}

TEST_F(MonsterPowerTest, RowsReadByTheFieldRules)
{
    MonsterVo* pImp = Singleton<MonsterManager>::instance()->getMonsterVoVoById(40001);
    ASSERT_NE(pImp, nullptr);
    EXPECT_EQ(pImp->getName(), "Bramble Imp");
    EXPECT_EQ(pImp->getLevel(), 3);
    EXPECT_TRUE(pImp->getBook());
    EXPECT_EQ(pImp->getAttrAdd(), "3002_10|3004_5");
    EXPECT_EQ(pImp->getSpeedAttr(), 20);
    EXPECT_EQ(pImp->getFocusAttr(), 18);

    // "level" given as text, "hide" as the number 1, "book" missing.
    MonsterVo* pBat = Singleton<MonsterManager>::instance()->getMonsterVoVoById(40002);
    ASSERT_NE(pBat, nullptr);
    EXPECT_EQ(pBat->getLevel(), 0);
    EXPECT_FALSE(pBat->getHide());
    EXPECT_FALSE(pBat->getBook());
    EXPECT_EQ(pBat->getHeadIcon(), "");
}

TEST_F(MonsterPowerTest, LookupsByIdAndMissingIds)
{
    MonsterManager* pManager = Singleton<MonsterManager>::instance();
    PetBaseAttrVo* pHero = pManager->getTherionVoById(10001);
    ASSERT_NE(pHero, nullptr);
    EXPECT_EQ(pHero->getName(), "Ember Fox");
    // A missing id gives null and a log line with the table and id. Monsters and pets come from
    // separate tables, so both are tried.
    EXPECT_EQ(pManager->getMonsterVoVoById(49999), nullptr);
    EXPECT_TRUE(m_harness.captureLog().contains("table MonsterConfig, id 49999"));
    EXPECT_EQ(pManager->getTherionVoById(19999), nullptr);
    EXPECT_TRUE(m_harness.captureLog().contains("table PetConfig, id 19999"));
}
}  // namespace
