#ifndef ENGINE_LABEL_CCTEXTMETRICS_H
#define ENGINE_LABEL_CCTEXTMETRICS_H

// The text metric every label, text field and rich-text size is measured with, and text is drawn by:
// each character advances by its glyph's advance in the font that draws it (CCGlyphAdvances.h), so the
// sizes are exact numbers that depend on the fonts only. Printable ASCII advances by s/2 (the main font's
// cell), a Chinese, Japanese or Korean character by s (the fallback font's em), control characters,
// combining marks and invisible characters by 0; line height round(1.2 s). Font names do not matter.

#include "CCGeometry.h"

#include <string>
#include <vector>

NS_CC_BEGIN

class CCTextMetrics
{
public:
    virtual ~CCTextMetrics() {}
    virtual float advance(unsigned int codePoint, float fontSize) const;
    virtual float lineHeight(float fontSize) const;
};

// [H] Replaces the metric (not owned; NULL restores the default). The engine reset restores it too.
CCTextMetrics* setTextMetrics(CCTextMetrics* pMetrics);
CCTextMetrics* getTextMetrics();

// Width of one line of UTF-8 text.
float ccTextWidth(const std::string& line, float fontSize);
// The lines of the text: split at "\n"; with width > 0 each paragraph is also wrapped greedily, after
// spaces in Latin text and around CJK characters, inside a word only when the word alone is too wide.
std::vector<std::string> ccTextLines(const std::string& text, float fontSize, float width);
// Without dimensions (width 0): widest line x lines x line height, (0, 0) for empty text. With a width:
// (width, height) when height > 0, else (width, lines x line height).
CCSize ccMeasureText(const std::string& text, float fontSize, const CCSize& dimensions);
bool ccIsCJKCharacter(unsigned int codePoint);

NS_CC_END

#endif
