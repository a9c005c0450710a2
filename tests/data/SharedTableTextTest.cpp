#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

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

// Each thread holds on to the texts it met lately: a text first kept on one thread is the same copy on
// another, and many texts met in turn (more than a thread holds on to) each keep their one copy.
TEST(SharedTableText, TextsAreSharedAcrossThreadsAndAcrossManyTexts)
{
    const std::string strStem = "icon_" + std::to_string(reinterpret_cast<std::uintptr_t>(&strStem)) + "_";
    std::vector<const char*> firstCopies;
    for (int i = 0; i < 5000; ++i) {
        const std::string strText = strStem + std::to_string(i);
        firstCopies.push_back(TableText(strText.data(), strText.size()).c_str());
    }
    std::vector<const char*> otherCopies;
    std::thread other([&] {
        for (int i = 0; i < 5000; ++i) {
            const std::string strText = strStem + std::to_string(i);
            otherCopies.push_back(TableText(strText.data(), strText.size()).c_str());
        }
    });
    other.join();
    EXPECT_EQ(otherCopies, firstCopies);
    for (int i = 4999; i >= 0; --i) {
        const std::string strText = strStem + std::to_string(i);
        const TableText again(strText.data(), strText.size());
        ASSERT_EQ(again.c_str(), firstCopies[static_cast<std::size_t>(i)]);
        ASSERT_EQ(again, strText);
    }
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
