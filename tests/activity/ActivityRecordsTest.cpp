// The activity centre's records as rows give them, and the shipped tables as the screens read them.
#include <gtest/gtest.h>

#include "GameModule/GameActivity/ActivityModel.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "support/JsonRow.h"

TEST(ActivityRecordsTest, TheSignInFlagIsTrueOnlyForTheLiteralTrue)
{
    const struct
    {
        // Raw JSON spliced into the row without added quotes, so 1, null and "\"true\"" arrive as
        // a number, a null and a string. Only the JSON boolean true sets the flag.
        const char* m_pszVipDouble;
        bool m_bDouble;
    } cases[] = {{"true", true}, {"1", false}, {"\"true\"", false}, {"false", false}, {"null", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszVipDouble);
        SignInConfigVo row(jsonRow(std::string(R"({"id": 3, "group": 1, "times": 3, "vipLevel": 2, "vipDouble": )") +
                                   c.m_pszVipDouble + R"(, "rewards": "0_21002_1|3_5"})"));
        EXPECT_EQ(row.getVipDouble(), c.m_bDouble);
        // The other fields must read correctly whatever type the flag has.
        EXPECT_EQ(row.getTimes(), 3);
        EXPECT_EQ(row.getVipLevel(), 2);
        EXPECT_EQ(row.getRewards(), "0_21002_1|3_5");
    }
    // A row with nothing but an id falls back to false and empty text.
    SignInConfigVo bare(jsonRow(R"({"id": 4})"));
    EXPECT_FALSE(bare.getVipDouble());
    EXPECT_EQ(bare.getRewards(), "");
}

TEST(ActivityRecordsTest, ATabWithoutOrderHasOrderZeroAndNumbersForTextsReadEmpty)
{
    // A number where text is expected reads as empty, not as "12"; the absent order reads as 0.
    ActivityTabConfigVo tab(jsonRow(R"({"id": 5, "title": 12, "image": 3})"));
    EXPECT_EQ(tab.getId(), 5);
    EXPECT_EQ(tab.getOrder(), 0);
    EXPECT_EQ(tab.getTitle(), "");
    EXPECT_EQ(tab.getImage(), "");
    ActivityIconConfigVo icon(jsonRow(R"({"id": 7, "title": 7, "image": "item/activity_7"})"));
    // The numeric id and the image text survive next to the mistyped title, so a wrong type
    // empties just its own field.
    EXPECT_EQ(icon.getAcitivityTypeId(), 7);
    EXPECT_EQ(icon.getTitle(), "");
    EXPECT_EQ(icon.getImage(), "item/activity_7");
    NotableNoticeConfigVo notice(jsonRow(R"({"id": 2, "noticeType": 2, "priority": 1, "contents": 4})"));
    EXPECT_EQ(notice.getNotableId(), 2);
    EXPECT_EQ(notice.getContents(), "");
}
