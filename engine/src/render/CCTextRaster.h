#ifndef ENGINE_RENDER_CCTEXTRASTER_H
#define ENGINE_RENDER_CCTEXTRASTER_H

// Text drawn into the box the text metric measured: every character takes exactly its metric advance
// and every line the metric's line height, so drawing never moves anything that layout placed.

#include "CCGeometry.h"
#include "ccTypes.h"

#include <cstddef>
#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

NS_CC_BEGIN

struct CCTextBlock
{
    std::vector<std::string> lines;
    float fontSize;
    // The label's size: the text is aligned in it and nothing is drawn outside it.
    CCSize box;
    CCTextAlignment hAlignment;
    CCVerticalTextAlignment vAlignment;
};

// Everything that changes the picture of a block whose lines are the text broken at the width it wraps
// at (0: only at line ends), as one string: a picture is found without breaking the text into lines.
std::string textPictureKey(const char* text, std::size_t length, float wrapWidth, const CCTextBlock& block);

// An alpha-only (A8) picture of ceil(box) pixels, row 0 at the top of the box; the caller owns it.
cairo_surface_t* rasterizeText(const CCTextBlock& block);

NS_CC_END

#endif
