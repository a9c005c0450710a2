#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "GameData/RecordField.h"
#include "GameData/TableText.h"
#include "JsonRow.h"

namespace {

class MissList : public RecordField::KindWatch
{
public:
    void onKindMiss(const char* pszColumn, RecordField::Kind, CSJson::ValueType) override
    {
        m_misses.push_back(pszColumn);
    }
    std::vector<std::string> m_misses;
};

TEST(SharedTableText, EqualTextsShareOneCopyAndNewOnesAreKept)
{
    const std::string strText = "reward_" + std::to_string(reinterpret_cast<std::uintptr_t>(&strText));
    const std::size_t nKept = TableText::keptCount();
    const TableText first(strText.data(), strText.size());
    const TableText second(std::string(strText).data(), strText.size());
    EXPECT_EQ(first.c_str(), second.c_str());
    EXPECT_EQ(TableText::keptCount(), nKept + 1);
    EXPECT_EQ(first, strText);
    EXPECT_EQ(first.str(), strText);
    EXPECT_EQ(first.size(), strText.size());
    const TableText other(strText.data(), strText.size() - 1);
    EXPECT_NE(other, first);
    EXPECT_EQ(other, strText.substr(0, strText.size() - 1));
    EXPECT_EQ(TableText::keptCount(), nKept + 2);
}

TEST(SharedTableText, TextsKeepTheirBytesAndLength)
{
    struct Case
    {
        std::string text;
    };
    const Case cases[] = {{""}, {"a"}, {std::string("a\0b", 3)}, {"fifteen bytes.."}, {std::string(70000, 'x')},
                          {"\xE5\xA5\x96\xE5\x8A\xB1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        const TableText text(c.text.data(), c.text.size());
        EXPECT_EQ(text.size(), c.text.size());
        EXPECT_EQ(text.empty(), c.text.empty());
        EXPECT_EQ(static_cast<std::string>(text), c.text);
        EXPECT_EQ(text.c_str()[text.size()], '\0');
    }
    EXPECT_EQ(TableText().c_str(), TableText("", 0).c_str());
    EXPECT_STREQ(TableText().c_str(), "");
}

TEST(SharedTableText, ARowsTextReadsAsItsStringAndAnythingElseAsNothing)
{
    const RecordRow row(jsonRow(R"({"name": "Imp", "count": 3, "none": null, "list": ["a"]})"));
    MissList misses;
    EXPECT_EQ(RecordField::readText(row, "name"), std::string("Imp"));
    EXPECT_TRUE(RecordField::readText(row, "count").empty());
    EXPECT_TRUE(RecordField::readText(row, "none").empty());
    EXPECT_TRUE(RecordField::readText(row, "list").empty());
    EXPECT_TRUE(RecordField::readText(row, "absent").empty());
    // As readString tells them: present and of another kind.
    EXPECT_EQ(misses.m_misses, (std::vector<std::string>{"count", "list"}));
}

}  // namespace
