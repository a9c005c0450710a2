#ifndef COMMON_UNITS_UTF8TEXT_H
#define COMMON_UNITS_UTF8TEXT_H

#include <cstddef>
#include <string>

// Counting and cutting user text (names, slogans, messages) by characters. A character is a lead byte
// with the continuation bytes its lead announces; a sequence cut short by the end of the text counts
// as one character and never reads past the end, and a stray continuation byte counts as one of its own.
namespace Utf8Text {
int countChars(const char* pszText, std::size_t nLength);
int countChars(const std::string& strText);
// The bytes of the whole characters at the start of the text, at most nMaxChars of them; a sequence the
// end cuts short is left out.
std::size_t prefixBytes(const char* pszText, std::size_t nLength, int nMaxChars);
// Whether a byte continues a character rather than starting one.
inline bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}
}  // namespace Utf8Text

#endif
