// Counting and cutting user text by characters, on buffers sized exactly, so a read past the end is
// caught by AddressSanitizer.

#include <gtest/gtest.h>

#include "Common/Units/Utf8Text.h"
#include "support/ExactBuffer.h"

namespace {

// Checks countChars and prefixBytes on valid, cut-off and stray UTF-8 bytes. Each text passes
// through exact(), which copies its bytes without a terminating zero, so the functions have to
// rely on the size they are given.
testsupport::ExactBuffer exact(const std::string& strText)
{
    return testsupport::ExactBuffer(testsupport::Bytes(strText.begin(), strText.end()));
}

TEST(Utf8TextTest, CharactersAreCountedByTheirLeadBytes)
{
    // A sequence cut off at the end counts as one character, and so does each stray continuation
    // byte. A lead byte does not swallow a following ASCII letter: E4 and "a" make 2.
    const struct
    {
        std::string m_strText;
        int m_nCount;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97", 3},
        {"\xC3\xA9t\xC3\xA9", 3},
        {"\xF0\x9F\x98\x80x", 2},
        {"ab\xC3", 3},
        {"ab\xE4\xB8", 3},
        {"ab\xF0\x9F\x98", 3},
        {"\x80\x80", 2},
        {"\xE4" "a", 2},
    };
    for (const auto& c : cases) {
        testsupport::ExactBuffer buffer = exact(c.m_strText);
        EXPECT_EQ(Utf8Text::countChars(buffer.data(), buffer.size()), c.m_nCount) << testsupport::toHex(
            testsupport::Bytes(c.m_strText.begin(), c.m_strText.end()));
    }
    EXPECT_EQ(Utf8Text::countChars(nullptr, 4), 0);
}

TEST(Utf8TextTest, APrefixHoldsWholeCharactersOnly)
{
    // The cut-off character that countChars would count is left out here: "a" plus two of three
    // bytes gives 1 byte, although two characters are allowed.
    const struct
    {
        std::string m_strText;
        int m_nMax;
        std::size_t m_nBytes;
    } cases[] = {
        {"abc", 1, 1},
        {"abc", 5, 3},
        {"\xE4\xB8\xAD\xE6\x96\x87", 1, 3},
        {"a\xE4\xB8", 2, 1},
        {"a\xF0\x9F\x98\x80", 2, 5},
        {"abc", 0, 0},
    };
    for (const auto& c : cases) {
        testsupport::ExactBuffer buffer = exact(c.m_strText);
        EXPECT_EQ(Utf8Text::prefixBytes(buffer.data(), buffer.size(), c.m_nMax), c.m_nBytes)
            << c.m_strText << " at most " << c.m_nMax;
    }
}

}  // namespace
