#pragma once

// Where a text's letters stand, as the readable check judges it: inside the box its label was given, on
// the screen, and each letter beside its neighbours. Each judge returns what is wrong, "" when nothing is.

#include <string>

#include "CCRenderImage.h"

namespace cocos2d {
class CCNode;
}

namespace scenario {

// A label given a box (a width and a height) whose lines do not all fit in it: the box cuts the rest.
std::string cutByOwnBox(cocos2d::CCNode* pLabel);

// A text whose letters reach past the screen's edges (the image is the screen), where no list or clipping
// panel it stands in cuts them first.
std::string pastTheScreen(cocos2d::CCNode* pLabel, const cocos2d::CCRenderImage& screen);

// A font's text whose letters stand apart, read from the label drawn alone in the image (its shown box):
// gaps between letters as wide as a space where its text has none, or a row of letters each standing
// alone (a name laid out letter by letter).
std::string lettersApart(cocos2d::CCNode* pLabel, const cocos2d::CCRenderImage& alone);

}  // namespace scenario
