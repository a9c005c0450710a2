#ifndef ENGINE_GUI_UIBARTRACK_H
#define ENGINE_GUI_UIBARTRACK_H

// A bar that draws a track, its empty share, under its fill: the fill lies over the track by design, so a
// check of what a screen hides takes the parts of one bar as one picture.

#include "CCNode.h"

NS_CC_BEGIN

namespace ui {

class BarTrack
{
public:
    virtual ~BarTrack() = default;
    // [H] The node that draws the track; null before the bar has an image.
    virtual CCNode* getTrackNode() const = 0;
};

}  // namespace ui

NS_CC_END

#endif
