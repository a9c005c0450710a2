// The record comparison of the module cases: equal records pass, and a
// difference is named by the path of the first field that differs, through
// lists and nested records, with both values.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/UserProtocol.h"
#include "support/RecordComparison.h"

using testsupport::sameValue;
using UserProtocol::AccountVO;

namespace {

// Builds the same record anew on each call, so a change made for one row can't leak into the next.
// The second role keeps its default presence of 0, which lets a row switch it to 1.
AccountVO account()
{
    AccountVO vo;
    vo.present = 1;
    vo.userName = "abc";
    vo.roles.resize(2);
    vo.roles[0].present = 1;
    vo.roles[0].playerId = 300;
    vo.roles[0].roleName = "Ann";
    vo.result = 0;
    vo.loginKey = "key";
    return vo;
}

TEST(RecordComparison, FirstDifferingFieldIsNamedWithBothValues)
{
    // The changes are lambdas without captures, which convert to plain function pointers. A null
    // difference marks the row whose records must compare equal; it shows that the other rows fail
    // because of their change.
    const struct
    {
        const char* name;
        void (*change)(AccountVO&);
        const char* difference;
    } rows[] = {
        {"control: no change", [](AccountVO&) {}, nullptr},
        {"presence", [](AccountVO& vo) { vo.present = 0; }, "present: expected 1, got 0"},
        {"string field", [](AccountVO& vo) { vo.userName = "abd"; }, "userName: expected \"abc\", got \"abd\""},
        {"list length", [](AccountVO& vo) { vo.roles.pop_back(); }, "roles: expected 2 elements, got 1"},
        {"field of a list element", [](AccountVO& vo) { vo.roles[0].playerId = 301; },
         "roles[0].playerId: expected 300, got 301"},
        {"presence of a list element", [](AccountVO& vo) { vo.roles[1].present = 1; },
         "roles[1].present: expected 0, got 1"},
        {"the first of two differences", [](AccountVO& vo) {
             // The role name is compared before the login key, so only the role name may appear in
             // the message although both differ.
             vo.roles[0].roleName = "Bob";
             vo.loginKey = "other";
         },
         "roles[0].roleName: expected \"Ann\", got \"Bob\""},
        {"last field", [](AccountVO& vo) { vo.loginKey = ""; }, "loginKey: expected \"key\", got \"\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AccountVO changed = account();
        row.change(changed);
        // The order of the arguments matters: the first is reported as expected, the second as
        // got.
        const ::testing::AssertionResult result = sameValue(account(), changed);
        if (row.difference == nullptr) {
            EXPECT_TRUE(result);
        } else {
            EXPECT_FALSE(result);
            // message() gives a C string; with std::string on the other side the texts are
            // compared, not the pointers.
            EXPECT_EQ(std::string("first difference at ") + row.difference, result.message());
        }
    }
}

TEST(RecordComparison, PlainValuesAndListsOfThem)
{
    EXPECT_TRUE(sameValue(7, 7));
    // A bare value has no field name, so its path is the word "value"; an element of a bare list
    // starts its path with the index, as in [1].
    EXPECT_EQ(std::string("first difference at value: expected 7, got -7"), sameValue(7, -7).message());
    EXPECT_EQ(std::string("first difference at [1]: expected 2, got 3"),
              sameValue(std::vector<int>{1, 2}, std::vector<int>{1, 3}).message());
    // A signed char has to be printed as a number. Printed as a character, 1 and 2 would be
    // unreadable control characters in the message.
    const signed char flag = 1;
    const signed char other = 2;
    EXPECT_EQ(std::string("first difference at value: expected 1, got 2"), sameValue(flag, other).message());
}

}  // namespace
