#pragma once

// Controls of the running client that are no named widgets, found by what they stand for, so a scenario
// does not depend on where the layout puts them:
//
//   stage ID     the world map's marker of that stage (its icon takes the touch)
//   skill ID     the battle's skill-bar button of that skill
//   goods ID     a backpack cell holding goods of that base id
//   image NAME   a button or image that shows the picture of that name (an unnamed close button)
//   link ID      a chat line's link to the goods of that id
//   name NAME    a chat line's link on the name of that player (the newest line's)
//   caption TEXT a menu item whose caption reads that text (a chat name's options, the channel box)
//   cell INDEX   the cell of that index in a shown grid (an emoticon or goods of a chat picker)
//
// A control counts when it is drawn (visible up to the scene) and its tap point lies in the window.

#include <string>

namespace cocos2d {
class CCNode;
}

namespace scenario {

// True when the word names a kind of control above.
bool isControlKind(const std::string& strKind);

enum class ControlTap
{
    kTapped,
    // Not there or not ready yet: strWhy says what is awaited.
    kNotYet,
    // Tapped at its pixel, but another node above it took the touch: strWhy says which pixel.
    kCovered,
};

// Taps the control at the pixel of its centre through the screen, once it takes a tap (the world map
// not moving, the skill bar on and the button neither chosen nor cooling down).
ControlTap tapShownControl(const std::string& strKind, const std::string& strWhat, std::string& strWhy);

// The text a control shows: the stack count of a goods cell ("" for a single piece, which shows no
// count). False, with why in strWhy, when no such control is shown or its kind shows no text.
bool shownControlText(const std::string& strKind, const std::string& strWhat, std::string& strText,
                      std::string& strWhy);

}  // namespace scenario
