#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"
#include "support/JsonRow.h"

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

// Threads keeping the same new texts at once, each in its own order, while the store grows under them:
// each text is kept once, and every thread holds that one copy.
TEST(SharedTableText, ThreadsKeepingNewTextsAtOnceShareOneCopyOfEach)
{
    const std::string strStem = "race_" + std::to_string(reinterpret_cast<std::uintptr_t>(&strStem)) + "_";
    const std::size_t nTexts = 3000;
    const std::size_t nThreads = 4;
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < nTexts; ++i) texts.push_back(strStem + std::to_string(i));
    const std::size_t nKept = TableText::keptCount();
    std::vector<std::vector<const char*>> copies(nThreads, std::vector<const char*>(nTexts, nullptr));
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < nThreads; ++t) {
        threads.emplace_back([&, t] {
            for (std::size_t n = 0; n < nTexts; ++n) {
                const std::size_t i = (n * 7 + t * 757) % nTexts;
                copies[t][i] = TableText(texts[i].data(), texts[i].size()).c_str();
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(TableText::keptCount(), nKept + nTexts);
    for (std::size_t i = 0; i < nTexts; ++i) {
        SCOPED_TRACE(texts[i]);
        ASSERT_STREQ(copies[0][i], texts[i].c_str());
        for (std::size_t t = 1; t < nThreads; ++t) ASSERT_EQ(copies[t][i], copies[0][i]);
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

// Texts around a quarter of a block (past it a text has a block of its own) and small ones between them,
// across many blocks: each reads back whole from its place.
TEST(SharedTableText, TextsOfEverySizeReadBackAcrossBlocks)
{
    const std::string strStem = "block_" + std::to_string(reinterpret_cast<std::uintptr_t>(&strStem)) + "_";
    std::vector<std::string> texts;
    for (int i = 0; i < 40; ++i) {
        texts.push_back(strStem + std::to_string(i) +
                        std::string(16 * 1024 - 40 + static_cast<std::size_t>(i), 'q'));
        texts.push_back(strStem + "small_" + std::to_string(i));
    }
    std::vector<TableText> kept;
    for (const std::string& strText : texts) kept.emplace_back(strText.data(), strText.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kept[i].str(), texts[i]);
        EXPECT_EQ(kept[i].c_str()[kept[i].size()], '\0');
        EXPECT_EQ(TableText(texts[i].data(), texts[i].size()), kept[i]);
    }
}

// A record's text fields read from rows: empty, long (a block of its own), other scripts, escapes, a
// member of another kind or missing; each getter answers the row's text.
class TextsRecord
{
public:
    explicit TextsRecord(const RecordRow& row) { readFields(row); }
    RECORD_FIELDS((TableText, m_strFirst, First, "first"),
                  (int, m_nId, Id, "id"),
                  (TableText, m_strSecond, Second, "second"))
};

TEST(SharedTableText, RecordFieldsReadTheirRowsTexts)
{
    const std::string strLong(70000, 'L');
    struct Case
    {
        std::string row;
        std::string first;
        std::string second;
    };
    const Case cases[] = {
        {R"({"id": 1, "first": "", "second": "x"})", "", "x"},
        {R"({"id": 2, "first": ")" + strLong + R"(", "second": ""})", strLong, ""},
        {R"({"id": 3, "first": "\u5956\u52b1", "second": "caf\u00e9 \"quoted\"\n"})", "\xE5\xA5\x96\xE5\x8A\xB1",
         "caf\xC3\xA9 \"quoted\"\n"},
        {R"({"id": 4, "first": 7, "second": null})", "", ""},
        {R"({"id": 5})", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.substr(0, 40));
        const TextsRecord record{RecordRow(jsonRow(c.row))};
        EXPECT_EQ(record.getFirst(), c.first);
        EXPECT_EQ(record.getSecond(), c.second);
    }
}

}  // namespace
