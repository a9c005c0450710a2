/*
 * Turns marked-up text into laid-out nodes. parseFormatString cuts the text into bracketed tags
 * and the runs between them, and makeFormatNodes walks these in order: a tag changes the current
 * font or adds an image, and a run becomes a text symbol in the font current at that point. The
 * editor then lays the symbols out into lines. Tag handling and text creation push into the same
 * editor, so images and text keep their order. A new parse on the same parser drops the old
 * symbols but keeps the current font and its history.
 */
#include "GameUI/RichText/CCSymbolParser.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "Common/Common.h"
#include "Common/Units/Utf16.h"
#include "CoreData/DataStore.h"
#include "GameData/MarkupText.h"
#include "GameUI/RichText/CCSymbol.h"
#include "GameUI/RichText/CCSymbolPhiz.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const int kDefaultMarkupFontSize = 22;
const size_t kHistoryReserve = 20;

// A whole-text integer in C notation (decimal, "0x" hexadecimal, leading-zero octal); false otherwise.
bool parseWholeInt(const std::string& strText, int nBase, long& lValue)
{
    // Rejected here because strtol gives 0 for an empty text with nothing left over. With base 0,
    // "0x1F" gives 31 and "010" gives 8, while "12px" fails as pEnd stops at the p. errno is
    // cleared below since strtol sets it on overflow but does not reset it.
    if (strText.empty()) return false;
    errno = 0;
    char* pEnd = NULL;
    lValue = std::strtol(strText.c_str(), &pEnd, nBase);
    return errno == 0 && *pEnd == '\0' && lValue >= INT_MIN && lValue <= INT_MAX;
}

