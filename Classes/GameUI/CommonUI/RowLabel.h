#ifndef GAMEUI_COMMONUI_ROWLABEL_H
#define GAMEUI_COMMONUI_ROWLABEL_H

#include <string>

namespace cocos2d {
class CCNode;
namespace ui {
class Label;
}
}  // namespace cocos2d

// Text from the server or another player in a row of a list: names on one line, cut with an ellipsis to
// the room the row leaves them, bodies clipped to their box. The room is read from the row itself, so
// each list says only which label shows what.
namespace RowLabel {

// The width the label may take at its place: up to the nearest widget beside it on its line (on either
// side as its anchor asks) and inside the picture it stands on and its parent's size.
float roomOf(cocos2d::CCNode* pLabel);

// The text on one line in the room of the label.
void showName(cocos2d::ui::Label* pLabel, const std::string& strText);
// The text on one line in at most fWidth points (a label whose room its row cannot tell).
void showName(cocos2d::ui::Label* pLabel, const std::string& strText, float fWidth);

// A body of several lines (a mail's theme, a message, a sentence of a log) clipped to the label's text
// area, at most nMaxChars characters.
void showBody(cocos2d::ui::Label* pLabel, const std::string& strText, int nMaxChars);

}  // namespace RowLabel

#endif
