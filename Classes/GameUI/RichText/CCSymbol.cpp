/*
 * Lays a run of text out as labels, one piece of a line per call, and converts that text for chat
 * data and masking. startSymbolNode must run before a layout and after a change of the text, as it
 * records where the line feeds are. nextSymbolNode tries a cheap estimate, falls back to
 * measureFit, and that goes on to endAtWord when words are kept whole. They share m_nLayoutPos,
 * the next character to place; m_lineBreaks, whose front is the next feed; and m_bBreakPending,
 * which makes the next call end the line.
 */
#include "GameUI/RichText/CCSymbol.h"

#include <algorithm>

#include "Common/Common.h"
#include "Common/Units/Utf16.h"
#include "CoreData/ByteStream.h"
#include "SharedModule/GameChat/DirtyWordFilterManager.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const ccColor4B CCSymbolText::kDefaultColor = {242, 202, 145, 255};

CCSymbolText::CCSymbolText()
    : m_bBreakPending(false),
      m_nLayoutPos(0),
      m_strFontName(szFontName),
      m_nFontSize(kDefaultFontSize),
      m_fontColor(kDefaultColor)
{
}

CCSymbolText* CCSymbolText::newTextSymbol(const char* pszText)
{
    // Comes from a plain new and is not reference counted, so the caller owns it. A null text
    // gives an empty symbol.
    CCSymbolText* pSymbol = new CCSymbolText();
    pSymbol->addUTF8String(pszText);
    return pSymbol;
}

void CCSymbolText::setFontSize(int nFontSize)
{
    if (nFontSize < 1) {
        CCLOG("CCSymbolText: font size %d refused, keeping %d", nFontSize, m_nFontSize);
        return;
    }
    m_nFontSize = nFontSize;
}

void CCSymbolText::startSymbolNode()
{
    m_nLayoutPos = 0;
    m_bBreakPending = false;
    m_lineBreaks.clear();
    for (size_t i = 0; i < m_strText.size(); ++i) {
        if (m_strText[i] == u'\n') m_lineBreaks.push_back(static_cast<unsigned>(i));
    }
}

CCLabelTTF* CCSymbolText::makeLabel(const std::u16string& strText) const
{
    CCLabelTTF* pLabel = CCLabelTTF::create(utf16ToUtf8(strText).c_str(), m_strFontName.c_str(),
                                            static_cast<float>(m_nFontSize));
    pLabel->setColor(ccc3(m_fontColor.r, m_fontColor.g, m_fontColor.b));
    pLabel->setOpacity(m_fontColor.a);
    return pLabel;
}

CCNode* CCSymbolText::nextSymbolNode(int nWidth, bool& bMore)
{
    bMore = false;
    if (m_bBreakPending) {
        m_bBreakPending = false;
        bMore = true;
        return NULL;
    }
    const int nLeft = charsLeft();
    if (nLeft <= 0) return NULL;

    // A width of 300 at size 30 is estimated at 10 characters. With less than one font size left,
    // the line ends and the text waits for the next.
    const int n = nWidth / m_nFontSize;
    if (n < 1) {
        bMore = true;
        return NULL;
    }

    // The estimate counts every character one font size wide; only a run short of it is measured, and
    // one that the few glyphs wider than that make too long after all.
    const bool bHasBreak = !m_lineBreaks.empty();
    // Both are indexes into the whole text: in "ab\ncd" the feed is at 2, so 2 characters are left
    // to it from position 0.
    const int nToBreak = bHasBreak ? static_cast<int>(m_lineBreaks.front()) - m_nLayoutPos : nLeft;
    CCLabelTTF* pLabel = NULL;
    if (n >= nLeft || (bHasBreak && nToBreak <= n)) pLabel = makeLabel(m_strText.substr(m_nLayoutPos, nToBreak));
    if (pLabel && pLabel->getContentSize().width <= nWidth) {
        m_nLayoutPos += nToBreak;
        if (bHasBreak) {
            m_lineBreaks.erase(m_lineBreaks.begin());
            m_bBreakPending = true;
            // Steps over the feed, which is not drawn. The pending break still ends the line when
            // the feed was the last character.
            ++m_nLayoutPos;
        }
    } else {
        pLabel = measureFit(nWidth);
    }
    bMore = charsLeft() > 0 ? true : m_bBreakPending;
    return pLabel;
}