// Splits at the separator, leaving out empty pieces.
std::vector<std::string> splitNonEmpty(const std::string& strText, char cSeparator)
{
    std::vector<std::string> pieces;
    size_t nStart = 0;
    while (nStart <= strText.size()) {
        size_t nEnd = strText.find(cSeparator, nStart);
        if (nEnd == std::string::npos) nEnd = strText.size();
        if (nEnd > nStart) pieces.push_back(strText.substr(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    return pieces;
}

// Replaces every "$(name)" by the value of name, searching on after each inserted value.
void replaceWithVariables(std::u16string& strText, DataEntry& values)
{
    size_t nPos = 0;
    for (;;) {
        const size_t nRef = strText.find(u"$(", nPos);
        if (nRef == std::u16string::npos) return;
        if (nRef > 0 && strText[nRef - 1] == u'\\') {
            nPos = nRef + 1;
            continue;
        }
        // Looks for the first ")" without a backslash before it. In "Hi $(n)!" nRef is 3 and
        // nClose 6, so the name is one character long and four characters are replaced. With the
        // value "Bob" the search goes on at 6, so a "$(" inside a value is not expanded.
        size_t nClose = nRef + 2;
        while ((nClose = strText.find(u')', nClose)) != std::u16string::npos && strText[nClose - 1] == u'\\') ++nClose;
        if (nClose == std::u16string::npos) return;
        const std::string strName = utf16ToUtf8(strText.substr(nRef + 2, nClose - nRef - 2));
        const KeyValue* pValue = values.valueForKey(strName);
        const std::u16string strValue = utf8ToUtf16(pValue ? pValue->getValue() : std::string("(null)"));
        strText.replace(nRef, nClose - nRef + 1, strValue);
        nPos = nRef + strValue.size();
    }
}

// Translates backslash escapes. The search goes on at the translated character itself, so a
// backslash made from "\\" escapes the character after it in turn; each step shortens the text.
void translateEscapes(std::u16string& strText)
{
    size_t nPos = 0;
    while ((nPos = strText.find(u'\\', nPos)) != std::u16string::npos) {
        if (nPos + 1 >= strText.size()) {
            strText.erase(nPos);
            return;
        }
        char16_t c = strText[nPos + 1];
        // Other characters stand for themselves, which is how "\[" and "\$" lose their backslash.
        if (c == u'n')
            c = u'\n';
        else if (c == u'r')
            c = u'\r';
        strText.replace(nPos, 2, 1, c);
    }
}

}  // namespace

SymbolMakeState::font_info::font_info() : color(ccc4(255, 255, 255, 255)), fontSize(kDefaultMarkupFontSize), fontName(szFontName)
{
}

SymbolMakeState::SymbolMakeState() : editor(NULL)
{
    fontStack.reserve(kHistoryReserve);
}

void SymbolMakeState::handleParam(const std::u16string& strTag)
{
    const std::u16string strInner = strTag.size() >= 2 ? strTag.substr(1, strTag.size() - 2) : std::u16string();
    DataEntry record;
    for (const std::string& strToken : splitNonEmpty(utf16ToUtf8(strInner), ' ')) {
        // A key, a colon and a value need at least three characters. Spaces separate the pairs, so
        // a value cannot contain one, and anything after a second colon is ignored: "f:a:b" sets f
        // to a.
        if (strToken.size() < 3) continue;
        const std::vector<std::string> pair = splitNonEmpty(strToken, ':');
        if (pair.size() < 2) continue;
        record.addKeyValue(pair[0], pair[1]);
    }
    handleParam(record);
}

void SymbolMakeState::handleParam(DataEntry& record)
{
    for (const auto& cell : record.getKeyValueMap()) {
        if (cell.first.find('@') != std::string::npos) {
            // Images change no font state and leave the history alone.
            handleSpecial(cell.second, record);
            return;
        }
    }

    if (const KeyValue* pColor = record.valueForKey("c")) {
        // Packed as 0xRRGGBB: 0x7DD936 gives 125, 217, 54. The alpha is fixed at 255.
        const uint32_t uColor = pColor->ulongValue(0);
        curFont.color = ccc4((uColor >> 16) & 0xFF, (uColor >> 8) & 0xFF, uColor & 0xFF, 255);
    }
    if (const KeyValue* pSize = record.valueForKey("s")) {
        long lSize = 0;
        if (parseWholeInt(pSize->getValue(), 0, lSize) && lSize > 0)
            curFont.fontSize = static_cast<int>(lSize);
        else
            CCLOG("CCSymbolParser: font size '%s' ignored", pSize->getValue().c_str());
    }
    if (const KeyValue* pFont = record.valueForKey("f")) curFont.fontName = pFont->getValue();
    // Runs after the other keys, so a font taken from the history replaces what they set. The
    // current font is normally the last entry, so "b" takes the one before: after sizes 30 and 40
    // it returns to 30, and as that is pushed too, a second "b" goes to 40. A number counts
    // entries from 1 and cannot name the last one.
    if (const KeyValue* pBack = record.valueForKey("#")) {
        const long lEntries = static_cast<long>(fontStack.size());
        long lIndex = 0;
        if (pBack->getValue() == "b") {
            if (lEntries >= 2) curFont = fontStack[lEntries - 2];
        } else if (parseWholeInt(pBack->getValue(), 10, lIndex) && lIndex >= 1 && lIndex <= lEntries - 1) {
            curFont = fontStack[lIndex - 1];
        }
    }
    // Pushed even when nothing changed, so history numbers count the tags handled, images
    // excepted.
    fontStack.push_back(curFont);
}

void SymbolMakeState::handleSpecial(const KeyValue& imageKey, DataEntry& record)
{
    const std::string strKind = imageKey.getKey().substr(1);
    if (strKind == "sprite")
        handlePhiz(true, imageKey.getValue(), record);
    else if (strKind == "sprite_frame")
        handlePhiz(false, imageKey.getValue(), record);
}

void SymbolMakeState::handlePhiz(bool bImageFile, const std::string& strImage, DataEntry& record)
{
    CC_UNUSED_PARAM(record);
    if (editor) editor->pushSymbol(CCSymbolPhiz::newCCPhizSymbol(strImage, bImageFile));
}

CCSymbolParser::CCSymbolParser()
{
    m_state.editor = &m_editor;
}

CCSymbolParser::~CCSymbolParser()
{
    m_editor.clear();
}

CCNode* CCSymbolParser::parseSymbolFromString(const char* pszText, int nWidth, DataEntry* pValues, bool bSingleLine)
{
    std::vector<std::u16string> pieces;
    parseFormatString(pszText, pieces);
    makeFormatNodes(pieces, pValues);
    return m_editor.getSymbolNode(nWidth, bSingleLine);
}

CCNode* CCSymbolParser::symbolFromString(const char* pszText, int nWidth, const SymbolMakeState::font_info* pStartFont,
                                         DataEntry* pValues, bool bSingleLine)
{
    CCSymbolParser parser;
    // Replaces the default font for this parse but is not itself put in the history, so a "b"
    // right after the first font tag changes nothing.
    if (pStartFont) parser.m_state.curFont = *pStartFont;
    return parser.parseSymbolFromString(pszText, nWidth, pValues, bSingleLine);
}

std::string CCSymbolParser::plainText(const std::string& strText)
{
    return MarkupText::plain(strText);
}

void CCSymbolParser::parseFormatString(const char* pszText, std::vector<std::u16string>& pieces)
{
    const std::u16string strText = utf8ToUtf16(pszText ? pszText : "");
    // Tag spans [open, close]; a "[" without its "]" opens nothing and stays text.
    std::vector<std::pair<size_t, size_t>> tags;
    size_t nPos = 0;
    for (;;) {
        const size_t nOpen = strText.find(u'[', nPos);
        if (nOpen == std::u16string::npos) break;
        if (nOpen > 0 && strText[nOpen - 1] == u'\\') {
            nPos = nOpen + 1;
            continue;
        }
        // The first "]" closes the tag whatever lies between: "a[c:1]b" gives the span 1 to 5 and
        // the pieces "a", "[c:1]" and "b".
        const size_t nClose = strText.find(u']', nOpen + 1);
        if (nClose == std::u16string::npos) break;
        tags.push_back(std::make_pair(nOpen, nClose));
        nPos = nClose + 1;
    }
    size_t nTextStart = 0;
    for (const auto& tag : tags) {
        if (tag.first > nTextStart) pieces.push_back(strText.substr(nTextStart, tag.first - nTextStart));
        pieces.push_back(strText.substr(tag.first, tag.second - tag.first + 1));
        nTextStart = tag.second + 1;
    }
    if (nTextStart < strText.size()) {
        // Only an unclosed "[" can start the last run; escaped, it stays text and is shown.
        std::u16string strRest = strText.substr(nTextStart);
        // makeFormatNodes takes a piece starting with "[" for a tag; the added backslash prevents
        // that, and translateEscapes removes it again.
        if (strRest[0] == u'[') strRest.insert(0, 1, u'\\');
        pieces.push_back(strRest);
    }
}

void CCSymbolParser::makeFormatNodes(const std::vector<std::u16string>& pieces, DataEntry* pValues)
{
    m_editor.clear();
    for (const std::u16string& strPiece : pieces) {
        if (strPiece.empty()) continue;
        if (strPiece[0] == u'[')
            m_state.handleParam(strPiece);
        else
            makeTextSymbol(strPiece, pValues);
    }
}

void CCSymbolParser::makeTextSymbol(std::u16string strText, DataEntry* pValues)
{
    CCSymbolText* pSymbol = new CCSymbolText();
    pSymbol->setFont(m_state.curFont.fontName);
    pSymbol->setFontSize(m_state.curFont.fontSize);
    pSymbol->setFontColor(m_state.curFont.color);
    // Done before the escapes are translated, because the backslash is what keeps "\$(" from being
    // expanded. Tags were already cut out, so a "[" in a value stays text. Without values the
    // references are shown as written.
    if (pValues) replaceWithVariables(strText, *pValues);
    translateEscapes(strText);
    pSymbol->addUTF16String(strText);
    m_editor.pushSymbol(pSymbol);
}
