#include "Common/Units/RowText.h"

#include <algorithm>
#include <cstdio>

#include "CCLabelTTF.h"
#include "CCTextFieldTTF.h"
#include "Common/Units/Utf8Text.h"
#include "UILabel.h"
#include "UITextField.h"

namespace {

// The code point of the whole character at the start of the bytes, or -1 for bytes that are no valid
// UTF-8 sequence (a stray continuation, a cut or overlong sequence).
long codePointOf(const char* pszChar, std::size_t nBytes)
{
    const unsigned char lead = static_cast<unsigned char>(pszChar[0]);
    if (nBytes == 1) return lead < 0x80 ? lead : -1;
    long nCode = nBytes == 2 ? (lead & 0x1F) : nBytes == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (std::size_t i = 1; i < nBytes; ++i) {
        const unsigned char c = static_cast<unsigned char>(pszChar[i]);
        if ((c & 0xC0) != 0x80) return -1;
        nCode = (nCode << 6) | (c & 0x3F);
    }
    static const long kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (nCode < kLeast[nBytes] || nCode > 0x10FFFF || (nCode >= 0xD800 && nCode <= 0xDFFF)) return -1;
    return nCode;
}

// Control characters (C0, DEL, C1) and the line and paragraph separators: each would break or hide a row.
bool isControl(long nCode)
{
    return nCode < 0x20 || (nCode >= 0x7F && nCode <= 0x9F) || nCode == 0x2028 || nCode == 0x2029;
}

// Characters that take no room yet change what a name reads as: zero-width space, direction marks,
// embeddings and overrides, the word joiner and invisible operators, isolates and the byte-order mark.
// On one line they show as spaces, so a name cannot pass for another nor show as nothing at all. The
// joiners (U+200C, U+200D) that some scripts write inside words are kept.
bool isInvisibleFormat(long nCode)
{
    return nCode == 0x200B || nCode == 0x200E || nCode == 0x200F || (nCode >= 0x202A && nCode <= 0x202E) ||
           (nCode >= 0x2060 && nCode <= 0x2064) || (nCode >= 0x2066 && nCode <= 0x2069) || nCode == 0xFEFF;
}

// Walks the whole characters of the text, at most nMaxChars of them; the visitor gets each character's
// bytes and code point (-1 when invalid) and returns false to stop. Returns the bytes walked.
template <class Visit>
std::size_t eachChar(const std::string& strText, int nMaxChars, Visit visit)
{
    std::size_t i = 0;
    for (int nChars = 0; i < strText.size() && nChars < nMaxChars; ++nChars) {
        std::size_t n = Utf8Text::prefixBytes(strText.data() + i, strText.size() - i, 1);
        // A sequence the end cuts short: its bytes one by one, each invalid.
        if (n == 0) n = 1;
        if (!visit(strText.data() + i, n, codePointOf(strText.data() + i, n))) break;
        i += n;
    }
    return i;
}

// The text with control characters (but line feeds where bKeepFeeds) as spaces, and on one line (not
// bKeepFeeds) the invisible format characters too.
std::string withSpaces(const std::string& strText, bool bKeepFeeds)
{
    std::string strOut;
    strOut.reserve(strText.size());
    eachChar(strText, static_cast<int>(strText.size()), [&](const char* pszChar, std::size_t n, long nCode) {
        if ((isControl(nCode) && !(bKeepFeeds && nCode == '\n')) || (!bKeepFeeds && isInvisibleFormat(nCode)))
            strOut += ' ';
        else
            strOut.append(pszChar, n);
        return true;
    });
    return strOut;
}

// The first nChars characters with an ellipsis after them.
std::string prefixWithEllipsis(const std::string& strText, int nChars)
{
    return strText.substr(0, Utf8Text::prefixBytes(strText.data(), strText.size(), nChars)) + RowText::kEllipsis;
}

// The largest n in [0, nMost] for which fits(n) holds, given that fits is monotonic and fits(0) is
// assumed; a few measures whatever the length.
template <class Fits>
int largestFitting(int nMost, Fits fits)
{
    int nLow = 0;
    int nHigh = nMost;
    while (nLow < nHigh) {
        const int nMid = (nLow + nHigh + 1) / 2;
        if (fits(nMid))
            nLow = nMid;
        else
            nHigh = nMid - 1;
    }
    return nLow;
}

float widthIn(const std::string& strText, const char* pszFont, float fSize)
{
    cocos2d::CCLabelTTF* pMeasure = cocos2d::CCLabelTTF::create(strText.c_str(), pszFont, fSize);
    return pMeasure ? pMeasure->getContentSize().width : 0;
}

float heightIn(const std::string& strText, const char* pszFont, float fSize, float fWidth)
{
    cocos2d::CCLabelTTF* pMeasure =
        cocos2d::CCLabelTTF::create(strText.c_str(), pszFont, fSize, cocos2d::CCSize(fWidth, 0), cocos2d::kCCTextAlignmentLeft);
    return pMeasure ? pMeasure->getContentSize().height : 0;
}

// The text on one line cut to fWidth points in the font; bCut tells whether anything was left out.
std::string oneLineIn(const std::string& strText, const char* pszFont, float fSize, float fWidth, bool& bCut)
{
    const std::string strLine = RowText::oneLine(strText);
    bCut = Utf8Text::prefixBytes(strText.data(), strText.size(), RowText::kMostRowChars) < strText.size();
    if (widthIn(strLine, pszFont, fSize) <= fWidth) return strLine;
    bCut = true;
    // At most the line's characters but one: the last (an ellipsis when oneLine cut) gives way to the new one.
    const int nKept = largestFitting(Utf8Text::countChars(strLine) - 1, [&](int n) {
        return widthIn(prefixWithEllipsis(strLine, n), pszFont, fSize) <= fWidth;
    });
    return prefixWithEllipsis(strLine, nKept);
}

// The body clipped to nMaxChars characters and nMaxLines lines; bCut tells whether anything was left out.
std::string clipped(const std::string& strText, int nMaxChars, int nMaxLines, bool& bCut)
{
    bCut = false;
    if (nMaxChars < 1 || nMaxLines < 1) {
        bCut = !strText.empty();
        return std::string();
    }
    int nLines = 1;
    int nChars = 0;
    const std::size_t nBytes = eachChar(strText, nMaxChars, [&](const char*, std::size_t, long nCode) {
        if (nCode == '\n' && ++nLines > nMaxLines) return false;
        ++nChars;
        return true;
    });
    if (nBytes == strText.size()) return withSpaces(strText, true);
    bCut = true;
    // The ellipsis takes the last character's place when the characters ran out, and follows the last
    // kept line when the lines did.
    const int nKeptChars = nLines > nMaxLines ? nChars : nChars - 1;
    const std::size_t nKept = Utf8Text::prefixBytes(strText.data(), strText.size(), nKeptChars);
    return withSpaces(strText.substr(0, nKept), true) + RowText::kEllipsis;
}

std::string bodyIn(const std::string& strText, int nMaxChars, const char* pszFont, float fSize,
                   const cocos2d::CCSize& box, bool& bCut)
{
    // Never more lines than the box could hold, were each one character long.
    const float fLine = heightIn("A", pszFont, fSize, 0);
    const int nMaxLines = fLine > 0 && box.height > 0 ? std::max(1, static_cast<int>(box.height / fLine)) : 1;
    const std::string strBody = clipped(strText, nMaxChars, nMaxLines, bCut);
    if (box.width <= 0 || box.height <= 0 || heightIn(strBody, pszFont, fSize, box.width) <= box.height) return strBody;
    bCut = true;
    const int nKept = largestFitting(Utf8Text::countChars(strBody) - 1, [&](int n) {
        return heightIn(prefixWithEllipsis(strBody, n), pszFont, fSize, box.width) <= box.height;
    });
    return prefixWithEllipsis(strBody, nKept);
}

// Sets the widget (a label or a text field) to the text on one line in fWidth points of its renderer's
// font, its scale taken into account.
template <class Widget>
bool fitWidget(Widget* pWidget, cocos2d::CCLabelTTF* pRenderer, const std::string& strText, float fWidth)
{
    if (!pRenderer) return false;
    bool bCut = false;
    const float fScale = pWidget->getScaleX() > 0 ? pWidget->getScaleX() : 1;
    const std::string strLine =
        oneLineIn(strText, pRenderer->getFontName(), pRenderer->getFontSize(), fWidth / fScale, bCut);
    pWidget->setText(strLine);
    return bCut;
}

}  // namespace

