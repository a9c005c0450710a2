#include "Common/Units/Utf16.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf16Test, ConvertsBothWaysAndReplacesMalformedInput)
{
    struct Row
    {
        std::string utf8;
        std::u16string utf16;
        std::string back;
    };
    const Row rows[] = {
        {"", u"", ""},
        {"a\xe4\xb8\x96", u"a\u4e16", "a\xe4\xb8\x96"},
        {"\xf0\x9f\x98\x80", u"\U0001F600", "\xf0\x9f\x98\x80"},
        // A stray continuation byte, a cut sequence, an overlong form and an encoded surrogate.
        {"\x80", u"\uFFFD", "\xef\xbf\xbd"},
        {"a\xe4\xb8", u"a\uFFFD\uFFFD", "a\xef\xbf\xbd\xef\xbf\xbd"},
        {"\xc0\xaf", u"\uFFFD\uFFFD", "\xef\xbf\xbd\xef\xbf\xbd"},
        {"\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(utf8ToUtf16(row.utf8), row.utf16) << row.back;
        EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(row.utf8)), row.back);
    }
    // A lone surrogate unit (a cut in the middle of a pair) becomes a replacement character.
    EXPECT_EQ(utf16ToUtf8(std::u16string(1, char16_t(0xD83D))), "\xef\xbf\xbd");
}

}  // namespace
