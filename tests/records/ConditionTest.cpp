/*
 * Checks the rules that open game systems by role level and VIP level. Most tests build a
 * ConditionVo from a JSON row written in place and pass it to ConditionRule together with the
 * levels, so they need no tables. The last test takes the other path: it loads the fixture world,
 * sets the levels on the shared role and asks by condition id.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/Singleton.h"
#include "SharedModule/GameBattelspace/ConditionModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "RecordWorld.h"
#include "testing/Harness.h"

namespace {
// The level goes in as quoted text, but the type is pasted in bare, so the caller picks its JSON
// kind: "true" becomes a boolean and "1" a number.
ConditionVo makeCondition(const std::string& strLevel, const char* pszType, int nVipLevel)
{
    return ConditionVo(jsonRow(R"({"id": 9, "level": ")" + strLevel + R"(", "type": )" + pszType +
                               R"(, "vipLevel": )" + std::to_string(nVipLevel) + "}"));
}

class ConditionTest : public ::testing::Test
{
protected:
    cocos2d::testing::Harness m_harness;
};

TEST_F(ConditionTest, OpeningByLevelOrVipLevel)
{
    // Every case asks for VIP level 3, passed in the loop below. With type false, level 5 opens at
    // VIP 3 through the VIP level alone, and level 10 opens at VIP 0 through the level alone. Both
    // bounds belong to the range: 10 and 999 pass, 1000 does not.
    const struct
    {
        const char* m_pszLevel;
        const char* m_pszType;
        int m_nLevel;
        int m_nVip;
        bool m_bOpen;
    } cases[] = {
        // Either condition is enough.
        {"10_999", "false", 5, 3, true},
        {"10_999", "false", 5, 2, false},
        {"10_999", "false", 10, 0, true},
        {"10_999", "false", 999, 0, true},
        {"10_999", "false", 1000, 0, false},
        // Both are needed.
        {"10_999", "true", 5, 3, false},
        {"10_999", "true", 10, 2, false},
        {"10_999", "true", 10, 3, true},
        {"10_999", "true", 999, 9, true},
        {"10_999", "true", 1000, 9, false},
        // The number 1 is not JSON true: either suffices.
        {"10_999", "1", 5, 3, true},
        // One part: no upper bound.
        {"10", "true", 9, 3, false},
        {"10", "true", 10, 3, true},
        {"10", "true", 100000, 3, true},
        // No usable bounds: the level never counts.
        {"", "true", 50, 3, false},
        {"abc_999", "false", 50, 0, false},
        {"10_abc", "false", 50, 0, false},
        {"abc_999", "false", 50, 3, true},
    };
    for (const auto& c : cases) {
        // The cases share one expectation, so the trace is what tells which of them failed.
        SCOPED_TRACE(testing::Message() << c.m_pszLevel << " type " << c.m_pszType << " at " << c.m_nLevel
                                        << " vip " << c.m_nVip);
        EXPECT_EQ(
            ConditionRule::isSystemOpen(makeCondition(c.m_pszLevel, c.m_pszType, 3), c.m_nLevel, c.m_nVip),
            c.m_bOpen);
    }
}

TEST_F(ConditionTest, MinLevel)
{
    // Text without a usable minimum gives 999. A leading separator is passed over, so "_20_999"
    // still gives 20, while "x_5" gives 999 and does not fall through to the 5.
    const struct
    {
        const char* m_pszLevel;
        int m_nMin;
    } cases[] = {{"", 999}, {"20_999", 20}, {"20", 20}, {"_20_999", 20}, {"x_5", 999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszLevel);
        EXPECT_EQ(makeCondition(c.m_pszLevel, "true", 0).getMinLevel(), c.m_nMin);
    }
}

TEST_F(ConditionTest, FieldsAndTheirKinds)
{
    // Values of the wrong JSON kind are not converted: each such field reads as empty or 0, and
    // the other fields of the row stay readable.
    ConditionVo condition(jsonRow(R"({"id": 4, "module": "arena", "type": true, "level": 10, "vipLevel": 2,
        "image": "sys_1", "order": 1, "guider": "g", "posOrder": 3, "posIndex": 2})"));
    EXPECT_EQ(condition.getId(), 4);
    EXPECT_EQ(condition.getModule(), "arena");
    EXPECT_TRUE(condition.getType());
    EXPECT_EQ(condition.getLevel(), "");  // a number, not text
    EXPECT_EQ(condition.getImage(), 0);   // text, not a number
    EXPECT_EQ(condition.getGuider(), "g");
    EXPECT_EQ(condition.getPosOrder(), 3);
    EXPECT_EQ(condition.getPosIndex(), 2);
}

TEST_F(ConditionTest, NewSystemsAndBarButtons)
{
    ConditionVo announced(jsonRow(R"({"level": "20_999", "order": 1, "posOrder": 2, "posIndex": 1})"));
    // A system is new at exactly its lower bound: 20 matches, 21 no longer does.
    EXPECT_TRUE(ConditionRule::isNewSystemAtLevel(announced, 20));
    EXPECT_FALSE(ConditionRule::isNewSystemAtLevel(announced, 21));
    EXPECT_FALSE(ConditionRule::showsBarButton(announced, 19));
    EXPECT_TRUE(ConditionRule::showsBarButton(announced, 20));
    EXPECT_TRUE(ConditionRule::showsBarButton(announced, 5000));  // the upper bound is not consulted

    // This row differs from the one above in two ways, order 0 and a single bound. The oneBound
    // row after it has order 1, which leaves the missing upper bound as the reason for its
    // refusal.
    ConditionVo quiet(jsonRow(R"({"level": "20", "order": 0, "posOrder": 2, "posIndex": 1})"));
    EXPECT_FALSE(ConditionRule::isNewSystemAtLevel(quiet, 20));
    EXPECT_FALSE(ConditionRule::showsBarButton(quiet, 20));  // the bar wants both bounds
    ConditionVo oneBound(jsonRow(R"({"level": "20", "order": 1})"));
    EXPECT_FALSE(ConditionRule::isNewSystemAtLevel(oneBound, 20)) << "a single number is never announced";

    ConditionVo noButton(jsonRow(R"({"level": "1_999", "posOrder": 1, "posIndex": 0})"));
    // Level 50 lies well inside 1 to 999, so it is not the level that keeps the button away.
    EXPECT_FALSE(ConditionRule::showsBarButton(noButton, 50));
}

TEST_F(ConditionTest, ChecksByIdReadTheRoleLevelAndVipLevel)
{
    // The rows must be in the registry before anything is asked by id.
    loadRecordWorld(m_harness);
    RoleManager* pRole = Singleton<RoleManager>::instance();
    // Key 2006 holds the role level and 2016 the VIP level. Both are set because the role is
    // shared and may carry values from earlier tests. Level 5 with VIP 2 falls short of 10 and of
    // 3.
    pRole->updateAttributes({KeyValue("2006", 5), KeyValue("2016", 2)});
    EXPECT_FALSE(ConditionRule::isSystemOpenById(1));  // 10_999 or VIP 3
    EXPECT_FALSE(ConditionRule::isSystemOpenById(2));  // level 10 and up
    pRole->updateAttributes({KeyValue("2016", 3)});
    EXPECT_TRUE(ConditionRule::isSystemOpenById(1));
    // The reverse case: VIP 0 no longer helps, and level 120 opens both conditions.
    pRole->updateAttributes({KeyValue("2006", 120), KeyValue("2016", 0)});
    EXPECT_TRUE(ConditionRule::isSystemOpenById(1));
    EXPECT_TRUE(ConditionRule::isSystemOpenById(2));
    // An unknown id counts as closed, and the log names the table and the id.
    EXPECT_FALSE(ConditionRule::isSystemOpenById(404));
    EXPECT_TRUE(m_harness.captureLog().contains("table ConditionConfig, id 404"));
}
}  // namespace
