/*
 * Breaks UTF-8 text into lines and computes its size from character advances. ccMeasureText asks
 * ccTextLines for the lines, which splits at newlines and, given a width, wraps each paragraph
 * token by token. Advances and line heights come from metrics(), so a replacement set through
 * setTextMetrics affects wrapping and sizes alike. Sizes already handed out do not change until
 * the text is measured again.
 */
#include "CCTextMetrics.h"

#include "CCGlyphAdvances.h"
#include "CCSingletonRegistry.h"
#include "ccUTF8.h"

#include <algorithm>
#include <cmath>

NS_CC_BEGIN

namespace {

// The metrics set in place of the default ones; none by default.
CCTextMetrics* s_pMetrics = NULL;

// Made on the first measure and never destroyed: text may be measured while the process ends.
CCTextMetrics& defaultMetrics()
{
    static CCTextMetrics* s_pDefault = new CCTextMetrics();
    return *s_pDefault;
}

CCTextMetrics& metrics()
{
    return s_pMetrics ? *s_pMetrics : defaultMetrics();
}

void restoreDefaultMetrics()
{
    s_pMetrics = NULL;
}

bool isControl(unsigned int codePoint)
{
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
}

bool isSpace(unsigned int codePoint)
{
    // A no-break space (U+00A0) is not listed, so it stays inside its word and no line breaks
    // there.
    return codePoint == ' ' || codePoint == '\t';
}

// A piece the wrapper places whole when it can: a word, a run of spaces, or one CJK character.
struct Token
{
    std::string text;
    float width;
    bool space;
};

// Cuts a paragraph into tokens whose texts join up to the paragraph again. "ab 中c" gives "ab", "
// ", "中" and "c".
std::vector<Token> tokenize(const std::string& paragraph, float fontSize)
{
    std::vector<Token> tokens;
    size_t at = 0;
    bool openWord = false;
    for (const CCUtf8Char& ch : ccUtf8Decode(paragraph)) {
        const std::string bytes = paragraph.substr(at, ch.byteLength);
        at += ch.byteLength;
        const float width = metrics().advance(ch.codePoint, fontSize);
        const bool space = isSpace(ch.codePoint);
        const bool cjk = ccIsCJKCharacter(ch.codePoint);
        // A character joins the last token only if both are spaces or both are not, and neither is
        // CJK. openWord is false after a CJK character, so the next character starts a token of
        // its own.
        const bool extends = !tokens.empty() && !cjk && openWord && tokens.back().space == space;
        if (extends) {
            tokens.back().text += bytes;
            tokens.back().width += width;
        } else {
            tokens.push_back(Token{bytes, width, space});
        }
        openWord = !cjk;
    }
    return tokens;
}

// Splits a word wider than the line into pieces of at least one character each.
void breakWord(const Token& word, float fontSize, float width, std::vector<std::string>& lines, Token& line)
{
    size_t at = 0;
    for (const CCUtf8Char& ch : ccUtf8Decode(word.text)) {
        const float advance = metrics().advance(ch.codePoint, fontSize);
        // The check for a non-empty line lets a character wider than the whole width still take a
        // line. At size 12 and width 20, "abcdefg" with advances of 6 gives "abc" and "def"; "g"
        // stays in line, where the next word can follow it.
        if (!line.text.empty() && line.width + advance > width) {
            lines.push_back(line.text);
            line = Token{"", 0, false};
        }
        line.text += word.text.substr(at, ch.byteLength);
        line.width += advance;
        at += ch.byteLength;
    }
}

void wrapParagraph(const std::string& paragraph, float fontSize, float width, std::vector<std::string>& lines)
{
    Token line{"", 0, false};
    // Spaces wait here until the next word shows whether they fit: they join the line before it or
    // vanish at a break. Spaces at the end of a paragraph are never added.
    Token pendingSpace{"", 0, true};
    for (const Token& token : tokenize(paragraph, fontSize)) {
        if (token.space) {
            pendingSpace.text += token.text;
            pendingSpace.width += token.width;
            continue;
        }
        // At size 12, "ab cde" needs 12 + 6 + 18 = 36: it stays together at width 40 and breaks
        // after "ab" at width 30.
        if (!line.text.empty() && line.width + pendingSpace.width + token.width > width) {
            // Break at the spaces (they are dropped) or before the CJK character.
            lines.push_back(line.text);
            line = Token{"", 0, false};
        } else if (!line.text.empty() || !pendingSpace.text.empty()) {
            // With an empty line this keeps the spaces that open a paragraph, as an indent.
            line.text += pendingSpace.text;
            line.width += pendingSpace.width;
        }
        pendingSpace = Token{"", 0, true};
        if (line.text.empty() && token.width > width) {
            breakWord(token, fontSize, width, lines, line);
        } else {
            line.text += token.text;
            line.width += token.width;
        }
    }
    // Runs even for an empty line, so a blank paragraph still adds its line height.
    lines.push_back(line.text);
}

std::vector<std::string> splitParagraphs(const std::string& text)
{
    std::vector<std::string> paragraphs;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        // Yields one paragraph more than there are newlines: "a\n" gives "a" and "".
        paragraphs.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return paragraphs;
}

}  // namespace

