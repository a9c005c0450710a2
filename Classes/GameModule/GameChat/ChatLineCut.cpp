#include "GameModule/GameChat/ChatLineCut.h"

#include <algorithm>

#include "Common/Units/Utf16.h"
#include "Common/Units/Utf8Text.h"
#include "GameUI/RichText/CCSymbol.h"
#include "GameUI/RichText/CCSymbolEditor.h"
#include "GameUI/RichText/CCSymbolMsgHeadLink.h"
#include "GameUI/RichText/CCSymbolPhiz.h"

namespace {

int lineFeedsIn(const std::string& strText)
{
    return static_cast<int>(std::count(strText.begin(), strText.end(), '\n'));
}

// The bytes of the text that fit in the characters and line feeds left: it ends before the line feed
// that would open one line too many.
std::size_t keptBytes(const std::string& strText, int nCharsLeft, int nLineFeedsLeft)
{
    std::size_t nEnd = Utf8Text::prefixBytes(strText.data(), strText.size(), nCharsLeft);
    std::size_t nFeed = 0;
    for (int nSeen = 0; (nFeed = strText.find('\n', nFeed)) < nEnd; ++nFeed) {
        if (nSeen++ == nLineFeedsLeft) return nFeed;
    }
    return nEnd;
}

void countDropped(CCSymbol* pSymbol, ChatLineCut::Cut& cut)
{
    ++cut.nSymbols;
    if (dynamic_cast<CCSymbolPhiz*>(pSymbol)) return;
    if (CCSymbolText* pText = dynamic_cast<CCSymbolText*>(pSymbol)) {
        const std::string strText = utf16ToUtf8(pText->getText());
        cut.nChars += Utf8Text::countChars(strText);
        cut.nLineFeeds += lineFeedsIn(strText);
    }
}

}  // namespace

namespace ChatLineCut {

std::string Cut::describe() const
{
    return std::to_string(nChars) + " characters, " + std::to_string(nLineFeeds) + " line feeds, " +
           std::to_string(nSymbols) + " symbols";
}

void cutLine(CCSymbolEditor& editor, Cut& cut)
{
    CCSymbolEditor::SymbolContainer& symbols = editor.getSymbolContainer();
    int nCharsLeft = kShownChars;
    int nLineFeedsLeft = kShownLines - 1;
    std::size_t nKept = 0;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        CCSymbol* pSymbol = symbols[i];
        if (i == 0 && dynamic_cast<CCSymbolMsgHeadLink*>(pSymbol)) {
            symbols[nKept++] = pSymbol;
            continue;
        }
        if (nCharsLeft <= 0 || nLineFeedsLeft < 0) {
            countDropped(pSymbol, cut);
            delete pSymbol;
            continue;
        }
        CCSymbolText* pText = dynamic_cast<CCSymbolText*>(pSymbol);
        if (!pText || dynamic_cast<CCSymbolPhiz*>(pSymbol)) {
            --nCharsLeft;
            symbols[nKept++] = pSymbol;
            continue;
        }
        const std::string strText = utf16ToUtf8(pText->getText());
        if (strText.empty()) {
            // Shows nothing, yet each symbol costs a step of the layout.
            delete pSymbol;
            continue;
        }
        const std::size_t nBytes = keptBytes(strText, nCharsLeft, nLineFeedsLeft);
        const std::string strKept = strText.substr(0, nBytes);
        nCharsLeft -= Utf8Text::countChars(strKept);
        nLineFeedsLeft -= lineFeedsIn(strKept);
        if (nBytes < strText.size()) {
            const std::string strRest = strText.substr(nBytes);
            cut.nChars += Utf8Text::countChars(strRest);
            cut.nLineFeeds += lineFeedsIn(strRest);
            pText->setText(utf8ToUtf16(strKept));
            // Nothing more fits after a cut text.
            nCharsLeft = 0;
        }
        if (strKept.empty()) {
            ++cut.nSymbols;
            delete pSymbol;
            continue;
        }
        symbols[nKept++] = pSymbol;
    }
    symbols.resize(nKept);
}

std::string cutName(const std::string& strName, Cut& cut)
{
    const std::size_t nBytes = Utf8Text::prefixBytes(strName.data(), strName.size(), kShownNameChars);
    if (nBytes == strName.size()) return strName;
    const std::string strRest = strName.substr(nBytes);
    cut.nChars += Utf8Text::countChars(strRest);
    cut.nLineFeeds += lineFeedsIn(strRest);
    return strName.substr(0, nBytes);
}

}  // namespace ChatLineCut
