#include "ArtPainter.h"

#include "CCTextRaster.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <filesystem>

USING_NS_CC;

namespace {

const int kCharMapCells = 16;

struct Rgb
{
    double r, g, b;
};

// A steady colour per name (FNV-1a hash to a hue), so a picture keeps its colour from run to run.
Rgb colourFor(const std::string& name)
{
    unsigned int hash = 2166136261u;
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    const double hue = (hash % 360) / 60.0;
    const double x = 1 - std::fabs(std::fmod(hue, 2.0) - 1);
    Rgb rgb[] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
    const Rgb pure = rgb[static_cast<int>(hue) % 6];
    // Muted, so white lettering reads on it.
    return {0.25 + pure.r * 0.45, 0.25 + pure.g * 0.45, 0.25 + pure.b * 0.45};
}

std::string stem(const std::string& name)
{
    return std::filesystem::path(name).stem().string();
}

// Centred white lettering in the rectangle, as large as fits.
void letter(cairo_t* cr, const std::string& text, double x, double y, double width, double height)
{
    if (text.empty() || width < 6 || height < 6) return;
    const float fontSize = static_cast<float>(
        std::floor(std::min(height * 0.45, (width - 4) * 2.0 / static_cast<double>(text.size()))));
    if (fontSize < 5) return;
    CCTextBlock block;
    block.lines = {text};
    block.fontSize = fontSize;
    block.box = CCSize(static_cast<float>(width), static_cast<float>(height));
    block.hAlignment = kCCTextAlignmentCenter;
    block.vAlignment = kCCVerticalTextAlignmentCenter;
    cairo_surface_t* mask = rasterizeText(block);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_mask_surface(cr, mask, std::floor(x), std::floor(y));
    cairo_surface_destroy(mask);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    radius = std::min(radius, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// A bordered tile filling (0, 0, w, h), lettered with the label.
void tile(cairo_t* cr, double w, double h, const Rgb& colour, const std::string& label)
{
    roundedRect(cr, 1, 1, w - 2, h - 2, std::min(w, h) / 6);
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, std::max(1.0, std::min(w, h) / 20));
    cairo_set_source_rgb(cr, colour.r * 0.5, colour.g * 0.5, colour.b * 0.5);
    cairo_stroke(cr);
    letter(cr, label, 0, 0, w, h);
}

void drawCross(cairo_t* cr, double w, double h)
{
    cairo_set_line_width(cr, std::max(2.0, std::min(w, h) / 8));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, w * 0.2, h * 0.55);
    cairo_line_to(cr, w * 0.42, h * 0.78);
    cairo_line_to(cr, w * 0.82, h * 0.25);
    cairo_set_source_rgb(cr, 0.1, 0.8, 0.2);
    cairo_stroke(cr);
}

void drawBar(cairo_t* cr, double w, double h, const Rgb& colour)
{
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(gradient, 0, std::min(1.0, colour.r + 0.3), std::min(1.0, colour.g + 0.3),
                                     std::min(1.0, colour.b + 0.3));
    cairo_pattern_add_color_stop_rgb(gradient, 1, colour.r * 0.6, colour.g * 0.6, colour.b * 0.6);
    roundedRect(cr, 0, 0, w, h, h / 2);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

void drawCharMap(cairo_t* cr, const ArtRequest& request)
{
    for (int i = 0; i < kCharMapCells; ++i) {
        const std::string character =
            i == 0 && request.firstGlyph ? request.firstGlyph : std::string(1, static_cast<char>(request.firstChar + i));
        CCTextBlock block;
        block.lines = {character};
        block.fontSize = static_cast<float>(std::floor(std::min(request.itemHeight * 0.8, request.itemWidth * 1.8)));
        block.box = CCSize(static_cast<float>(request.itemWidth), static_cast<float>(request.itemHeight));
        block.hAlignment = kCCTextAlignmentCenter;
        block.vAlignment = kCCVerticalTextAlignmentCenter;
        if (block.fontSize < 4) continue;
        cairo_surface_t* mask = rasterizeText(block);
        cairo_set_source_rgb(cr, 1, 0.85, 0.3);
        cairo_mask_surface(cr, mask, i * request.itemWidth, 0);
        cairo_surface_destroy(mask);
    }
}

void drawSheet(cairo_t* cr, const ArtRequest& request)
{
    for (const ArtFrame& frame : request.frames) {
        const double w = frame.rect.size.width;
        const double h = frame.rect.size.height;
        if (w < 1 || h < 1) continue;
        cairo_save(cr);
        cairo_translate(cr, frame.rect.origin.x, frame.rect.origin.y);
        if (frame.rotated) {
            // Stored a quarter turn clockwise: the upright tile's left edge lies along the top.
            cairo_translate(cr, h, 0);
            cairo_rotate(cr, M_PI / 2);
        }
        tile(cr, w, h, colourFor(frame.name), stem(frame.name));
        cairo_restore(cr);
    }
}

}  // namespace

bool writeArt(const std::string& path, const ArtRequest& request)
{
    ArtRequest shape = request;
    if (shape.kind == kArtCharMap) {
        shape.width = shape.itemWidth * kCharMapCells;
        shape.height = shape.itemHeight;
    }
    if (shape.width <= 0 || shape.height <= 0 || shape.width > 4096 || shape.height > 4096) return false;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, shape.width, shape.height);
    cairo_t* cr = cairo_create(surface);
    const double w = shape.width;
    const double h = shape.height;
    const std::string name = stem(path);
    Rgb colour = colourFor(name);
    switch (shape.kind) {
        case kArtButtonPressed:
            colour = {colour.r * 0.7, colour.g * 0.7, colour.b * 0.7};
            tile(cr, w, h, colour, name);
            break;
        case kArtButtonDisabled:
            tile(cr, w, h, {0.45, 0.45, 0.45}, name);
            break;
        case kArtBox:
            tile(cr, w, h, {0.85, 0.85, 0.8}, "");
            break;
        case kArtBoxSelected:
            tile(cr, w, h, {0.95, 0.9, 0.6}, "");
            break;
        case kArtCross:
            drawCross(cr, w, h);
            break;
        case kArtBar:
            drawBar(cr, w, h, colour);
            break;
        case kArtCharMap:
            drawCharMap(cr, shape);
            break;
        case kArtSheet:
            drawSheet(cr, shape);
            break;
        default:
            tile(cr, w, h, colour, name);
            break;
    }
    cairo_destroy(cr);
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}
