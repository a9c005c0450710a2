// The masked words of MaskWordConfig on the shipped tables.

#include "FriendWorld.h"

#include "Common/Singleton.h"
#include "SharedModule/GameChat/DirtyWordFilterManager.h"
#include "support/ScopedTableRow.h"

namespace {

class MaskWordTest : public FriendWorld
{
protected:
    DirtyWordFilterManager* filter() { return Singleton<DirtyWordFilterManager>::instance(); }
    // The text is taken by value, so a case's own text stays as it was while the copy is masked.
    std::string masked(const std::vector<std::string>& words, std::string strText)
    {
        filter()->setMaskWords(words);
        filter()->FilterWord(strText);
        return strText;
    }
};

TEST_F(MaskWordTest, EveryWordIsSearchedInTheUnmaskedText)
{
    const struct
    {
        std::vector<std::string> words;
        std::string text;
        std::string expected;
    } cases[] = {
        {{"ab", "bc"}, "xabcx", "x***x"},
        {{"aa"}, "aaaaa", "****a"},
        {{"ab"}, "xABx", "xABx"},
        {{"ab", "ab"}, "ab ab", "** **"},
        {{"\xE9\xAA\x97"}, "a\xE9\xAA\x97z", "a***z"},
        {{"cheat"}, "", ""},
    };
    // Masking ab first would turn xabcx into x**cx and hide bc; searching the untouched text finds
    // both and gives x***x. Matches of one word do not overlap, so aaaaa keeps its last letter. A
    // three-byte character gets three stars, one per byte.
    for (const auto& row : cases) EXPECT_EQ(masked(row.words, row.text), row.expected) << row.text;
}

TEST_F(MaskWordTest, AWordInsideALongerWordCounts)
{
    filter()->setMaskWords({"cheat"});
    EXPECT_TRUE(filter()->isContainsMaskWord("cheaters"));
    EXPECT_FALSE(filter()->isContainsMaskWord("CHEAT"));
}

TEST_F(MaskWordTest, TheShippedTableMergesItsDuplicateAndMasksItsCjkWord)
{
    filter()->startRun();
    EXPECT_EQ(filter()->getWordArray().size(), 3u);
    std::string strText = "no cheat, \xE9\xAA\x97!";
    filter()->FilterWord(strText);
    EXPECT_EQ(strText, "no *****, ***!");
    filter()->stopRun();
    EXPECT_TRUE(filter()->getWordArray().empty());
    // Read again on first use.
    EXPECT_TRUE(filter()->isContainsMaskWord("badword"));
}

TEST_F(MaskWordTest, NoRowsMaskNothingAndAnEmptyWordIsSkipped)
{
    {
        ScopedTable table("MaskWordConfig");
        table.removeAllRows();
        // Words loaded earlier would hide the emptied table, so they are dropped before the next
        // question loads it.
        filter()->stopRun();
        EXPECT_FALSE(filter()->isContainsMaskWord("cheat"));
        table.setRow(1, R"({"id": 1, "word": ""})");
        table.setRow(2, R"({"id": 2, "word": "ab"})");
        filter()->startRun();
        std::string strText = "xabx";
        filter()->FilterWord(strText);
        EXPECT_EQ(strText, "x**x");
    }
    // The filter still holds ab from the edited rows. Dropping it after the table's scope has
    // ended makes the next use read the rows anew.
    filter()->stopRun();
}

}  // namespace
