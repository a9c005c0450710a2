#ifndef ENGINE_RENDER_CCPAINTHELPERS_H
#define ENGINE_RENDER_CCPAINTHELPERS_H

// Pieces the painters share: a texture region laid onto a rectangle of the node, solid colours, and the
// colour and opacity a node shows.

#include "CCGeometry.h"
#include "CCOffscreenRenderer.h"
#include "ccTypes.h"

typedef struct _cairo_pattern cairo_pattern_t;

NS_CC_BEGIN

class CCNode;
class CCTexture2D;

// A region of a texture as a frame describes it: its rectangle in the texture, with the size as the
// picture shows (upright); a rotated frame lies turned a quarter clockwise in the texture, taking
// (height x width) there.
struct CCTextureRegion
{
    CCTexture2D* texture;
    CCRect rect;
    bool rotated;

    // The part of the upright picture at (x, y) from its top-left corner, as a region of the texture.
    CCTextureRegion part(float x, float y, float width, float height) const;
};

struct CCImageLook
{
    ccColor3B color;
    float opacity;  // 0-1
    bool flipX;
    bool flipY;
    CCOffscreenRenderer::Blend blend;
};

// The node's displayed colour and opacity, no flips, normal blending.
CCImageLook lookOf(CCNode* node);

// Paints the region stretched over the quad (node space, y up). Nothing for a region without pixels.
void paintRegion(CCOffscreenRenderer& renderer, const CCTextureRegion& region, const CCRect& quad,
                 const CCImageLook& look);
// Same, cut to the area the clip callback describes (node space) as well.
void paintRegionClipped(CCOffscreenRenderer& renderer, const CCTextureRegion& region, const CCRect& quad,
                        const CCImageLook& look, const std::function<void(cairo_t*)>& clip);

// Fills a rectangle of the node with a colour (straight channels 0-1).
void paintSolidRect(CCOffscreenRenderer& renderer, const CCRect& rect, const ccColor4F& color);

void addRectPath(cairo_t* cr, const CCRect& rect);

// Fills the current path with the current source, the same pixels as cairo_fill. A picture turned against
// the frame is composited through a mask of the path's coverage in one go: filled straight, Cairo
// composites it a row at a time, and each of those goes through pixman's general path, which clears a
// buffer of 24 kB before it starts. The path is used up, as by cairo_fill; the matrix is left as it was.
void fillWithSource(cairo_t* cr);

NS_CC_END

#endif