// Takes piece after piece until less than one font size of width is left, because narrow glyphs
// leave room over. In a long text at size 30 and width 300, with glyphs 15 wide, the pieces are
// 10, 5, 2, 1 and 1 characters: 19 in all, with 15 of the width unused. nWidth must be at least
// one font size.
CCLabelTTF* CCSymbolText::measureFit(int nWidth)
{
    const int nStart = m_nLayoutPos;
    int nRest = nWidth;
    int nPieces = 0;
    CCLabelTTF* pLabel = NULL;
    for (;;) {
        const int nFit = nRest / m_nFontSize;
        const bool bHasBreak = !m_lineBreaks.empty();
        const int nToBreak = bHasBreak ? static_cast<int>(m_lineBreaks.front()) - m_nLayoutPos : charsLeft();
        int nTake = std::min(std::min(nFit, nToBreak), charsLeft());
        pLabel = makeLabel(m_strText.substr(m_nLayoutPos, nTake));
        // A glyph wider than the font size (the fallback font has a few) makes the estimate too long.
        while (nTake > 1 && pLabel->getContentSize().width > nRest) {
            --nTake;
            pLabel = makeLabel(m_strText.substr(m_nLayoutPos, nTake));
        }
        // A piece without visible width is measured as a space, so it still uses up some of the
        // line.
        if (pLabel->getContentSize().width < 1.0f) pLabel = makeLabel(u" ");
        m_nLayoutPos += nTake;
        nRest = static_cast<int>(nRest - pLabel->getContentSize().width);
        ++nPieces;
        if (bHasBreak && nTake == nToBreak) {
            // The run reached its line feed: the feed is used up and ends the line.
            m_lineBreaks.erase(m_lineBreaks.begin());
            m_bBreakPending = true;
            ++m_nLayoutPos;
            break;
        }
        if (charsLeft() <= 0 || nRest < m_nFontSize) break;
    }
    // Only a line cut by the width can split a word; one that ended at a feed or at the end of the
    // text stays as it is.
    if (m_bKeepWords && !m_bBreakPending && charsLeft() > 0) return endAtWord(nStart);
    if (nPieces >= 2) {
        // The position is already past the feed, which must stay out of the label. Several pieces
        // are joined into one label here.
        const int nEnd = m_bBreakPending ? m_nLayoutPos - 1 : m_nLayoutPos;
        pLabel = makeLabel(m_strText.substr(nStart, nEnd - nStart));
    }
    return pLabel;
}

namespace {

// Ideographs, kana, hangul and full-width forms: lines may break on either side of them.
bool isBreakableScript(char16_t ch)
{
    return (ch >= 0x2E80 && ch <= 0x9FFF) || (ch >= 0xAC00 && ch <= 0xD7AF) || (ch >= 0xF900 && ch <= 0xFAFF) ||
           (ch >= 0xFF00 && ch <= 0xFFEF);
}

}  // namespace

// nPos is where the next line would start. It must be at least 1 and below the text's length,
// since the characters on both sides are read.
bool CCSymbolText::canBreakAt(int nPos) const
{
    const char16_t before = m_strText[nPos - 1];
    const char16_t after = m_strText[nPos];
    return before == u' ' || after == u' ' || isBreakableScript(before) || isBreakableScript(after);
}

CCLabelTTF* CCSymbolText::endAtWord(int nStart)
{
    // With "hello world" cut at 8, the end moves back to 6, the start of "world"; the space before
    // it is then trimmed, so the label is "hello" and the next line starts at 6.
    int nEnd = m_nLayoutPos;
    while (nEnd > nStart && !canBreakAt(nEnd)) --nEnd;
    m_nLayoutPos = nEnd;
    if (nEnd == nStart) return NULL;
    while (m_nLayoutPos < static_cast<int>(m_strText.size()) && m_strText[m_nLayoutPos] == u' ') ++m_nLayoutPos;
    while (nEnd > nStart && m_strText[nEnd - 1] == u' ') --nEnd;
    // Only spaces stood here: they are used up, but make no label.
    if (nEnd == nStart) return NULL;
    // The line ends here even with width left, which the next word did not fit.
    m_bBreakPending = charsLeft() > 0;
    return makeLabel(m_strText.substr(nStart, nEnd - nStart));
}

std::string CCSymbolText::getEditUTF8String()
{
    return utf16ToUtf8(m_strText);
}

int CCSymbolText::getSymbolCharNum()
{
    // Counts UTF-16 units, so a character outside the basic plane, such as most emoji, counts as
    // 2.
    return static_cast<int>(m_strText.size());
}

int CCSymbolText::getSymbolDataSize()
{
    return static_cast<int>(utf16ToUtf8(m_strText).size()) + 2;
}

bool CCSymbolText::paserSymbolData(void*& pCursor, int& nRemaining)
{
    std::string strText;
    // The old text stays when the read fails.
    if (!ByteStream::readString(&pCursor, nRemaining, strText)) return false;
    m_strText = utf8ToUtf16(strText);
    return true;
}

bool CCSymbolText::writeSymbolData(void*& pCursor, int& nRemaining)
{
    return ByteStream::writeString(utf16ToUtf8(m_strText), &pCursor, nRemaining);
}

void CCSymbolText::addUTF8String(const char* pszText)
{
    if (pszText) m_strText += utf8ToUtf16(pszText);
}

void CCSymbolText::addUTF16String(const std::u16string& strText)
{
    m_strText += strText;
}

bool CCSymbolText::deleteBackWord()
{
    if (m_strText.empty()) return false;
    m_strText.pop_back();
    // From "ab" the first call leaves "a" and gives true, the second leaves nothing and gives
    // false.
    return !m_strText.empty();
}

void CCSymbolText::filterMaskWord()
{
    std::string strText = getEditUTF8String();
    Singleton<DirtyWordFilterManager>::instance()->FilterWord(strText);
    m_strText = utf8ToUtf16(strText);
}
