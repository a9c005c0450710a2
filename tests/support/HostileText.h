#pragma once

// Texts another player (or the server) can put where a name, a slogan, a theme or a message shows: markup
// of the rich text (a font size, an image of a file the client holds, a value reference and a colour, an
// escape), a name of 23 line feeds and a letter, and a name of 3,000 characters. A screen shows them as
// written (a backslash, which rich text cannot show, as U+FF3C), with none of their markup taking effect,
// on one line (control characters as spaces) and, where its room ends, cut with an ellipsis.

#include <string>
#include <vector>

#include "cocos2d.h"
#include "support/ChatScript.h"

namespace testsupport {

// An image the client holds and no screen of the tests loads by itself: the probe of an image tag.
extern const char* const kHostileImage;

const std::vector<std::string>& hostileTexts();

// "" when the tree under the node shows the text as written (whole, or its start up to an ellipsis), with
// no label larger than a screen's own fonts and the probe image not loaded; else what went wrong.
std::string shownAsWritten(cocos2d::CCNode* pNode, const std::string& strText);

// Chat lines another player's client can write, each with what it tries: no head, a second head naming
// another player, a head naming the reader, a private head on a world line, a goods link of another name
// and colour. The line's writer, as the server names it, is kHostileWriterId "Mallory".
struct HostileChatLine
{
    std::string tries;
    ScriptedChatLine line;
};
const long long kHostileWriterId = 666;
const std::vector<HostileChatLine>& hostileChatLines();

// The text of every visible label under the node, in tree order.
std::string shownText(cocos2d::CCNode* pNode);

}  // namespace testsupport
