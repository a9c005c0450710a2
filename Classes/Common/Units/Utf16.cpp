/*
 * Converts text between UTF-8 and UTF-16, replacing what is malformed and carrying on with the
 * rest. Towards UTF-16, runs of ASCII are copied directly and other sequences go through
 * decodeOne, with code points from 0x10000 up split into surrogate pairs. The way back joins the
 * pairs and writes each code point with appendUtf8. Both directions size their output for the
 * worst case first.
 */
#include "Common/Units/Utf16.h"
#include "Common/Units/Utf8Text.h"

#include <cstdint>
#include <cstring>

namespace {

const char32_t kReplacement = 0xFFFD;

// Decodes the sequence at i and moves i past it; a malformed sequence takes one byte.
char32_t decodeOne(const std::string& s, size_t& i)
{
    const unsigned char lead = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    // The smallest code point that needs this length; a lower result is an overlong form, such as
    // C0 80 for 0.
    char32_t least = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, least = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    // The last continuation byte sits at i + extra, so this keeps the loop below inside the text.
    // A final E2 82 gives two replacements, one per byte.
    if (i + extra >= s.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char c = static_cast<unsigned char>(s[i + k]);
        if (!Utf8Text::isContinuation(c)) {
            // Steps over the lead alone, so the byte that broke the sequence is read afresh: in E2
            // 41 42 the letters A and B survive.
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += extra + 1;
    return cp;
}

// Expects a code point up to 0x10FFFF. For example, 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::u16string utf8ToUtf16(const std::string& strText)
{
    // Sized once and written in place: a chat line from another player can be tens of kilobytes.
    std::u16string out(strText.size(), u'\0');
    // Writing through the pointer needs no bounds check, as each unit written uses up at least one
    // input byte.
    char16_t* pOut = &out[0];
    const unsigned char* pIn = reinterpret_cast<const unsigned char*>(strText.data());
    const size_t nSize = strText.size();
    size_t i = 0;
    while (i < nSize) {
        // Eight plain ASCII bytes a step while they last.
        while (i + 8 <= nSize) {
            std::uint64_t nEight;
            std::memcpy(&nEight, pIn + i, sizeof nEight);
            // A set top bit in one of the eight bytes marks non-ASCII, whatever the byte order;
            // the code below then takes one character before the fast path is tried again.
            if (nEight & 0x8080808080808080ull) break;
            for (int k = 0; k < 8; ++k) pOut[k] = static_cast<char16_t>(pIn[i + k]);
            pOut += 8;
            i += 8;
        }
        if (i >= nSize) break;
        if (pIn[i] < 0x80) {
            *pOut++ = static_cast<char16_t>(pIn[i++]);
            continue;
        }
        const char32_t cp = decodeOne(strText, i);
        // 0x1F600 leaves 0xF600, which splits into D83D and DE00.
        if (cp >= 0x10000) {
            // Four bytes in, two units out.
            const char32_t v = cp - 0x10000;
            *pOut++ = static_cast<char16_t>(0xD800 + (v >> 10));
            *pOut++ = static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            *pOut++ = static_cast<char16_t>(cp);
        }
    }
    out.resize(static_cast<size_t>(pOut - out.data()));
    return out;
}

std::string utf16ToUtf8(const std::u16string& strText)
{
    std::string out;
    // Three bytes per unit is the most needed, as a surrogate pair takes four for its two units.
    out.reserve(strText.size() * 3);
    for (size_t i = 0; i < strText.size(); ++i) {
        const char16_t u = strText[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < strText.size() && strText[i + 1] >= 0xDC00 &&
            strText[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(strText[i + 1]) - 0xDC00));
            // The low half is used up too; otherwise the next round would read it as unpaired.
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            // Just this unit is replaced, so whatever follows a lone high surrogate is still
            // converted.
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}
