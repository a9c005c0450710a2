#pragma once

// Texts another player (or the server) can put where a name, a slogan, a theme or a message shows, each
// holding markup of the rich text: a font size, an image of a file the client holds, a value reference and
// a colour, an escape. A screen shows them as written (a backslash, which rich text cannot show, as
// U+FF3C), with none of their markup taking effect.

#include <string>
#include <vector>

#include "cocos2d.h"

namespace testsupport {

// An image the client holds and no screen of the tests loads by itself: the probe of an image tag.
extern const char* const kHostileImage;

const std::vector<std::string>& hostileTexts();

// "" when the tree under the node shows the text as written, with no label larger than a screen's own
// fonts and the probe image not loaded; else what went wrong.
std::string shownAsWritten(cocos2d::CCNode* pNode, const std::string& strText);

// The text of every visible label under the node, in tree order.
std::string shownText(cocos2d::CCNode* pNode);

}  // namespace testsupport
