#include "GameModule/GameChat/ChatLineCut.h"

#include <algorithm>
#include <typeinfo>

#include "Common/Units/RowText.h"
#include "Common/Units/Utf8Text.h"
#include "GameUI/RichText/CCSymbol.h"
#include "GameUI/RichText/CCSymbolEditor.h"
#include "GameUI/RichText/CCSymbolMsgHeadLink.h"
#include "GameUI/RichText/CCSymbolPhiz.h"

namespace {

// The text is walked in its own UTF-16 units: a received line may hold tens of kilobytes, and only what
// is kept is walked character by character.
bool isHighSurrogate(char16_t u)
{
    return u >= 0xD800 && u <= 0xDBFF;
}

bool isLowSurrogate(char16_t u)
{
    return u >= 0xDC00 && u <= 0xDFFF;
}

int lineFeedsIn(const std::string& strText)
{
    return static_cast<int>(std::count(strText.begin(), strText.end(), '\n'));
}

// Characters and line feeds of the units from nFrom on; a surrogate pair is one character, an unpaired
// surrogate one of its own.
void countFrom(const std::u16string& strText, std::size_t nFrom, int& nChars, int& nLineFeeds)
{
    const char16_t* pUnits = strText.data();
    const std::size_t nSize = strText.size();
    if (nFrom >= nSize) return;
    std::size_t nFeeds = pUnits[nFrom] == u'\n';
    std::size_t nPairs = 0;
    // Without branches, so that the compiler can take many units a step.
    for (std::size_t i = nFrom + 1; i < nSize; ++i) {
        nFeeds += pUnits[i] == u'\n';
        const unsigned nLow = (pUnits[i] & 0xFC00u) == 0xDC00u;
        const unsigned nHighBefore = (pUnits[i - 1] & 0xFC00u) == 0xD800u;
        nPairs += nLow & nHighBefore;
    }
    nChars += static_cast<int>(nSize - nFrom - nPairs);
    nLineFeeds += static_cast<int>(nFeeds);
}

// The units of the text that fit in the characters and line feeds left: it ends before the line feed
// that would open one line too many.
std::size_t keptUnits(const std::u16string& strText, int nCharsLeft, int nLineFeedsLeft, int& nKeptChars,
                      int& nKeptFeeds)
{
    std::size_t i = 0;
    nKeptChars = 0;
    nKeptFeeds = 0;
    while (i < strText.size() && nKeptChars < nCharsLeft) {
        if (strText[i] == u'\n') {
            if (nKeptFeeds == nLineFeedsLeft) break;
            ++nKeptFeeds;
        }
        const bool bPair = isHighSurrogate(strText[i]) && i + 1 < strText.size() && isLowSurrogate(strText[i + 1]);
        i += bPair ? 2 : 1;
        ++nKeptChars;
    }
    return i;
}

void countDropped(CCSymbol* pSymbol, ChatLineCut::Cut& cut)
{
    ++cut.nSymbols;
    if (dynamic_cast<CCSymbolPhiz*>(pSymbol)) return;
    if (CCSymbolText* pText = dynamic_cast<CCSymbolText*>(pSymbol)) countFrom(pText->getText(), 0, cut.nChars, cut.nLineFeeds);
}

// The plain text that stands for an unknown emoticon: the text kept just before it when that is plain
// text (a run of unknown emoticons makes one text), else a new text in the emoticon's font.
CCSymbol* unknownEmoticonAsText(CCSymbolPhiz* pPhiz, CCSymbol* pKeptBefore)
{
    CCSymbolText* pBefore = pKeptBefore && typeid(*pKeptBefore) == typeid(CCSymbolText)
                                ? static_cast<CCSymbolText*>(pKeptBefore)
                                : nullptr;
    if (pBefore && pBefore->getFontSize() == pPhiz->getFontSize()) {
        pBefore->addUTF8String(ChatLineCut::kUnknownEmoticonText);
        delete pPhiz;
        return nullptr;
    }
    CCSymbolText* pText = CCSymbolText::newTextSymbol(ChatLineCut::kUnknownEmoticonText);
    pText->setFontSize(pPhiz->getFontSize());
    pText->setFontColor(pPhiz->getFontColor());
    delete pPhiz;
    return pText;
}

}  // namespace

