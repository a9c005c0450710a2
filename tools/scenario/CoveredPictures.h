#pragma once

// Whether the running screen shows the pictures its boards draw: a picture a placeholder of its own board
// lies wholly over (a mark drawn opaque over the goods it marks, a highlight over the icon it highlights,
// a figure over a hero) is drawn for nobody.

#include <string>
#include <vector>

#include "CCRenderImage.h"

namespace scenario {

// The faults found, one line each naming the hidden picture and the node over it; empty when every
// picture of a board shows some of its middle. Strips and panels reaching over a quarter of the screen's
// width or height lie over a board's pictures by design (a page over another), and so do what stands on
// a ground (goods in their slot), a figure and its own parts, and the buttons a folded bar stacks; buttons
// and grounds themselves are not judged.
// frame is the running screen as rendered.
std::vector<std::string> coveredPictures(const cocos2d::CCRenderImage& frame);

}  // namespace scenario