float CCTextMetrics::advance(unsigned int codePoint, float fontSize) const
{
    // Printable ASCII without asking the font (a text of it draws nothing yet, or only its glyphs): the
    // main font is monospaced, and these advance by its cell, half the font size.
    if (codePoint >= 0x20 && codePoint <= 0x7E) return fontSize / 2;
    // A tab also gets 0 here, though isSpace allows a break at it.
    if (isControl(codePoint)) return 0;
    return fontSize * ccGlyphOf(codePoint).share;
}

float CCTextMetrics::lineHeight(float fontSize) const
{
    return std::round(1.2f * fontSize);
}

CCTextMetrics* setTextMetrics(CCTextMetrics* pMetrics)
{
    registerSingletonPurge("CCTextMetrics", kCCPurgeOrderCaches, &restoreDefaultMetrics);
    // NULL when the default was in use, so passing the returned value back restores the earlier
    // state either way.
    CCTextMetrics* pPrevious = s_pMetrics;
    s_pMetrics = pMetrics;
    return pPrevious;
}

CCTextMetrics* getTextMetrics()
{
    return &metrics();
}

bool ccIsCJKCharacter(unsigned int c)
{
    // CJK punctuation and the ideographic space U+3000 fall in these ranges too, so each is a
    // token of its own and is not dropped at a break as a space would be.
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

float ccTextWidth(const std::string& line, float fontSize)
{
    float width = 0;
    for (const CCUtf8Char& ch : ccUtf8Decode(line)) {
        width += metrics().advance(ch.codePoint, fontSize);
    }
    return width;
}

std::vector<std::string> ccTextLines(const std::string& text, float fontSize, float width)
{
    std::vector<std::string> lines;
    // Without this, splitParagraphs would return one empty paragraph and empty text would be a
    // line high.
    if (text.empty()) return lines;
    for (const std::string& paragraph : splitParagraphs(text)) {
        if (width > 0) {
            wrapParagraph(paragraph, fontSize, width, lines);
        } else {
            lines.push_back(paragraph);
        }
    }
    return lines;
}

CCSize ccMeasureText(const std::string& text, float fontSize, const CCSize& dimensions)
{
    const std::vector<std::string> lines = ccTextLines(text, fontSize, dimensions.width);
    const float height = lines.size() * metrics().lineHeight(fontSize);
    if (dimensions.width > 0) {
        // The given width is returned even when the lines are narrower; wrapping matters here only
        // for the height.
        return CCSize(dimensions.width, dimensions.height > 0 ? dimensions.height : height);
    }
    // No width was given, so dimensions.height is ignored. "ab\nabcd" at size 12 measures 24 wide
    // and 2 x 14 = 28 high.
    float widest = 0;
    for (const std::string& line : lines) {
        widest = std::max(widest, ccTextWidth(line, fontSize));
    }
    return CCSize(widest, height);
}

NS_CC_END
