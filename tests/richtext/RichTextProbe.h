#ifndef TESTS_RICHTEXT_RICHTEXTPROBE_H
#define TESTS_RICHTEXT_RICHTEXTPROBE_H

#include <string>
#include <vector>

#include "cocos2d.h"

class CCSymbolEditor;

// Readable forms of rich text for assertions.
namespace richtext_probe {

// One entry per symbol: "T|text|size|rrggbb" for text, "P|image|file" or "P|image|frame" for an
// image, "L|text" for a link.
std::vector<std::string> describeSymbols(CCSymbolEditor& editor);

// The text of each line of a laid-out block; nodes of a line are joined with "/" and a link node
// shows as its label's text.
std::vector<std::string> lineTexts(cocos2d::CCNode* pBlock);

}  // namespace richtext_probe

#endif
