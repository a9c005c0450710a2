// A picture filled through its coverage mask gives the pixels Cairo's own fill gives: turned and scaled,
// smoothed or not, laid over or added, whole or clipped to boxes.

#include "CCDrawingLibraries.h"
#include "CCPaintHelpers.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace cocos2d {
namespace testing {
namespace {

const int kSide = 72;

// A picture of many colours and opacities (pre-multiplied, as Cairo keeps them).
cairo_surface_t* makePicture(int width, int height)
{
    const CCDrawingLibraries& libs = drawLibs();
    cairo_surface_t* picture = libs.cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    libs.cairo_surface_flush(picture);
    unsigned char* data = libs.cairo_image_surface_get_data(picture);
    const int stride = libs.cairo_image_surface_get_stride(picture);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            const unsigned int a = (x * 37 + y * 11) % 3 == 0 ? 255u : 64u + (x * 13 + y * 29) % 192u;
            const unsigned int r = (x * 53 + y * 7) % 256u * a / 255u;
            const unsigned int g = (x * 5 + y * 61) % 256u * a / 255u;
            const unsigned int b = (x * y * 3 + 17) % 256u * a / 255u;
            row[x] = a << 24 | r << 16 | g << 8 | b;
        }
    }
    libs.cairo_surface_mark_dirty(picture);
    return picture;
}

// A frame already painted (stripes, partly transparent), so that laying over and adding differ.
cairo_surface_t* makeFrame()
{
    const CCDrawingLibraries& libs = drawLibs();
    cairo_surface_t* frame = libs.cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
    cairo_t* cr = libs.cairo_create(frame);
    for (int i = 0; i < kSide; i += 6) {
        libs.cairo_set_source_rgba(cr, (i % 12) / 12.0, 0.3, 0.8, i % 18 == 0 ? 1.0 : 0.5);
        libs.cairo_rectangle(cr, i, 0, 6, kSide);
        libs.cairo_fill(cr);
    }
    libs.cairo_destroy(cr);
    return frame;
}

struct FillCase
{
    const char* name;
    double degrees;
    double scaleX;
    double scaleY;
    cairo_filter_t filter;
    cairo_operator_t op;
    bool boxes;
    // Laid this many times over itself (a picture and its light on one shape take one coverage).
    int times = 1;
};

// Fills the picture's quad on a fresh frame, by Cairo's fill or through the mask.
std::vector<unsigned char> drawCase(const FillCase& c, cairo_surface_t* picture, bool throughMask,
                                    std::string& afterwards)
{
    const CCDrawingLibraries& libs = drawLibs();
    cairo_surface_t* frame = makeFrame();
    cairo_t* cr = libs.cairo_create(frame);
    if (c.boxes) {
        // Two boxes of the frame, as the window draws its changed boxes.
        libs.cairo_rectangle(cr, 8, 10, 30, 21);
        libs.cairo_rectangle(cr, 33, 40, 27, 25);
        libs.cairo_clip(cr);
    }
    // Placed off the pixel grid, turned, then scaled.
    const double turn = c.degrees * 3.14159265358979 / 180;
    cairo_matrix_t place;
    libs.cairo_matrix_init(&place, std::cos(turn) * c.scaleX, std::sin(turn) * c.scaleX, -std::sin(turn) * c.scaleY,
                           std::cos(turn) * c.scaleY, 36.3, 35.6);
    libs.cairo_transform(cr, &place);
    const int width = libs.cairo_image_surface_get_width(picture);
    const int height = libs.cairo_image_surface_get_height(picture);
    cairo_pattern_t* pattern = libs.cairo_pattern_create_for_surface(picture);
    cairo_matrix_t m;
    // The quad is centred on the place; the picture is stretched a little over it.
    libs.cairo_matrix_init(&m, 0.9, 0, 0, 1.1, width / 2.0 + 0.25, height / 2.0 - 0.5);
    libs.cairo_pattern_set_matrix(pattern, &m);
    libs.cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    libs.cairo_pattern_set_filter(pattern, c.filter);
    libs.cairo_set_operator(cr, c.op);
    libs.cairo_set_source(cr, pattern);
    cairo_matrix_t before;
    libs.cairo_get_matrix(cr, &before);
    for (int i = 0; i < c.times; ++i) {
        libs.cairo_rectangle(cr, -width / 2.0 / 0.9, -height / 2.0 / 1.1, width / 0.9, height / 1.1);
        if (throughMask)
            fillWithSource(cr);
        else
            libs.cairo_fill(cr);
    }
    cairo_matrix_t after;
    libs.cairo_get_matrix(cr, &after);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    libs.cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    afterwards = std::string(std::memcmp(&before, &after, sizeof before) == 0 ? "same matrix" : "matrix changed") +
                 (x1 == x2 && y1 == y2 ? ", no path" : ", a path left");
    libs.cairo_pattern_destroy(pattern);
    libs.cairo_destroy(cr);
    libs.cairo_surface_flush(frame);
    const unsigned char* data = libs.cairo_image_surface_get_data(frame);
    std::vector<unsigned char> bytes(data, data + libs.cairo_image_surface_get_stride(frame) * kSide);
    libs.cairo_surface_destroy(frame);
    return bytes;
}

