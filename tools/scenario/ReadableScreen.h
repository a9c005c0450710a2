#pragma once

// Whether a person can read the running screen: each text stands out from what lies under it and has no
// other lettering beneath it, and a frame drawn over a picture leaves the picture's middle in sight.

#include <string>
#include <vector>

#include "CCRenderImage.h"

namespace scenario {

// The faults found, one line each naming the text and its measure; empty when every shown text reads.
// A text a picture of its own board partly covers fails, naming the picture; digits drawn from a character
// map are judged for that alone. A text whose letters run past the picture holding it (a card, a plate, a
// button's face, the board's panel its anchor lies on) fails, naming that picture. Texts a board on top
// covers, and texts wholly hidden, are not judged.
// shown is the running screen as rendered.
std::vector<std::string> unreadableTexts(const cocos2d::CCRenderImage& shown);

// The faults found for pictures with a frame of about their size drawn over them (a quality frame over
// goods, a head frame over a head): the frame changes the picture's middle.
std::vector<std::string> hiddenFramedPictures(const cocos2d::CCRenderImage& shown);

// Every fault of the three checks of what a person sees: texts, framed pictures and covered pictures.
std::vector<std::string> readableFaults();

}  // namespace scenario
