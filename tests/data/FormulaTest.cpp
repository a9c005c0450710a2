/*
 * Feeds short Lua snippets to a LuaExpActuator and checks the number, truth value or log line that
 * comes back. Each test gets its own harness and actuator from the fixture; parameters go in
 * through the setters as n1 to n99, a formula reads them by name, and a failure shows as 0 plus
 * captured log text. The later tests swap the random source behind math.random or lock the Lua
 * globals, to pin down what a formula can reach and how it fails.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "CCAssertion.h"
#include "Common/Singleton.h"
#include "Common/Units/RandomSource.h"
#include "GameData/GameData.h"
#include "GameLuaExport/FormulaModel.h"
#include "GameLuaExport/LuaExpActuator.h"
#include "support/GameWorld.h"
#include "lua.hpp"
#include "testing/Harness.h"
#include "TestPaths.h"

namespace {
class FormulaTest : public ::testing::Test
{
protected:
    FormulaTest() : m_pActuator(LuaExpActuator::create()) {}

    // Searches everything captured since the log was last cleared, so a message from an earlier
    // step of the same test also counts.
    bool logged(const std::string& strText) { return m_harness.captureLog().contains(strText); }

    // Declared before the actuator because members are built in this order: the harness is already
    // up when the constructor calls LuaExpActuator::create().
    cocos2d::testing::Harness m_harness;
    LuaExpActuator* m_pActuator;
};

TEST_F(FormulaTest, ExpressionsIgnoreCase)
{
    m_pActuator->setIntParamter(1, 3);
    m_pActuator->setIntParamter(2, 1);
    // With n1 = 3 and n2 = 1 this is 3*2+1 = 7. The next line needs n1 to survive this evaluation:
    // floor(3/2) is 1, while a cleared n1 would give 0.
    EXPECT_FLOAT_EQ(m_pActuator->execExpressResult("N1*2+N2", true), 7.0f);
    EXPECT_FLOAT_EQ(m_pActuator->execExpressResult("MATH.FLOOR(n1/2)", true), 1.0f);
}

TEST_F(FormulaTest, RoundGoesHalfUpAboveZeroAndByPointFourBelow)
{
    // The negative rows fit ceil(x - 0.4): -2.55 becomes -2.95 and gives -2, while -2.6 becomes
    // -3.0 and gives -3. Plain floor(x + 0.5) would turn -2.55 into -3, so that row tells the two
    // rules apart.
    const struct
    {
        const char* m_pszIn;
        float m_fOut;
    } cases[] = {{"2.5", 3}, {"2.4", 2}, {"-2.5", -2}, {"-2.55", -2}, {"-2.6", -3}, {"0", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszIn);
        EXPECT_FLOAT_EQ(
            m_pActuator->execExpressResult((std::string("math.round(") + c.m_pszIn + ")").c_str(), true),
            c.m_fOut);
    }
    m_pActuator->setFloatParamter(1, 2.5f);
    EXPECT_FLOAT_EQ(m_pActuator->execExpressResult("math.round(n1)", true), 3.0f);
}

TEST_F(FormulaTest, ResultKinds)
{
    // Numeric text is converted, but a table, other text, nil and even true count as 0. That is
    // why tests of a condition elsewhere write "and 1 or 0" to get a number out of it.
    const struct
    {
        const char* m_pszExpression;
        float m_fValue;
    } cases[] = {
        {"'12'", 12},    {"{}", 0}, {"'twelve'", 0}, {"nil", 0}, {"true", 0}, {"string.len('abc')", 3},
        {"7 / 2", 3.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszExpression);
        EXPECT_FLOAT_EQ(m_pActuator->execExpressResult(c.m_pszExpression, true), c.m_fValue);
    }
}

// A failing formula once returned whatever the previous formula had left in "result".
TEST_F(FormulaTest, FailedFormulaAfterAGoodOneGivesZero)
{
    // Leaves a 5 behind on purpose, so a stale result would show up as 5 instead of 0. The first
    // bad formula, "1 +", does not compile; the second, "n1.x.y", compiles and fails only when it
    // runs.
    ASSERT_FLOAT_EQ(m_pActuator->execExpressResult("5", true), 5.0f);
    EXPECT_FLOAT_EQ(m_pActuator->execExpressResult("1 +", true), 0.0f);
    EXPECT_TRUE(logged("[LUA ERROR]"));
    ASSERT_FLOAT_EQ(m_pActuator->execExpressResult("5", true), 5.0f);
    EXPECT_FLOAT_EQ(m_pActuator->execExpressResult("n1.x.y", true), 0.0f);
}

TEST_F(FormulaTest, OnlyValueFunctionsMathAndStringAreReachable)
{
    for (const char* pszName :
         {"os", "io", "package", "debug", "require", "load", "loadstring", "dofile", "loadfile", "module",
          "coroutine", "collectgarbage", "getfenv", "setfenv", "string.dump"}) {
        // A missing name gives 1 and a reachable one gives 2. Neither is 0, so a formula that
        // merely failed cannot pass for a missing name.
        SCOPED_TRACE(pszName);
        EXPECT_FLOAT_EQ(m_pActuator->execExpressResult(
                            (std::string("(") + pszName + " == nil) and 1 or 2").c_str(), true),
                        1.0f);
    }
    for (const char* pszCall : {"os.exit(1)", "io.open('/etc/passwd')", "require('os')"}) {
        SCOPED_TRACE(pszCall);
        // Without this the error logged by the previous call would satisfy the check for this one.
        m_harness.captureLog().clear();
        EXPECT_FLOAT_EQ(m_pActuator->execExpressResult(pszCall, true), 0.0f);
        EXPECT_TRUE(logged("[LUA ERROR]"));
    }
    // The allowed functions still work: 7 + 2 + 2 = 11, the last 2 being the number of arguments
    // select counts.
    EXPECT_FLOAT_EQ(
        m_pActuator->execExpressResult("tonumber('7') + math.max(1, 2) + select('#', 1, 2)", true), 11.0f);
}

TEST_F(FormulaTest, RunawayFormulasAreStopped)
{
    // The loop sits in a function called on the spot because a formula has to be an expression,
    // and a bare while statement is not one.
    EXPECT_FLOAT_EQ(m_pActuator->execExpressResult("(function() while true do end end)()", true), 0.0f);
    EXPECT_TRUE(logged("formula ran too long"));
    EXPECT_FLOAT_EQ(m_pActuator->execExpressResult("string.len(string.rep('x', 100000000))", true), 0.0f);
    EXPECT_TRUE(logged("not enough memory"));
    // Shows that the actuator still works after both stops and that a string of ordinary size
    // stays within the memory limit.
    EXPECT_FLOAT_EQ(m_pActuator->execExpressResult("string.len(string.rep('x', 1000))", true), 1000.0f);
}

// pcall catches the error that stops a formula, so the stop must hold for the code around it too.
TEST_F(FormulaTest, CaughtStopStillEndsTheFormula)
{
    // The outer loop starts new work each time the inner error is caught. If a catch used the stop
    // up, these formulas would never return and the test would hang. The variants catch it with
    // pcall, with a pcall inside a pcall, and with xpcall and its handler.
    for (const char* pszExpression :
         {"(function() while true do pcall(function() while true do end end) end end)()",
          "(function() while true do pcall(pcall, function() while true do end end) "
          "end end)()",
          "(function() while true do xpcall(function() while true do end end, "
          "function() return 1 end) end end)()"}) {
        SCOPED_TRACE(pszExpression);
        EXPECT_FLOAT_EQ(m_pActuator->execExpressResult(pszExpression, true), 0.0f);
    }
    // Ordinary errors can still be caught: pcall returns false and 3, select takes the 3, and 3 +
    // 1 is 4.
    EXPECT_FLOAT_EQ(m_pActuator->execExpressResult("select(2, pcall(error, 3)) + 1", true), 4.0f);
}

// Work done inside C library calls escapes the instruction count, so it must be bounded some other way.
TEST_F(FormulaTest, LibraryCallsCannotRunAwayInsideC)
{
    // The first formula builds an empty string, so a memory limit alone would not stop it. The two
    // finds use patterns that backtrack heavily. The last two are cheap and would give 2 and 1 if
    // gsub and match worked, so their 0 shows that these fail whatever the input size.
    for (const char* pszExpression :
         {"string.len(string.rep('', 1e15))",
          "string.find(string.rep('a', 200000), string.rep('a?', 200000))",
          "string.find(string.rep('a', 40), string.rep('a*', 20) .. 'b')",
          "select('#', ('a'):gsub('a', 'b'))", "string.match('a', 'a') and 1 or 0"}) {
        SCOPED_TRACE(pszExpression);
        EXPECT_FLOAT_EQ(m_pActuator->execExpressResult(pszExpression, true), 0.0f);
    }
    EXPECT_FLOAT_EQ(m_pActuator->execExpressResult("string.len(('ab'):rep(3))", true), 6.0f);
}

TEST_F(FormulaTest, ParametersBelongToTheirActuator)
{
    // 99 is the highest index accepted. Values read back as text whichever setter stored them, and
    // a parameter that was never set reads "0".
    m_pActuator->setIntParamter(99, 4);
    m_pActuator->setStringParamter(2, "abc");
    EXPECT_EQ(m_pActuator->toString(99), "4");
    EXPECT_EQ(m_pActuator->toString(2), "abc");
    EXPECT_EQ(m_pActuator->toString(3), "0");

    LuaExpActuator* pOther = LuaExpActuator::create();
    EXPECT_EQ(pOther->toString(99), "0");
    m_pActuator->cleanParamter();
    EXPECT_EQ(m_pActuator->toString(99), "0");
}

TEST_F(FormulaTest, ParameterIndexOutsideOneToNinetyNineIsAProgrammingError)
{
    // 0 and 100 lie just outside the two ends of the range. Reading is checked as strictly as
    // writing.
    for (int nIndex : {0, 100, -1}) {
        SCOPED_TRACE(nIndex);
        EXPECT_THROW(m_pActuator->setIntParamter(nIndex, 1), cocos2d::CCAssertionError);
        EXPECT_THROW(m_pActuator->toString(nIndex), cocos2d::CCAssertionError);
    }
}

TEST_F(FormulaTest, CodeThatReturnsTrueIsReported)
{
    // Code that returns nothing succeeds, while a returned 2 makes execExpress give false and log
    // the code that ran.
    EXPECT_TRUE(m_pActuator->execExpress("local x = 1", false));
    EXPECT_FALSE(m_pActuator->execExpress("return 2", false));
    EXPECT_TRUE(logged("Lua Express Error:return 2"));
    // An assignment made by the code itself lands in the parameter. With false as the second
    // argument it stays readable afterwards; with true the parameters are back to "0" once the
    // code has run.
    EXPECT_TRUE(m_pActuator->execExpress("n5 = 9", false));
    EXPECT_EQ(m_pActuator->toString(5), "9");
    EXPECT_TRUE(m_pActuator->execExpress("n5 = 9", true));
    EXPECT_EQ(m_pActuator->toString(5), "0");
}

// Numbers beyond what the conversions can hold are compared or clamped, never converted as they are.
TEST_F(FormulaTest, NumbersBeyondFloatAndIntegerRange)
{
    // The return value acts as an error code: 2 and both huge numbers mean failure, while 0.5,
    // whose whole part is 0, and NaN do not.
    EXPECT_FALSE(m_pActuator->execExpress("return 1e300", false));
    EXPECT_FALSE(m_pActuator->execExpress("return -1e300", false));
    EXPECT_TRUE(m_pActuator->execExpress("return 0/0", false));
    EXPECT_TRUE(m_pActuator->execExpress("return 0.5", false));
    // Compared with EXPECT_EQ because EXPECT_FLOAT_EQ would also accept the largest finite float
    // as equal to infinity. 3e38 is below that largest float, about 3.4e38, and has to come
    // through unchanged.
    EXPECT_EQ(m_pActuator->execExpressResult("1e300", true), std::numeric_limits<float>::infinity());
    EXPECT_EQ(m_pActuator->execExpressResult("-1e300", true), -std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(m_pActuator->execExpressResult("3e38", true), 3e38f);
}

TEST_F(FormulaTest, FormulaTableFindsShippedFormulas)
{
    testsupport::loadWorldTables(m_harness, GAME_RESOURCE_ROOT);

    FormulaVo* pFormula = FormulaTable::sharedTable()->indexFormulaVoByBaseId(10014);
    ASSERT_NE(pFormula, nullptr);
    // The shipped formula gets 10 in each of n1 to n10, so a change to its expression in the table
    // can move the expected 82.
    for (int i = 1; i <= 10; ++i) m_pActuator->setIntParamter(i, 10);
    EXPECT_FLOAT_EQ(m_pActuator->execExpressResult(pFormula->getExpression().c_str(), true), 82.0f);

    EXPECT_EQ(FormulaTable::sharedTable()->indexFormulaVoByBaseId(424242), nullptr);
    EXPECT_TRUE(logged("the server sent a value the tables lack: table FormulaConfig, id 424242"));
}

// Hands out the numbers it was given, in turn.
class ScriptedRandomSource : public RandomSource
{
public:
    explicit ScriptedRandomSource(std::vector<double> values) : m_values(std::move(values)) {}
    // Starts again from the first number after the last. The list must not be empty, because the
    // index is taken modulo its size.
    double nextUnit() override { return m_values[m_nNext++ % m_values.size()]; }

private:
    std::vector<double> m_values;
    std::size_t m_nNext = 0;
};

// Puts a source in for one test and the previous one back after it.
class ScopedRandomSource
{
public:
    explicit ScopedRandomSource(RandomSource* pSource) : m_pPrevious(RandomSource::set(pSource)) {}
    ~ScopedRandomSource() { RandomSource::set(m_pPrevious); }

private:
    RandomSource* m_pPrevious;
};

TEST_F(FormulaTest, MathRandomDrawsFromTheGameSource)
{
    ScriptedRandomSource scripted({0.5, 0.0, 0.999, 0.25, 0.75});
    // Declared after the source it installs, so it is destroyed first and the game never keeps a
    // pointer to a dead source.
    ScopedRandomSource scope(&scripted);
    // The order matters, as each call takes the next scripted number. 0.0 and 0.999 reach both
    // ends of 1 to 10, and 0.25 over the four values 3 to 6 gives 3 + floor(0.25*4) = 4.
    const struct
    {
        const char* m_pszExpression;
        float m_fValue;
    } cases[] = {
        {"math.random()", 0.5f},     {"math.random(10)", 1},          {"math.random(10)", 10},
        {"math.random(3, 6)", 4},    {"math.random(-2, -2)", -2},
        // An empty interval is a formula error, so 0, and the number drawn for it is gone.
        {"math.random(0)", 0},       {"math.random(5, 4)", 0},
        {"math.randomseed == nil and 1 or 0", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszExpression);
        EXPECT_FLOAT_EQ(m_pActuator->execExpressResult(c.m_pszExpression, true), c.m_fValue);
    }
}

TEST_F(FormulaTest, TheSameSeedGivesTheSameFormulaResults)
{
    auto draw = [this](std::uint32_t nSeed) {
        // A new source for each call restarts the sequence from the seed; one shared source would
        // carry on where the first draw stopped.
        SeededRandomSource seeded(nSeed);
        ScopedRandomSource scope(&seeded);
        std::vector<float> values;
        for (int i = 0; i < 8; ++i) values.push_back(m_pActuator->execExpressResult("math.random(1, 1000000)", true));
        return values;
    };
    const std::vector<float> first = draw(42);
    EXPECT_EQ(draw(42), first);
    EXPECT_NE(draw(43), first);
    for (float fValue : first) {
        EXPECT_GE(fValue, 1.0f);
        EXPECT_LE(fValue, 1000000.0f);
    }
}

// When reaching a global raises (here a metatable put on the globals through the state itself), the
// actuator's own reads and writes fail with a log line instead of raising outside any protected call,
// which would end the process.
TEST_F(FormulaTest, GlobalsThatRaiseStopNoEvaluation)
{
    // The globals are emptied with rawset first because __index and __newindex run only for absent
    // keys; a parameter still present would be read and written without raising.
    ASSERT_EQ(luaL_dostring(m_pActuator->getLuaState(),
                            "for i = 1, 99 do rawset(_G, 'n' .. i, nil) end rawset(_G, 'result', nil) "
                            "setmetatable(_G, {__newindex = function() error('locked') end, "
                            "__index = function() error('locked') end})"),
              0);
    m_harness.captureLog().clear();
    m_pActuator->setIntParamter(1, 5);
    m_pActuator->setStringParamter(2, "x");
    // A failed read gives empty text, unlike the "0" of a parameter that was never set.
    EXPECT_EQ(m_pActuator->toString(1), "");
    EXPECT_FLOAT_EQ(m_pActuator->execExpressResult("1 + 1", true), 0.0f);
    m_pActuator->cleanParamter();
    EXPECT_GE(m_harness.captureLog().count("locked"), 4) << m_harness.captureLog().joined();
}

}  // namespace