bool inBoxes(int x, int y)
{
    return (x >= 8 && x < 38 && y >= 10 && y < 31) || (x >= 33 && x < 60 && y >= 40 && y < 65);
}

// Inside the boxes (everywhere without them) the pixels of Cairo's own fill of the whole frame; outside
// them the frame as it was. Filled straight, a turned picture clipped to boxes differs from its whole
// fill by a step of coverage here and there along its edges, where the boxes cut its outline.
TEST(TurnedFillTest, APictureFilledThroughItsMaskHasThePixelsOfCairosOwnWholeFill)
{
    const FillCase cases[] = {
        {"upright, not turned", 0, 1, 1, CAIRO_FILTER_BILINEAR, CAIRO_OPERATOR_OVER, false},
        {"turned a little, smoothed", 17, 1, 1, CAIRO_FILTER_BILINEAR, CAIRO_OPERATOR_OVER, false},
        // The same shape right after, cut by boxes, then laid twice: the coverage kept fits only the same.
        {"turned a little, grown past the boxes", 17, 2.5, 2.5, CAIRO_FILTER_BILINEAR, CAIRO_OPERATOR_OVER, false},
        {"turned a little, grown, in two boxes", 17, 2.5, 2.5, CAIRO_FILTER_BILINEAR, CAIRO_OPERATOR_OVER, true},
        {"turned a little, laid twice over", 17, 1, 1, CAIRO_FILTER_BILINEAR, CAIRO_OPERATOR_OVER, false, 2},
        {"turned a little, added twice", 17, 1, 1, CAIRO_FILTER_BILINEAR, CAIRO_OPERATOR_ADD, false, 2},
        {"turned a little more, added twice", 18, 1, 1, CAIRO_FILTER_BILINEAR, CAIRO_OPERATOR_ADD, false, 2},
        {"turned and shrunk", 133, 0.6, 0.8, CAIRO_FILTER_BILINEAR, CAIRO_OPERATOR_OVER, false},
        {"turned and grown, sharp", -41, 1.7, 1.3, CAIRO_FILTER_NEAREST, CAIRO_OPERATOR_OVER, false},
        {"a quarter turn", 90, 1, 1, CAIRO_FILTER_BILINEAR, CAIRO_OPERATOR_OVER, false},
        {"turned, added", 64, 1.2, 0.9, CAIRO_FILTER_BILINEAR, CAIRO_OPERATOR_ADD, false},
        {"turned, in two boxes", 25, 1.4, 1.4, CAIRO_FILTER_BILINEAR, CAIRO_OPERATOR_OVER, true},
        {"turned, added in two boxes", 200, 1.1, 1.5, CAIRO_FILTER_BILINEAR, CAIRO_OPERATOR_ADD, true},
    };
    cairo_surface_t* picture = makePicture(23, 17);
    cairo_surface_t* frame = makeFrame();
    const unsigned char* data = drawLibs().cairo_image_surface_get_data(frame);
    const std::vector<unsigned char> untouched(data, data + drawLibs().cairo_image_surface_get_stride(frame) * kSide);
    drawLibs().cairo_surface_destroy(frame);
    for (const FillCase& c : cases) {
        FillCase whole = c;
        whole.boxes = false;
        std::string straightAfter;
        std::string maskedAfter;
        const std::vector<unsigned char> straight = drawCase(whole, picture, false, straightAfter);
        const std::vector<unsigned char> masked = drawCase(c, picture, true, maskedAfter);
        ASSERT_EQ(masked.size(), straight.size());
        std::size_t differing = 0;
        std::size_t drawn = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const bool shown = !c.boxes || inBoxes(x, y);
                for (int k = 0; k < 4; ++k) {
                    const std::size_t i = (static_cast<std::size_t>(y) * kSide + x) * 4 + k;
                    differing += masked[i] != (shown ? straight[i] : untouched[i]) ? 1 : 0;
                    drawn += masked[i] != untouched[i] ? 1 : 0;
                }
            }
        }
        EXPECT_EQ(differing, 0u) << c.name;
        EXPECT_GT(drawn, 0u) << c.name << ": the picture was not drawn";
        // The path used up and the matrix kept, as by cairo_fill.
        EXPECT_EQ(maskedAfter, "same matrix, no path") << c.name;
        EXPECT_EQ(straightAfter, maskedAfter) << c.name;
    }
    drawLibs().cairo_surface_destroy(picture);
}

}  // namespace
}  // namespace testing
}  // namespace cocos2d
