#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "GameData/TableText.h"

namespace {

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

}  // namespace
