// Painters of the nodes that draw colours and shapes: colour layers, draw nodes and layout backgrounds.

#include "CCDrawNode.h"
#include "CCDrawingLibraries.h"
#include "CCLayer.h"
#include "CCNodePainters.h"
#include "CCPaintHelpers.h"
#include "UILayout.h"

#include <cairo.h>
#include <cmath>

NS_CC_BEGIN

namespace {

// Colour channels come as 0 to 255, opacity already as 0 to 1.
ccColor4F colorWithOpacity(const ccColor3B& color, float opacity)
{
    return ccc4f(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, opacity);
}

ccColor4F faded(const ccColor4F& color, float opacity)
{
    // Only alpha is scaled: 0.5 at opacity 0.5 gives 0.25.
    return ccc4f(color.r, color.g, color.b, color.a * opacity);
}

void addPolygonPath(cairo_t* cr, const std::vector<CCPoint>& points)
{
    for (size_t i = 0; i < points.size(); ++i) {
        if (i == 0) {
            drawLibs().cairo_move_to(cr, points[i].x, points[i].y);
        } else {
            drawLibs().cairo_line_to(cr, points[i].x, points[i].y);
        }
    }
    // A fill would close itself, but the border drawn along this path would lack the edge from the
    // last point back to the first.
    drawLibs().cairo_close_path(cr);
}

}  // namespace

void paintLayerColor(CCOffscreenRenderer& renderer, CCNode* node)
{
    const CCSize& size = node->getContentSize();
    paintSolidRect(renderer, CCRect(0, 0, size.width, size.height),
                   colorWithOpacity(node->getDisplayedColor(), node->getDisplayedOpacity() / 255.0f));
}

void paintDrawNode(CCOffscreenRenderer& renderer, CCNode* node)
{
    CCDrawNode* drawNode = static_cast<CCDrawNode*>(node);
    const float opacity = drawNode->getDisplayedOpacity() / 255.0f;
    for (const CCDrawNode::Shape& shape : drawNode->getShapes()) {
        const std::vector<CCPoint>& v = shape.vertices;
        switch (shape.kind) {
            case CCDrawNode::kShapePolygon:
                // This break leaves the switch, not the loop: a shape with too few points is
                // skipped and the next is still painted.
                if (v.size() < 3) break;
                renderer.fillSolid([&v](cairo_t* cr) { addPolygonPath(cr, v); }, faded(shape.fillColor, opacity));
                // The border straddles the outline, as wide as asked on each side.
                if (shape.borderWidth > 0) {
                    renderer.fillSolid([&v](cairo_t* cr) { addPolygonPath(cr, v); },
                                       faded(shape.borderColor, opacity), shape.borderWidth * 2);
                }
                break;
            case CCDrawNode::kShapeDot:
                if (v.empty()) break;
                renderer.fillSolid(
                    [&](cairo_t* cr) {
                        // borderWidth is the dot's radius here.
                        drawLibs().cairo_arc(cr, v[0].x, v[0].y, shape.borderWidth, 0, 2 * M_PI);
                    },
                    faded(shape.fillColor, opacity));
                break;
            case CCDrawNode::kShapeSegment:
                if (v.size() < 2) break;
                renderer.fillSolid(
                    [&v](cairo_t* cr) {
                        drawLibs().cairo_move_to(cr, v[0].x, v[0].y);
                        drawLibs().cairo_line_to(cr, v[1].x, v[1].y);
                    },
                    faded(shape.fillColor, opacity), shape.borderWidth * 2);
                break;
        }
    }
}

void paintLayoutBackground(CCOffscreenRenderer& renderer, CCNode* node)
{
    ui::Layout* layout = static_cast<ui::Layout*>(node);
    const CCSize& size = layout->getSize();
    // Two opacities of 128 multiply to about 0.25.
    const float opacity = layout->getBackGroundColorOpacity() / 255.0f * layout->getDisplayedOpacity() / 255.0f;
    const CCRect bounds(0, 0, size.width, size.height);
    if (layout->getBackGroundColorType() == ui::LAYOUT_COLOR_SOLID) {
        paintSolidRect(renderer, bounds, colorWithOpacity(layout->getBackGroundColor(), opacity));
        return;
    }
    // Past this test width and height are positive, which the divisions for gx and gy below rely
    // on.
    if (layout->getBackGroundColorType() != ui::LAYOUT_COLOR_GRADIENT || opacity <= 0 || size.width <= 0 ||
        size.height <= 0) {
        return;
    }
    // The start colour at the end the vector comes from, the end colour where it points, as the gradient
    // layer spreads them over its corners.
    CCPoint along = layout->getBackGroundColorVector();
    // A zero vector has no direction and would make the division by length 0 / 0.
    if (along.x == 0 && along.y == 0) along = CCPoint(0, -1);
    const double length = std::sqrt(along.x * along.x + along.y * along.y);
    double ux = along.x / length;
    double uy = along.y / length;
    const double c = std::sqrt(2.0);
    // Stretches the vector until |ux| + |uy| is sqrt(2). The share of the start colour then
    // reaches exactly 1 at one corner and 0 at the opposite one, whatever the angle.
    const double compress = c / (std::fabs(ux) + std::fabs(uy));
    ux *= compress;
    uy *= compress;
    // The share of the start colour falls along g; half of it in the middle.
    const double gx = -ux / (c * size.width);
    const double gy = -uy / (c * size.height);
    const double g2 = gx * gx + gy * gy;
    const double mx = size.width / 2;
    const double my = size.height / 2;
    // At a point p the share is 0.5 + g * (p - middle), so it is 1 at middle + 0.5 * g / g2 and 0
    // at the mirrored point; the pattern runs between those two. For the vector (0, -1), gx is 0
    // and gy is 1 / height: the line goes from y = height, in the start colour, to y = 0, in the
    // end colour.
    cairo_pattern_t* pattern = drawLibs().cairo_pattern_create_linear(mx + 0.5 * gx / g2, my + 0.5 * gy / g2,
                                                                      mx - 0.5 * gx / g2, my - 0.5 * gy / g2);
    const ccColor3B& start = layout->getBackGroundStartColor();
    const ccColor3B& end = layout->getBackGroundEndColor();
    drawLibs().cairo_pattern_add_color_stop_rgb(pattern, 0, start.r / 255.0, start.g / 255.0,
                                                start.b / 255.0);
    drawLibs().cairo_pattern_add_color_stop_rgb(pattern, 1, end.r / 255.0, end.g / 255.0, end.b / 255.0);
    // Points past either end of the line keep that end's colour.
    drawLibs().cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    // The stops carry no alpha, so the opacity is passed to the fill.
    renderer.fill([&bounds](cairo_t* cr) { addRectPath(cr, bounds); }, pattern, opacity,
                  CCOffscreenRenderer::kBlendNormal);
    drawLibs().cairo_pattern_destroy(pattern);
}

NS_CC_END
