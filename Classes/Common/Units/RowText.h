#ifndef COMMON_UNITS_ROWTEXT_H
#define COMMON_UNITS_ROWTEXT_H

#include <cstddef>
#include <string>

namespace cocos2d {
class CCLabelTTF;
class CCSize;
namespace ui {
class Label;
class TextField;
}
}  // namespace cocos2d

// Text from the server or another player shown in a row of a list or a box: it stays in its place
// whatever it holds. Counting and cutting go through Utf8Text; only what is kept is laid out.
namespace RowText {

// "…", what ends a text that was cut.
extern const char* const kEllipsis;

// More characters than any row shows: a name is cut to this before it is measured, so a label is never
// laid out of a text of unbounded length.
const int kMostRowChars = 64;

// The text on one line: line feeds and other control characters as spaces, and so the invisible format
// characters (zero-width space, direction marks and overrides, the byte-order mark), at most nMaxChars
// characters, the last of them an ellipsis when the text was longer.
std::string oneLine(const std::string& strText, int nMaxChars = kMostRowChars);

// A body of several lines: at most nMaxLines lines and nMaxChars characters (line feeds kept, other
// control characters as spaces), ending with an ellipsis when something was left out.
std::string clipBody(const std::string& strText, int nMaxChars, int nMaxLines);

// Sets the label to the text on one line, cut (with an ellipsis) to what fits fWidth points in its font.
// Returns whether it was cut.
bool fitLabel(cocos2d::CCLabelTTF* pLabel, const std::string& strText, float fWidth);
bool fitLabel(cocos2d::ui::Label* pLabel, const std::string& strText, float fWidth);
// The same in a text field that shows a name it was given (not one the player types).
bool fitLabel(cocos2d::ui::TextField* pField, const std::string& strText, float fWidth);

// Sets the label to the body, wrapped at the box's width and clipped to the lines that fit its height,
// ending with an ellipsis when something was left out. Returns whether it was cut.
bool fitBody(cocos2d::CCLabelTTF* pLabel, const std::string& strText, int nMaxChars, const cocos2d::CCSize& box);
// The same in the label's own text area.
bool fitBody(cocos2d::ui::Label* pLabel, const std::string& strText, int nMaxChars);

// The text for a log line: printable characters as they are, control characters and bytes that are no
// valid UTF-8 as escapes ("\n", "\x07"), at most nMaxChars characters of the text.
std::string escapedForLog(const std::string& strText, int nMaxChars = kMostRowChars);

}  // namespace RowText

#endif
