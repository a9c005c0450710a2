#include "Common/Units/Utf8Text.h"

namespace {
// The bytes the lead byte announces; 1 for a byte that starts no sequence.
std::size_t sequenceLength(unsigned char lead)
{
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// The length of the character at i, never past nLength; bIntact is false when the end cut it short.
std::size_t charAt(const char* pszText, std::size_t i, std::size_t nLength, bool& bIntact)
{
    const std::size_t nWanted = sequenceLength(static_cast<unsigned char>(pszText[i]));
    std::size_t n = 1;
    while (n < nWanted && i + n < nLength && Utf8Text::isContinuation(static_cast<unsigned char>(pszText[i + n]))) ++n;
    bIntact = n == nWanted || i + n < nLength;
    return n;
}
}  // namespace

namespace Utf8Text {

int countChars(const char* pszText, std::size_t nLength)
{
    if (!pszText) return 0;
    int nCount = 0;
    bool bIntact = true;
    for (std::size_t i = 0; i < nLength; i += charAt(pszText, i, nLength, bIntact)) ++nCount;
    return nCount;
}

int countChars(const std::string& strText)
{
    return countChars(strText.data(), strText.size());
}

std::size_t prefixBytes(const char* pszText, std::size_t nLength, int nMaxChars)
{
    if (!pszText) return 0;
    std::size_t i = 0;
    for (int nChars = 0; i < nLength && nChars < nMaxChars; ++nChars) {
        bool bIntact = true;
        const std::size_t n = charAt(pszText, i, nLength, bIntact);
        if (!bIntact) break;
        i += n;
    }
    return i;
}

}  // namespace Utf8Text
