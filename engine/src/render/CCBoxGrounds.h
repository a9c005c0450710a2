#ifndef ENGINE_RENDER_CCBOXGROUNDS_H
#define ENGINE_RENDER_CCBOXGROUNDS_H

// [H] The ground under a box drawn again frame after frame at about the same place (a button turning on a
// panel): what is painted there before the changing node is drawn once over a wider area and kept, and
// each box over it is copied from there and painted from that node on. A ground is taken again only while
// every fill painted on it before the node is the same, fill for fill, so the box equals a whole render.

#include "CCChangedArea.h"
#include "CCRenderImage.h"

#include <cstddef>
#include <cstdint>
#include <vector>

NS_CC_BEGIN

class CCBoxGrounds
{
public:
    // Draws those of the frame's boxes it can over a kept ground, each box by itself, and gives back the
    // others for a whole draw. `shown` are the fills of the frame's picture as it stands, `fills` and
    // `reach` those of a digest of the running scene now. A ground is drawn the second frame running that
    // a box starts changing at the same node: a box that moves on (a picture sliding past) costs none.
    std::vector<CCPixelBox> drawOverGrounds(CCRenderImage& frame, const std::vector<CCPixelBox>& boxes,
                                            const std::vector<CCDrawnFill>& shown,
                                            const std::vector<CCDrawnFill>& fills,
                                            const std::vector<CCNodeReach>& reach);

    // Boxes drawn over a ground, and grounds drawn, since the start.
    unsigned long boxesOverGrounds() const { return m_nBoxesOver; }
    unsigned long groundsDrawn() const { return m_nGroundsDrawn; }

private:
    struct Ground
    {
        CCPixelBox area;
        std::uint64_t key;
    };
    // Where a box began to change in the last frame: the node entered before its first changed fill.
    struct SplitBox
    {
        const void* node;
        CCPixelBox box;
    };
    // Draws the box over a ground under the split; false when it cannot.
    bool drawOverGround(CCRenderImage& frame, const CCPixelBox& box, const std::vector<CCDrawnFill>& fills,
                        const std::vector<CCNodeReach>& reach, std::size_t split);
    // A ground around the box holding what the first fills paint there.
    const Ground* groundFor(const CCPixelBox& box, const std::vector<CCDrawnFill>& fills,
                            std::size_t fillsBefore) const;

    // Frame-sized, so that each ground's pixels are painted where the frame's are.
    CCRenderImage m_image;
    std::vector<Ground> m_grounds;
    std::vector<SplitBox> m_lastSplits;
    std::vector<SplitBox> m_splits;
    unsigned long m_nBoxesOver = 0;
    unsigned long m_nGroundsDrawn = 0;
};

NS_CC_END

#endif
