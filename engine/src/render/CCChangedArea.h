#ifndef ENGINE_RENDER_CCCHANGEDAREA_H
#define ENGINE_RENDER_CCCHANGEDAREA_H

// [H] Where two pictures of a scene differ, told from their fills in draw order rather than their pixels:
// a fill the same in both leaves its pixels as they were, so only the areas of the fills that changed
// (where they were and where they are) need drawing again.

#include "CCPlatformMacros.h"

#include <cstddef>
#include <cstdint>
#include <vector>

NS_CC_BEGIN

// Frame pixels, rows counted from the top; right and bottom are past the box.
struct CCPixelBox
{
    int left;
    int top;
    int right;
    int bottom;

    bool isEmpty() const { return right <= left || bottom <= top; }
    long area() const { return isEmpty() ? 0 : static_cast<long>(right - left) * (bottom - top); }
    // The smallest box holding both; an empty one adds nothing.
    CCPixelBox joined(const CCPixelBox& other) const;
};

// One fill of a picture: the digest of all that decides what it paints, and the pixels it may touch.
struct CCDrawnFill
{
    std::uint64_t digest;
    CCPixelBox box;
};

// What one node's visit painted in a digest, in the order nodes were entered: the pixels its subtree's
// fills may touch and the index past its subtree's last entry. A render in boxes leaves out a subtree
// whose pixels touch none of them.
struct CCNodeReach
{
    const void* node;
    CCPixelBox box;
    std::size_t end;
};

// The boxes to draw again so that the picture of `before` becomes that of `after`, cut to the frame
// (width x height) and joined into at most maxBoxes boxes; none when the two draw the same.
std::vector<CCPixelBox> changedBoxes(const std::vector<CCDrawnFill>& before, const std::vector<CCDrawnFill>& after,
                                     int width, int height, std::size_t maxBoxes);

NS_CC_END

#endif