namespace RowText {

const char* const kEllipsis = "\xE2\x80\xA6";

std::string oneLine(const std::string& strText, int nMaxChars)
{
    if (nMaxChars < 1) return std::string();
    const std::size_t nBytes = Utf8Text::prefixBytes(strText.data(), strText.size(), nMaxChars);
    if (nBytes == strText.size()) return withSpaces(strText, false);
    const std::size_t nKept = Utf8Text::prefixBytes(strText.data(), strText.size(), nMaxChars - 1);
    return withSpaces(strText.substr(0, nKept), false) + kEllipsis;
}

std::string clipBody(const std::string& strText, int nMaxChars, int nMaxLines)
{
    bool bCut = false;
    return clipped(strText, nMaxChars, nMaxLines, bCut);
}

bool fitLabel(cocos2d::CCLabelTTF* pLabel, const std::string& strText, float fWidth)
{
    if (!pLabel) return false;
    bool bCut = false;
    const std::string strLine = oneLineIn(strText, pLabel->getFontName(), pLabel->getFontSize(), fWidth, bCut);
    pLabel->setString(strLine.c_str());
    return bCut;
}

bool fitLabel(cocos2d::ui::Label* pLabel, const std::string& strText, float fWidth)
{
    return pLabel && fitWidget(pLabel, pLabel->getLabelRenderer(), strText, fWidth);
}

bool fitLabel(cocos2d::ui::TextField* pField, const std::string& strText, float fWidth)
{
    return pField && fitWidget(pField, pField->getTextFieldRenderer(), strText, fWidth);
}

bool fitBody(cocos2d::CCLabelTTF* pLabel, const std::string& strText, int nMaxChars, const cocos2d::CCSize& box)
{
    if (!pLabel) return false;
    bool bCut = false;
    const std::string strBody = bodyIn(strText, nMaxChars, pLabel->getFontName(), pLabel->getFontSize(), box, bCut);
    pLabel->setString(strBody.c_str());
    return bCut;
}

bool fitBody(cocos2d::ui::Label* pLabel, const std::string& strText, int nMaxChars)
{
    if (!pLabel) return false;
    cocos2d::CCLabelTTF* pRenderer = pLabel->getLabelRenderer();
    bool bCut = false;
    const std::string strBody =
        bodyIn(strText, nMaxChars, pRenderer->getFontName(), pRenderer->getFontSize(), pRenderer->getDimensions(), bCut);
    pLabel->setText(strBody);
    return bCut;
}

std::string escapedForLog(const std::string& strText, int nMaxChars)
{
    std::string strOut;
    const std::size_t nBytes = eachChar(strText, nMaxChars, [&](const char* pszChar, std::size_t n, long nCode) {
        if (nCode == '\n') {
            strOut += "\\n";
        } else if (nCode == '\\') {
            strOut += "\\\\";
        } else if (nCode < 0 || isControl(nCode)) {
            for (std::size_t i = 0; i < n; ++i) {
                char szByte[8];
                std::snprintf(szByte, sizeof(szByte), "\\x%02X", static_cast<unsigned char>(pszChar[i]));
                strOut += szByte;
            }
        } else {
            strOut.append(pszChar, n);
        }
        return true;
    });
    if (nBytes < strText.size()) strOut += kEllipsis;
    return strOut;
}

}  // namespace RowText