namespace ChatLineCut {

const char* const kUnknownEmoticonText = "[?]";

std::string Cut::describe() const
{
    return std::to_string(nChars) + " characters, " + std::to_string(nLineFeeds) + " line feeds, " +
           std::to_string(nSymbols) + " symbols, " + std::to_string(nHeads) + " heads, " +
           std::to_string(nUnknownEmoticons) + " unknown emoticons";
}

void cutLine(CCSymbolEditor& editor, Cut& cut)
{
    CCSymbolEditor::SymbolContainer& symbols = editor.getSymbolContainer();
    int nCharsLeft = kShownChars;
    int nLineFeedsLeft = kShownLines - 1;
    std::size_t nKept = 0;
    bool bCut = false;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        CCSymbol* pSymbol = symbols[i];
        if (dynamic_cast<CCSymbolMsgHeadLink*>(pSymbol)) {
            // Another client wrote it: whoever it names, it is not who speaks. A writer's client puts
            // one in front; only the others are worth a log line.
            if (i > 0) ++cut.nHeads;
            delete pSymbol;
            continue;
        }
        if (nCharsLeft <= 0 || nLineFeedsLeft < 0) {
            bCut = true;
            countDropped(pSymbol, cut);
            delete pSymbol;
            continue;
        }
        CCSymbolPhiz* pPhiz = dynamic_cast<CCSymbolPhiz*>(pSymbol);
        if (pPhiz && pPhiz->isUnknownEmoticon()) {
            ++cut.nUnknownEmoticons;
            const int nTextChars = Utf8Text::countChars(kUnknownEmoticonText);
            if (nCharsLeft < nTextChars) {
                // Its text does not fit: the cut falls here.
                nCharsLeft = 0;
                bCut = true;
                ++cut.nSymbols;
                delete pSymbol;
                continue;
            }
            nCharsLeft -= nTextChars;
            if (CCSymbol* pText = unknownEmoticonAsText(pPhiz, nKept > 0 ? symbols[nKept - 1] : nullptr))
                symbols[nKept++] = pText;
            continue;
        }
        CCSymbolText* pText = dynamic_cast<CCSymbolText*>(pSymbol);
        if (!pText || pPhiz) {
            --nCharsLeft;
            symbols[nKept++] = pSymbol;
            continue;
        }
        const std::u16string& strText = pText->getText();
        if (strText.empty()) {
            // Shows nothing, yet each symbol costs a step of the layout.
            delete pSymbol;
            continue;
        }
        int nKeptChars = 0;
        int nKeptFeeds = 0;
        const std::size_t nUnits = keptUnits(strText, nCharsLeft, nLineFeedsLeft, nKeptChars, nKeptFeeds);
        nCharsLeft -= nKeptChars;
        nLineFeedsLeft -= nKeptFeeds;
        const bool bKeptNone = nUnits == 0;
        if (nUnits < strText.size()) {
            countFrom(strText, nUnits, cut.nChars, cut.nLineFeeds);
            pText->setText(strText.substr(0, nUnits));
            // Nothing more fits after a cut text.
            nCharsLeft = 0;
            bCut = true;
        }
        if (bKeptNone) {
            ++cut.nSymbols;
            delete pSymbol;
            continue;
        }
        symbols[nKept++] = pSymbol;
    }
    symbols.resize(nKept);
    if (bCut) editor.addUTF8String(RowText::kEllipsis);
}

std::string cutName(const std::string& strName, Cut& cut)
{
    const std::size_t nBytes = Utf8Text::prefixBytes(strName.data(), strName.size(), kShownNameChars);
    if (nBytes < strName.size()) {
        // The ellipsis takes the place of the last character shown.
        const std::size_t nKept = Utf8Text::prefixBytes(strName.data(), strName.size(), kShownNameChars - 1);
        const std::string strRest = strName.substr(nKept);
        cut.nChars += Utf8Text::countChars(strRest);
        cut.nLineFeeds += lineFeedsIn(strRest);
    }
    return RowText::oneLine(strName, kShownNameChars);
}

}  // namespace ChatLineCut
