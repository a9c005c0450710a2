/*
 * Checks how an attribute description built from a JSON row formats a value, and what its fields
 * fall back to when the row is incomplete or mistyped.
 */
#include <gtest/gtest.h>

#include <string>

#include "CSJsonReader.h"
#include "GameData/CommonModel.h"

namespace {
CSJson::Value parseRow(const char* pszJson)
{
    CSJson::Value row;
    // ASSERT_TRUE needs a void function, so a parse failure is recorded and the row is still
    // returned.
    EXPECT_TRUE(CSJson::Reader().parse(pszJson, row));
    return row;
}

TEST(AttributeDescriptionTest, ValuesShowAsNumbersOrSignedPercentages)
{
    // Types 1 and 2 count in tenths of a percent: 125 gives +12.5%, and 100 drops the zero decimal
    // to give +10%. Type 0 prints the plain number.
    const struct
    {
        int m_nType;
        int m_nValue;
        const char* m_pszText;
    } cases[] = {
        {1, 125, "+12.5%"}, {1, 100, "+10%"}, {1, 7, "+0.7%"}, {1, 0, "+0%"},
        {2, 15, "+1.5%"},   {0, 120, "120"},  {0, 0, "0"},     {0, -5, "-5"},
    };
    AttributeDescription description(parseRow("{\"id\": 3006}"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.m_nType) + " / " + std::to_string(c.m_nValue));
        description.setType(c.m_nType);
        // Old text shows that the result replaces the string and is not appended.
        std::string strText = "previous";
        description.getAttrStrValue(c.m_nValue, strText);
        EXPECT_EQ(strText, c.m_pszText);
    }
}

TEST(AttributeDescriptionTest, FieldsOfTheWrongKindReadAsDefaults)
{
    AttributeDescription full(
        parseRow(R"({"id": 3006, "description": "Critical", "icon": "attr_3006", "type": 1})"));
    EXPECT_EQ(full.getAttributeId(), 3006);
    EXPECT_EQ(full.getDescription(), "Critical");
    EXPECT_EQ(full.getIcon(), "attr_3006");
    EXPECT_EQ(full.getType(), 1);

    AttributeDescription sparse(parseRow(R"({"id": 2001, "description": 5, "type": "1"})"));
    EXPECT_EQ(sparse.getDescription(), "");
    EXPECT_EQ(sparse.getIcon(), "");
    EXPECT_EQ(sparse.getType(), 0);
    std::string strText;
    sparse.getAttrStrValue(120, strText);
    // The text "1" was not accepted as type 1, so 120 prints plainly and not as +12%.
    EXPECT_EQ(strText, "120");
}

}  // namespace
