// Random role names from the shipped name tables, with scripted and seeded random sources.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "CoreController/GameController.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "Common/Units/RandomSource.h"
#include "support/GameWorld.h"
#include "GameModule/GameRandomName/RandomNameManager.h"
#include "support/ScopedTableRow.h"
#include "support/ScriptedRandom.h"
#include "testing/Harness.h"
#include "TestPaths.h"

USING_NS_CC;

namespace {

class RandomNameTest : public ::testing::Test
{
protected:
    RandomNameTest()
    {
        testsupport::loadWorldTables(m_harness, GAME_RESOURCE_ROOT);
        m_pNames = Singleton<RandomNameManager>::instance();
    }

    cocos2d::testing::Harness m_harness;
    RandomNameManager* m_pNames;
};

// Splits a drawn name into its family name (one of the shipped ones) and the rest.
std::string givenPart(const std::string& strName)
{
    for (const char* pszFamily : {"Storm", "Frost", "Ash", "Oak"})
        if (strName.compare(0, std::strlen(pszFamily), pszFamily) == 0)
            return strName.substr(std::strlen(pszFamily));
    ADD_FAILURE() << strName << " starts with no family name";
    return "";
}

TEST_F(RandomNameTest, EachNameTakesTypeFamilyAndGivenDrawsInThatOrder)
{
    ScriptedRandom random;
    random.queue({0.9, 0.0, 0.99});
    EXPECT_EQ("StormKai", m_pNames->makeARandomNameByGender(1));
    EXPECT_EQ(0u, random.left());
    random.queue({0.0, 0.3, 0.0});
    EXPECT_EQ("FrostRowan", m_pNames->makeARandomNameByGender(0));
    random.queue({0.0, 0.99, 0.5});
    EXPECT_EQ("OakIvy", m_pNames->makeARandomNameByGender(2));
    EXPECT_EQ(0u, random.left());
}

TEST_F(RandomNameTest, MaleDrawsFromRowsOfGenderZeroOthersFromTheRest)
{
    SeededRandomSource seeded(7);
    RandomSource* pPrevious = RandomSource::set(&seeded);
    const std::set<std::string> rowsOfGenderZero = {"Bram", "Tor", "Kai"};
    const std::set<std::string> otherRows = {"Rowan", "Ivy", "Mae"};
    struct Case
    {
        int gender;
        const std::set<std::string>* given;
    } cases[] = {{1, &rowsOfGenderZero}, {0, &otherRows}, {2, &otherRows}, {-3, &otherRows}};
    for (const Case& c : cases) {
        std::set<std::string> seen;
        for (int i = 0; i < 40; ++i) seen.insert(givenPart(m_pNames->makeARandomNameByGender(c.gender)));
        EXPECT_EQ(*c.given, seen) << "gender " << c.gender;
    }
    RandomSource::set(pPrevious);
}

// The board lets a player type six characters: a drawn name keeps to what could be typed, whatever the
// draws, and a limit no pair fits gives no name.
TEST_F(RandomNameTest, ABoundedNameKeepsWithinTheCharactersAPlayerMayType)
{
    const struct
    {
        int gender;
        unsigned int max;
        std::set<std::string> names;
    } cases[] = {{1, 6, {"AshTor", "AshKai", "OakTor", "OakKai"}},
                 {0, 6, {"AshIvy", "AshMae", "OakIvy", "OakMae"}},
                 {1, 8, {"StormTor", "StormKai", "FrostTor", "FrostKai", "AshBram", "AshTor", "AshKai", "OakBram",
                         "OakTor", "OakKai"}},
                 {0, 8, {"StormIvy", "StormMae", "FrostIvy", "FrostMae", "AshRowan", "AshIvy", "AshMae", "OakRowan",
                         "OakIvy", "OakMae"}},
                 {1, 5, {""}}};
    ScriptedRandom random;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.gender) + " within " + std::to_string(c.max));
        std::set<std::string> seen;
        for (double family : {0.0, 0.3, 0.5, 0.8, 0.99})
            for (double given : {0.0, 0.4, 0.99}) {
                random.queue({0.5, family, given});
                seen.insert(m_pNames->makeARandomNameByGender(c.gender, c.max));
                // A limit no pair fits leaves the name's two draws untaken.
                EXPECT_EQ(random.left(), c.names.count("") ? 2u : 0u);
                while (random.left() > 0) random.nextUnit();
            }
        EXPECT_EQ(c.names, seen);
    }
}

// A new draw never shows the name shown now while another fits, whatever the draws; the only name that
// fits is drawn again.
TEST_F(RandomNameTest, ABoundedNameIsNeverTheOneShownWhileAnotherFits)
{
    ScriptedRandom random;
    for (const char* pszShown : {"AshTor", "AshKai", "OakTor", "OakKai"})
        for (double family : {0.0, 0.5, 0.99})
            for (double given : {0.0, 0.99}) {
                SCOPED_TRACE(std::string(pszShown) + " " + std::to_string(family) + " " + std::to_string(given));
                random.queue({0.5, family, given});
                const std::string strName = m_pNames->makeARandomNameByGender(1, 6, pszShown);
                EXPECT_NE(pszShown, strName);
                EXPECT_FALSE(strName.empty());
                EXPECT_EQ(0u, random.left());
            }
    // A name shown that does not fit leaves every fitting name drawable.
    random.queue({0.5, 0.0, 0.0});
    EXPECT_EQ("AshTor", m_pNames->makeARandomNameByGender(1, 6, "StormBram"));
    {
        // "Ash" and "Tor" alone: "AshTor" is the one male name within six characters.
        ScopedTable families(FamilyNameConfig);
        for (int nId : {1, 2, 4}) families.removeRow(nId);
        ScopedTable given(GreatNameConfig);
        given.removeRow(5);
        m_pNames->startRun();
        random.queue({0.5, 0.99, 0.99});
        EXPECT_EQ("AshTor", m_pNames->makeARandomNameByGender(1, 6, "AshTor"));
        EXPECT_EQ(0u, random.left());
    }
    m_pNames->startRun();
}

TEST_F(RandomNameTest, SignsNeverMakeANameAndStartRunRebuildsTheLists)
{
    m_pNames->startRun();
    const std::deque<std::string> families(m_pNames->getFamilyNames());
    EXPECT_EQ((std::deque<std::string>{"Storm", "Frost", "Ash", "Oak"}), families);
    EXPECT_EQ((std::deque<std::string>{"Bram", "Tor", "Kai"}), m_pNames->getNamesA());
    EXPECT_EQ((std::deque<std::string>{"Rowan", "Ivy", "Mae"}), m_pNames->getNamesB());
}

TEST_F(RandomNameTest, EmptyTablesGiveAnEmptyName)
{
    ScriptedRandom random;
    {
        ScopedTable noGiven(GreatNameConfig);
        noGiven.removeAllRows();
        EXPECT_EQ("", m_pNames->makeARandomNameByGender(1));
        EXPECT_EQ("", m_pNames->makeARandomNameByGender(0));
    }
    {
        ScopedTable noFamily(FamilyNameConfig);
        noFamily.removeAllRows();
        m_pNames->parseFamilyNamesVector();
        EXPECT_EQ("", m_pNames->makeARandomNameByGender(1));
    }
    m_pNames->startRun();
    random.queue({0.0, 0.0, 0.0});
    EXPECT_EQ("StormBram", m_pNames->makeARandomNameByGender(1)) << "the tables are read again once filled";
}

}  // namespace
