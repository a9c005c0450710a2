#include "ArtPainter.h"
#include "ArtLook.h"

#include "CCTextRaster.h"

#include <algorithm>
#include <cairo.h>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>

USING_NS_CC;

namespace {

const int kCharMapCells = 16;
// A digit of a character map is widened up to this much, to fill this share of its cell's width.
const double kMaxGlyphWiden = 1.8;
const double kGlyphCellShare = 0.95;
// A frame's line grows with the frame up to this, so a card's frame stays a border and not a band.
const double kMaxFrameLine = 6;
// A glow's opacity in its middle: faint enough that a text under it still reads.
const double kGlowAlpha = 0.35;
// The guide's finger ends this far above the middle of its picture, where the target's centre lies; the
// finger bobs 12 points towards it.
const double kFingerTipGap = 36;
// Word plates this high or higher are titles and verdicts.
const double kTitleHeight = 40;
// A shade's opacity: it dims what it lies over, which stays in sight.
const double kShadeAlpha = 0.5;
// The largest size of a word of three or more characters on a square button.
const double kLargestCaptionSize = 22;

struct Rgb
{
    double r, g, b;
};

// A steady hue per name (FNV-1a hash), so a picture keeps its colour from run to run.
Rgb hueOf(const std::string& name)
{
    unsigned int hash = 2166136261u;
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    const double hue = (hash % 360) / 60.0;
    const double x = 1 - std::fabs(std::fmod(hue, 2.0) - 1);
    const Rgb rgb[] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
    return rgb[static_cast<int>(hue) % 6];
}

// A grey of the given level tinted by the hue: small spreads give the muted fills texts read on.
Rgb tint(const Rgb& hue, double level, double spread)
{
    return {level + hue.r * spread, level + hue.g * spread, level + hue.b * spread};
}

Rgb scaled(const Rgb& colour, double factor)
{
    return {std::min(1.0, colour.r * factor), std::min(1.0, colour.g * factor), std::min(1.0, colour.b * factor)};
}

// The colour a name asks for ("progress_red", "white_nums"), or the fallback.
Rgb namedColour(const std::string& name, const Rgb& fallback)
{
    static const struct
    {
        const char* word;
        Rgb colour;
    } kWords[] = {{"red", {0.85, 0.25, 0.22}},    {"green", {0.3, 0.75, 0.3}},  {"blue", {0.25, 0.45, 0.9}},
                  {"sky", {0.35, 0.75, 0.95}},    {"yellow", {0.95, 0.8, 0.25}}, {"orange", {0.95, 0.55, 0.2}},
                  {"purple", {0.6, 0.35, 0.85}},  {"gold", {1.0, 0.8, 0.3}},    {"white", {1, 1, 1}},
                  {"exp", {0.35, 0.75, 0.95}},    {"tili", {0.3, 0.75, 0.3}}};
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& entry : kWords)
        if (lower.find(entry.word) != std::string::npos) return entry.colour;
    return fallback;
}

// The quality frames' colours, lowest to highest, as the player reads a quality.
Rgb qualityColour(const std::string& name)
{
    static const Rgb kQualities[] = {{0.85, 0.85, 0.85}, {0.35, 0.8, 0.35}, {0.3, 0.55, 0.95}, {0.7, 0.4, 0.9}, {0.95, 0.6, 0.2}};
    const int quality = std::atoi(name.c_str() + std::string("quality_").size());
    return kQualities[std::max(1, std::min(5, quality)) - 1];
}

std::string stem(const std::string& name)
{
    return std::filesystem::path(name).stem().string();
}

void setSource(cairo_t* cr, const Rgb& colour, double alpha = 1)
{
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
}

void drawMask(cairo_t* cr, const CCTextBlock& block, double x, double y)
{
    cairo_surface_t* mask = rasterizeText(block);
    cairo_mask_surface(cr, mask, std::floor(x), std::floor(y));
    cairo_surface_destroy(mask);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    radius = std::max(0.0, std::min(radius, std::min(w, h) / 2));
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// A filled rounded shape inside (0, 0, w, h) with a border of its own colour, lighter.
void plate(cairo_t* cr, double w, double h, double radius, const Rgb& fill, double alpha, double border)
{
    roundedRect(cr, border / 2, border / 2, w - border, h - border, radius);
    setSource(cr, fill, alpha);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, border);
    setSource(cr, tint({fill.r, fill.g, fill.b}, 0.12, 1), alpha);
    cairo_stroke(cr);
}

void drawTile(cairo_t* cr, double w, double h, const std::string& name)
{
    plate(cr, w, h, std::min(w, h) / 8, tint(hueOf(name), 0.13, 0.12), 1, std::max(1.0, std::min(w, h) / 40));
}

enum ButtonState
{
    kButtonUp,
    kButtonDown,
    kButtonOff,
};

// A raised face, lighter at the top; pressed darker, disabled grey.
void drawButton(cairo_t* cr, double w, double h, const std::string& name, ButtonState state)
{
    Rgb face = tint(hueOf(name), 0.1, 0.1);
    if (state == kButtonDown) face = scaled(face, 0.75);
    if (state == kButtonOff) face = {0.3, 0.3, 0.3};
    const double border = std::max(1.0, std::min(w, h) / 24);
    roundedRect(cr, border / 2, border / 2, w - border, h - border, std::min(w, h) / 4);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, h);
    const Rgb top = scaled(face, 1.15);
    cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, face.r * 0.85, face.g * 0.85, face.b * 0.85);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gradient);
    cairo_set_line_width(cr, border);
    setSource(cr, scaled(face, 2.2));
    cairo_stroke(cr);
}

// Only the border: what lies under a frame stays in sight.
void drawFrame(cairo_t* cr, double w, double h, const std::string& name)
{
    // The battle's main skill slot, the king's ultimate, stands apart in a broad gold frame.
    const bool bMain = name == "btn_frame_main";
    Rgb colour = name.rfind("quality_", 0) == 0 ? qualityColour(name) : tint(hueOf(name), 0.45, 0.3);
    if (bMain) colour = {1.0, 0.78, 0.2};
    const double line = bMain ? std::min(w, h) / 9 : std::min(kMaxFrameLine, std::max(2.0, std::min(w, h) / 14));
    roundedRect(cr, line / 2, line / 2, w - line, h - line, std::min(w, h) / 8);
    cairo_set_line_width(cr, line);
    setSource(cr, colour);
    cairo_stroke(cr);
}

// A flat fill of the colour the name asks for; white where it names none, since the code tints those.
void drawBar(cairo_t* cr, double w, double h, const std::string& name)
{
    roundedRect(cr, 0, 0, w, h, h / 2);
    setSource(cr, namedColour(name, {1, 1, 1}));
    cairo_fill(cr);
}

void drawTrough(cairo_t* cr, double w, double h)
{
    plate(cr, w, h, h / 2, {0.1, 0.1, 0.12}, 0.9, 1);
}

// Opaque, as a board's own picture is: the texts of a board beneath it must not show through.
void drawPanel(cairo_t* cr, double w, double h, const std::string& name)
{
    plate(cr, w, h, std::min(16.0, std::min(w, h) / 8), tint(hueOf(name), 0.1, 0.06), 1, 2);
}

void drawFlag(cairo_t* cr, double w, double h, const std::string& name)
{
    plate(cr, w, h, std::min(w, h) / 8, namedColour(name, {0.86, 0.8, 0.66}), 1, 1);
}

void drawPaper(cairo_t* cr, double w, double h)
{
    plate(cr, w, h, std::min(12.0, std::min(w, h) / 8), {0.86, 0.8, 0.66}, 1, 2);
}

// A dark ground with faint diagonal lines: it shows where the picture is and nothing else. One ground
// for all, so the halves and quarters of a screen's background join.
void drawBackground(cairo_t* cr, double w, double h)
{
    const Rgb ground = {0.11, 0.12, 0.15};
    setSource(cr, ground);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    const double step = 24;
    for (double x = -h; x < w; x += step) {
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + h, 0);
    }
    cairo_set_line_width(cr, 1);
    setSource(cr, tint({ground.r, ground.g, ground.b}, 0.035, 1));
    cairo_stroke(cr);
}

// A round light of the name's colour, faint in the middle and gone at the edge: what it lies over or
// under stays in sight.
void drawGlow(cairo_t* cr, double w, double h, const std::string& name)
{
    const Rgb colour = namedColour(name, tint(hueOf(name), 0.55, 0.4));
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0, colour.r, colour.g, colour.b, kGlowAlpha);
    cairo_pattern_add_color_stop_rgba(glow, 1, colour.r, colour.g, colour.b, 0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_restore(cr);
}

// The offsets of a digit's dark outline.
const double kOutlineSteps[][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}};
// The digits' own colour, where a name asks for none.
const Rgb kDigitColour = {1, 0.9, 0.55};

// A dash of the digits' look, in their dark outline, across the middle of its cell.
void drawDash(cairo_t* cr, double w, double h)
{
    const double thickness = std::max(3.0, std::floor(h / 8));
    cairo_rectangle(cr, w * 0.2, (h - thickness) / 2, w * 0.6, thickness);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.8);
    cairo_stroke_preserve(cr);
    setSource(cr, kDigitColour);
    cairo_fill(cr);
}

// Digits drawn whole in their cells, each in a dark outline so they read over any ground, light paper too. A label
// advances by the cell's width, so each character is widened to fill most of its cell: a number reads
// as one word, not as digits standing apart.
void drawCharMap(cairo_t* cr, const ArtRequest& request, const std::string& name)
{
    // The goods' counts and levels are tinted by the code (white, or red and green for a need): their map
    // is white, so the tint is the colour shown.
    const Rgb colour = name == "commonNumber" ? Rgb{1, 1, 1} : namedColour(name, kDigitColour);
    const double cellWidth = request.itemWidth;
    const double cellHeight = request.itemHeight;
    // The face's advance is 0.6 of its size: the character fills the cell's height where it can.
    const double fontSize = std::floor(std::min(cellHeight * 0.9, (cellWidth - 1) / 0.6));
    if (fontSize < 4) return;
    const double widen = std::max(1.0, std::min(kMaxGlyphWiden, cellWidth * kGlyphCellShare / (0.6 * fontSize)));
    for (int i = 0; i < kCharMapCells; ++i) {
        const std::string character =
            i == 0 && request.firstGlyph ? request.firstGlyph : std::string(1, static_cast<char>(request.firstChar + i));
        CCTextBlock block;
        block.lines = {character};
        block.fontSize = static_cast<float>(fontSize);
        block.box = CCSize(static_cast<float>(std::ceil(cellWidth / widen)), static_cast<float>(cellHeight));
        block.hAlignment = kCCTextAlignmentCenter;
        block.vAlignment = kCCVerticalTextAlignmentCenter;
        cairo_surface_t* mask = rasterizeText(block);
        cairo_save(cr);
        cairo_rectangle(cr, i * cellWidth, 0, cellWidth, cellHeight);
        cairo_clip(cr);
        cairo_translate(cr, i * cellWidth, 0);
        cairo_scale(cr, widen, 1);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.8);
        for (const auto& step : kOutlineSteps) cairo_mask_surface(cr, mask, step[0] / widen, step[1]);
        setSource(cr, colour);
        cairo_mask_surface(cr, mask, 0, 0);
        cairo_restore(cr);
        cairo_surface_destroy(mask);
    }
}

// White text centred in (0, 0, w, h) at the size given (rounded down); nothing below the smallest size.
void centredText(cairo_t* cr, const std::string& text, double w, double h, double fontSize, double smallest)
{
    CCTextBlock block;
    block.lines = {text};
    block.fontSize = static_cast<float>(std::floor(fontSize));
    block.box = CCSize(static_cast<float>(w), static_cast<float>(h));
    block.hAlignment = kCCTextAlignmentCenter;
    block.vAlignment = kCCVerticalTextAlignmentCenter;
    if (block.fontSize < smallest) return;
    cairo_set_source_rgb(cr, 1, 1, 1);
    drawMask(cr, block, 0, 0);
}

// A word fills a small plate; on a plate of a window title's height it keeps to a title's size, and on
// a square button to a caption's, so the titles, and the buttons that stand side by side, read alike. A
// sign of one or two characters fills its plate.
void drawWord(cairo_t* cr, double w, double h, const std::string& word, bool pressed = false)
{
    const Rgb ground = {0.2, 0.3, 0.22};
    plate(cr, w, h, std::min(w, h) / 4, pressed ? scaled(ground, 0.7) : ground, 1, 1);
    const double heightShare = h >= kTitleHeight ? 0.55 : 0.8;
    double fontSize = std::min(h * heightShare, (w - 2) / (0.6 * word.size()));
    if (word.size() > 2 && w < 2 * h) fontSize = std::min(fontSize, kLargestCaptionSize);
    centredText(cr, word, w, h, fontSize, 4);
}

void drawGoods(cairo_t* cr, double w, double h, const std::string& name)
{
    const Rgb hue = hueOf(name);
    plate(cr, w, h, std::min(w, h) / 8, tint(hue, 0.13, 0.12), 1, 1);
    const double radius = std::min(w, h) * 0.28;
    cairo_arc(cr, w / 2, h / 2, radius, 0, 2 * M_PI);
    setSource(cr, tint(hue, 0.35, 0.3));
    cairo_fill(cr);
}

void drawCheckBox(cairo_t* cr, double w, double h, bool selected)
{
    plate(cr, w, h, std::min(w, h) / 6, selected ? Rgb{0.3, 0.28, 0.15} : Rgb{0.18, 0.18, 0.2}, 1, std::max(2.0, w / 14));
}

void drawCross(cairo_t* cr, double w, double h)
{
    cairo_set_line_width(cr, std::max(2.0, std::min(w, h) / 8));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, w * 0.2, h * 0.55);
    cairo_line_to(cr, w * 0.42, h * 0.78);
    cairo_line_to(cr, w * 0.82, h * 0.25);
    cairo_set_source_rgb(cr, 0.3, 0.85, 0.35);
    cairo_stroke(cr);
}

void drawPointer(cairo_t* cr, double w, double h)
{
    const double radius = std::min(w, h) / 2 - 1;
    cairo_new_path(cr);
    cairo_arc(cr, w / 2, h / 2, radius, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.93, 0.86, 0.62);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgb(cr, 0.45, 0.33, 0.18);
    cairo_stroke(cr);
    cairo_move_to(cr, w / 2 - radius * 0.35, h / 2 - radius * 0.5);
    cairo_line_to(cr, w / 2 + radius * 0.55, h / 2);
    cairo_line_to(cr, w / 2 - radius * 0.35, h / 2 + radius * 0.5);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// Fills the current path in the colour and strokes it with a dark outline of the given width.
void fillOutlined(cairo_t* cr, const Rgb& fill, double outline)
{
    setSource(cr, fill);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.8);
    cairo_stroke(cr);
}

// A light arrow in a dark outline from the top edge down to well above the middle, where the target's
// centre lies: it points at the target and stays clear of the target's title and captions while it bobs.
void drawFinger(cairo_t* cr, double w, double h)
{
    const double tip = h / 2 - kFingerTipGap;
    if (tip < 8) return;
    const double shaft = w * 0.22;
    const double headWidth = w * 0.7;
    const double headLength = std::min(tip * 0.45, headWidth * 0.8);
    cairo_new_path(cr);
    cairo_move_to(cr, (w - shaft) / 2, 2);
    cairo_line_to(cr, (w + shaft) / 2, 2);
    cairo_line_to(cr, (w + shaft) / 2, tip - headLength);
    cairo_line_to(cr, (w + headWidth) / 2, tip - headLength);
    cairo_line_to(cr, w / 2, tip);
    cairo_line_to(cr, (w - headWidth) / 2, tip - headLength);
    cairo_line_to(cr, (w - shaft) / 2, tip - headLength);
    cairo_close_path(cr);
    fillOutlined(cr, {0.98, 0.88, 0.45}, 2);
}

// Five points round the middle, in a dark outline so the star reads on light and dark grounds alike.
void drawStar(cairo_t* cr, double w, double h, const std::string& name)
{
    const double outer = std::min(w, h) / 2 - 1.5;
    if (outer < 3) return;
    const double inner = outer * 0.45;
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        cairo_line_to(cr, w / 2 + radius * std::cos(angle), h / 2 + radius * std::sin(angle));
    }
    cairo_close_path(cr);
    const bool grey = name.find("gray") != std::string::npos;
    fillOutlined(cr, grey ? Rgb{0.45, 0.45, 0.45} : Rgb{1.0, 0.82, 0.25}, std::max(1.0, outer / 10));
}

void drawRule(cairo_t* cr, double w, double h)
{
    cairo_rectangle(cr, 0, h - 2, w, 2);
    cairo_set_source_rgba(cr, 0.45, 0.36, 0.25, 0.8);
    cairo_fill(cr);
}

void drawShade(cairo_t* cr, double w, double h)
{
    roundedRect(cr, 0, 0, w, h, std::min(w, h) / 8);
    cairo_set_source_rgba(cr, 0, 0, 0, kShadeAlpha);
    cairo_fill(cr);
}

// A currency's colour by its name.
Rgb coinColour(const std::string& name)
{
    static const struct
    {
        const char* currency;
        Rgb colour;
    } kCoins[] = {{"gold", {1.0, 0.8, 0.3}},    {"jade", {0.35, 0.8, 0.5}},  {"honor", {0.75, 0.45, 0.9}},
                  {"honour", {0.75, 0.45, 0.9}}, {"stamina", {0.45, 0.85, 0.35}}, {"exp", {0.4, 0.8, 0.95}},
                  {"zhanyi", {0.9, 0.5, 0.3}},
                  {"soul", {0.6, 0.5, 0.95}},   {"tili", {0.45, 0.85, 0.35}}, {"energy", {0.45, 0.85, 0.35}},
                  {"expe", {0.4, 0.8, 0.95}},   {"zhyi", {0.9, 0.5, 0.3}},   {"iron", {0.7, 0.7, 0.75}},
                  {"crystal", {0.45, 0.75, 1.0}}};
    for (const auto& coin : kCoins)
        if (name.find(coin.currency) != std::string::npos) return coin.colour;
    return {0.8, 0.8, 0.8};
}

// Dark text centred in (0, 0, w, h), for a sign's letter on a light ground.
void darkCentredText(cairo_t* cr, const std::string& text, double w, double h, double fontSize)
{
    CCTextBlock block;
    block.lines = {text};
    block.fontSize = static_cast<float>(std::floor(fontSize));
    block.box = CCSize(static_cast<float>(w), static_cast<float>(h));
    block.hAlignment = kCCTextAlignmentCenter;
    block.vAlignment = kCCVerticalTextAlignmentCenter;
    if (block.fontSize < 4) return;
    cairo_set_source_rgba(cr, 0.1, 0.08, 0.05, 0.9);
    drawMask(cr, block, 0, 0);
}

// A coin with the currency's letter, or a cut gem for a crystal, in a dark outline.
void drawCoin(cairo_t* cr, double w, double h, const std::string& name)
{
    const double radius = std::min(w, h) / 2 - 1.5;
    if (radius < 3) return;
    const Rgb colour = coinColour(name);
    const std::string letter = coinLetterOf(name);
    cairo_new_path(cr);
    if (letter.empty()) {
        const double cx = w / 2;
        const double cy = h / 2;
        cairo_move_to(cr, cx - radius * 0.9, cy - radius * 0.3);
        cairo_line_to(cr, cx - radius * 0.45, cy - radius * 0.8);
        cairo_line_to(cr, cx + radius * 0.45, cy - radius * 0.8);
        cairo_line_to(cr, cx + radius * 0.9, cy - radius * 0.3);
        cairo_line_to(cr, cx, cy + radius * 0.9);
        cairo_close_path(cr);
        fillOutlined(cr, colour, std::max(1.0, radius / 8));
        return;
    }
    cairo_arc(cr, w / 2, h / 2, radius, 0, 2 * M_PI);
    fillOutlined(cr, colour, std::max(1.0, radius / 8));
    darkCentredText(cr, letter, w, h, radius * (letter.size() > 1 ? 0.9 : 1.3));
}

// A closed envelope: a light body with its flap's fold.
void drawEnvelope(cairo_t* cr, double w, double h)
{
    const double bodyW = w * 0.84;
    const double bodyH = std::min(h * 0.7, bodyW * 0.66);
    const double x = (w - bodyW) / 2;
    const double y = (h - bodyH) / 2;
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, bodyW, bodyH);
    fillOutlined(cr, {0.95, 0.92, 0.82}, std::max(1.0, w / 30));
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, w / 2, y + bodyH * 0.6);
    cairo_line_to(cr, x + bodyW, y);
    cairo_set_line_width(cr, std::max(1.0, w / 30));
    cairo_set_source_rgba(cr, 0.35, 0.28, 0.2, 0.9);
    cairo_stroke(cr);
}

// A padlock: a grey shackle over a gold body.
void drawLock(cairo_t* cr, double w, double h)
{
    const double side = std::min(w, h);
    const double bodyW = side * 0.62;
    const double bodyH = side * 0.44;
    const double x = (w - bodyW) / 2;
    const double y = h / 2 - side * 0.05;
    cairo_new_path(cr);
    cairo_arc_negative(cr, w / 2, y, bodyW * 0.32, 0, M_PI);
    cairo_set_line_width(cr, std::max(2.0, side / 10));
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, std::max(1.0, side / 16));
    cairo_set_source_rgb(cr, 0.75, 0.75, 0.78);
    cairo_stroke(cr);
    roundedRect(cr, x, y, bodyW, bodyH, bodyH / 6);
    fillOutlined(cr, {0.95, 0.75, 0.25}, std::max(1.0, side / 24));
}

// A sword, point up: a light blade, a cross guard and a grip.
void drawSword(cairo_t* cr, double w, double h)
{
    const double side = std::min(w, h);
    const double cx = w / 2;
    const double top = (h - side) / 2 + side * 0.06;
    const double blade = side * 0.1;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx + blade / 2, top + side * 0.12);
    cairo_line_to(cr, cx + blade / 2, top + side * 0.62);
    cairo_line_to(cr, cx - blade / 2, top + side * 0.62);
    cairo_line_to(cr, cx - blade / 2, top + side * 0.12);
    cairo_close_path(cr);
    fillOutlined(cr, {0.88, 0.9, 0.95}, std::max(1.0, side / 30));
    cairo_rectangle(cr, cx - side * 0.22, top + side * 0.62, side * 0.44, side * 0.07);
    fillOutlined(cr, {0.95, 0.75, 0.25}, std::max(1.0, side / 30));
    cairo_rectangle(cr, cx - blade * 0.4, top + side * 0.69, blade * 0.8, side * 0.2);
    fillOutlined(cr, {0.55, 0.35, 0.2}, std::max(1.0, side / 30));
}

void drawDot(cairo_t* cr, double w, double h)
{
    const double radius = std::min(w, h) / 2 - 1.5;
    if (radius < 2) return;
    cairo_new_path(cr);
    cairo_arc(cr, w / 2, h / 2, radius, 0, 2 * M_PI);
    fillOutlined(cr, {0.9, 0.2, 0.18}, std::max(1.0, radius / 6));
}

// A crown of three points: gold for the first, silver for the second, bronze for the third.
void drawCrown(cairo_t* cr, double w, double h, const std::string& name)
{
    static const Rgb kMetals[] = {{1.0, 0.8, 0.25}, {0.8, 0.82, 0.86}, {0.8, 0.5, 0.3}};
    const int rank = std::max(1, std::min(3, std::atoi(name.c_str() + std::string("crown_").size())));
    const double side = std::min(w, h) - 3;
    if (side < 6) return;
    const double x = (w - side) / 2;
    const double y = (h - side * 0.75) / 2;
    const double bottom = y + side * 0.75;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + side * 0.15);
    cairo_line_to(cr, x + side * 0.25, y + side * 0.45);
    cairo_line_to(cr, x + side * 0.5, y);
    cairo_line_to(cr, x + side * 0.75, y + side * 0.45);
    cairo_line_to(cr, x + side, y + side * 0.15);
    cairo_line_to(cr, x + side * 0.9, bottom);
    cairo_line_to(cr, x + side * 0.1, bottom);
    cairo_close_path(cr);
    fillOutlined(cr, kMetals[rank - 1], std::max(1.0, side / 20));
}

// A chest: a wooden box with a metal band and clasp; an open one shows its lid raised and a light inside.
// The metal is gold, silver or bronze by the name, gold where it names none.
void drawChest(cairo_t* cr, double w, double h, const std::string& name)
{
    const double side = std::min(w, h);
    if (side < 8) return;
    const bool open = name.find("open") != std::string::npos;
    const Rgb metal = name.find("silver") != std::string::npos   ? Rgb{0.8, 0.82, 0.86}
                      : name.find("bronze") != std::string::npos ? Rgb{0.8, 0.5, 0.3}
                                                                 : Rgb{1.0, 0.8, 0.25};
    const Rgb wood = {0.55, 0.33, 0.17};
    const double outline = std::max(1.0, side / 28);
    const double bodyW = side * 0.84;
    const double bodyH = side * 0.42;
    const double x = (w - bodyW) / 2;
    const double bodyTop = h / 2 - side * 0.02;
    const double lidH = side * 0.26;
    cairo_new_path(cr);
    if (open) {
        // The raised lid leans back above the box; the light shows between.
        cairo_rectangle(cr, x + bodyW * 0.05, bodyTop - lidH * 1.9, bodyW * 0.9, lidH);
        fillOutlined(cr, scaled(wood, 0.8), outline);
        cairo_rectangle(cr, x + bodyW * 0.08, bodyTop - lidH * 0.7, bodyW * 0.84, lidH * 0.7);
        fillOutlined(cr, {1.0, 0.93, 0.55}, outline);
    } else {
        roundedRect(cr, x, bodyTop - lidH, bodyW, lidH, lidH / 2);
        fillOutlined(cr, scaled(wood, 1.1), outline);
    }
    cairo_rectangle(cr, x, bodyTop, bodyW, bodyH);
    fillOutlined(cr, wood, outline);
    cairo_rectangle(cr, x, bodyTop + bodyH * 0.12, bodyW, bodyH * 0.18);
    fillOutlined(cr, metal, outline);
    cairo_rectangle(cr, w / 2 - side * 0.07, bodyTop - (open ? 0 : side * 0.06), side * 0.14, side * 0.16);
    fillOutlined(cr, metal, outline);
}

// A shield: a rounded top and a point below, blue with a light rim.
void drawShield(cairo_t* cr, double w, double h)
{
    const double side = std::min(w, h) - 2;
    if (side < 6) return;
    const double x = (w - side * 0.8) / 2;
    const double y = (h - side) / 2;
    const double sw = side * 0.8;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + side * 0.12);
    cairo_line_to(cr, x + sw / 2, y);
    cairo_line_to(cr, x + sw, y + side * 0.12);
    cairo_curve_to(cr, x + sw, y + side * 0.6, x + sw * 0.75, y + side * 0.85, x + sw / 2, y + side);
    cairo_curve_to(cr, x + sw * 0.25, y + side * 0.85, x, y + side * 0.6, x, y + side * 0.12);
    cairo_close_path(cr);
    fillOutlined(cr, {0.35, 0.55, 0.9}, std::max(1.0, side / 14));
}

// A green cross, as a healer's sign.
void drawHeal(cairo_t* cr, double w, double h)
{
    const double side = std::min(w, h) * 0.86;
    if (side < 6) return;
    const double a = (side - side * 0.34) / 2;
    const double b = a + side * 0.34;
    const double x = (w - side) / 2;
    const double y = (h - side) / 2;
    const double corners[][2] = {{a, 0}, {b, 0}, {b, a}, {side, a}, {side, b}, {b, b},
                                 {b, side}, {a, side}, {a, b}, {0, b}, {0, a}, {a, a}};
    cairo_new_path(cr);
    for (const auto& corner : corners) cairo_line_to(cr, x + corner[0], y + corner[1]);
    cairo_close_path(cr);
    fillOutlined(cr, {0.35, 0.85, 0.4}, std::max(1.0, side / 16));
}

void drawHeart(cairo_t* cr, double w, double h)
{
    const double side = std::min(w, h) - 2;
    if (side < 6) return;
    const double cx = w / 2;
    const double top = (h - side) / 2 + side * 0.25;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, top);
    cairo_curve_to(cr, cx - side * 0.05, top - side * 0.3, cx - side * 0.5, top - side * 0.25, cx - side * 0.48, top + side * 0.1);
    cairo_curve_to(cr, cx - side * 0.45, top + side * 0.4, cx - side * 0.1, top + side * 0.55, cx, top + side * 0.72);
    cairo_curve_to(cr, cx + side * 0.1, top + side * 0.55, cx + side * 0.45, top + side * 0.4, cx + side * 0.48, top + side * 0.1);
    cairo_curve_to(cr, cx + side * 0.5, top - side * 0.25, cx + side * 0.05, top - side * 0.3, cx, top);
    cairo_close_path(cr);
    fillOutlined(cr, {0.9, 0.25, 0.3}, std::max(1.0, side / 16));
}

// Rings round a bull's eye, red and white.
void drawTarget(cairo_t* cr, double w, double h)
{
    const double radius = std::min(w, h) / 2 - 1.5;
    if (radius < 3) return;
    for (int ring = 0; ring < 3; ++ring) {
        cairo_new_path(cr);
        cairo_arc(cr, w / 2, h / 2, radius * (1 - ring / 3.0), 0, 2 * M_PI);
        fillOutlined(cr, ring % 2 == 0 ? Rgb{0.85, 0.25, 0.22} : Rgb{0.95, 0.95, 0.92}, std::max(1.0, radius / 12));
    }
}

void drawBolt(cairo_t* cr, double w, double h)
{
    const double side = std::min(w, h) - 2;
    if (side < 6) return;
    const double x = (w - side) / 2;
    const double y = (h - side) / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, x + side * 0.6, y);
    cairo_line_to(cr, x + side * 0.2, y + side * 0.55);
    cairo_line_to(cr, x + side * 0.48, y + side * 0.55);
    cairo_line_to(cr, x + side * 0.38, y + side);
    cairo_line_to(cr, x + side * 0.8, y + side * 0.4);
    cairo_line_to(cr, x + side * 0.52, y + side * 0.4);
    cairo_close_path(cr);
    fillOutlined(cr, {1.0, 0.85, 0.3}, std::max(1.0, side / 16));
}

// Eight sharp points round the middle, orange.
void drawBurst(cairo_t* cr, double w, double h)
{
    const double outer = std::min(w, h) / 2 - 1.5;
    if (outer < 3) return;
    cairo_new_path(cr);
    for (int i = 0; i < 16; ++i) {
        const double radius = i % 2 == 0 ? outer : outer * 0.5;
        const double angle = -M_PI / 2 + i * M_PI / 8;
        cairo_line_to(cr, w / 2 + radius * std::cos(angle), h / 2 + radius * std::sin(angle));
    }
    cairo_close_path(cr);
    fillOutlined(cr, {1.0, 0.55, 0.2}, std::max(1.0, outer / 10));
}

// A bow bent to the left with its string and an arrow across.
void drawBow(cairo_t* cr, double w, double h)
{
    const double side = std::min(w, h) - 2;
    if (side < 8) return;
    const double cx = w / 2;
    const double top = (h - side) / 2;
    const double line = std::max(1.5, side / 12);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + side * 0.1, top);
    cairo_curve_to(cr, cx - side * 0.45, top + side * 0.2, cx - side * 0.45, top + side * 0.8, cx + side * 0.1, top + side);
    cairo_set_line_width(cr, line + 2);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.8);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, line);
    cairo_set_source_rgb(cr, 0.7, 0.45, 0.2);
    cairo_stroke(cr);
    cairo_move_to(cr, cx + side * 0.1, top);
    cairo_line_to(cr, cx + side * 0.1, top + side);
    cairo_move_to(cr, cx - side * 0.3, h / 2);
    cairo_line_to(cr, cx + side * 0.45, h / 2);
    cairo_set_line_width(cr, std::max(1.0, line / 2));
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
    cairo_stroke(cr);
}

// A staff standing up with a blue gem at its head.
void drawStaff(cairo_t* cr, double w, double h)
{
    const double side = std::min(w, h) - 2;
    if (side < 8) return;
    const double cx = w / 2;
    const double top = (h - side) / 2;
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - side * 0.06, top + side * 0.3, side * 0.12, side * 0.7);
    fillOutlined(cr, {0.6, 0.4, 0.22}, std::max(1.0, side / 24));
    cairo_new_path(cr);
    cairo_arc(cr, cx, top + side * 0.2, side * 0.18, 0, 2 * M_PI);
    fillOutlined(cr, {0.45, 0.6, 1.0}, std::max(1.0, side / 24));
}

// A map pin: a round head with a point below and a light dot in it.
void drawPin(cairo_t* cr, double w, double h, const std::string& name)
{
    const double side = std::min(w, h) - 2;
    if (side < 8) return;
    const Rgb colour = name.find("boss") != std::string::npos    ? Rgb{0.9, 0.25, 0.2}
                       : name.find("limit") != std::string::npos ? Rgb{0.65, 0.4, 0.9}
                                                                 : Rgb{0.3, 0.55, 0.95};
    const double cx = w / 2;
    const double top = (h - side) / 2;
    const double radius = side * 0.32;
    const double cy = top + radius + 1;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, M_PI * 0.8, M_PI * 2.2);
    cairo_line_to(cr, cx, top + side);
    cairo_close_path(cr);
    fillOutlined(cr, colour, std::max(1.0, side / 20));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius * 0.4, 0, 2 * M_PI);
    setSource(cr, {1, 1, 1});
    cairo_fill(cr);
}

void drawShadow(cairo_t* cr, double w, double h)
{
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_pattern_t* shadow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(shadow, 0, 0, 0, 0, 0.5);
    cairo_pattern_add_color_stop_rgba(shadow, 1, 0, 0, 0, 0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_set_source(cr, shadow);
    cairo_fill(cr);
    cairo_pattern_destroy(shadow);
    cairo_restore(cr);
}

// A soft band of light near the edge, as faint as a glow at its brightest, so a title, a card or a
// caption it passes over still reads.
void drawRing(cairo_t* cr, double w, double h)
{
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_pattern_t* ring = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    const Rgb colour = {1.0, 0.9, 0.45};
    cairo_pattern_add_color_stop_rgba(ring, 0.75, colour.r, colour.g, colour.b, 0);
    cairo_pattern_add_color_stop_rgba(ring, 0.9, colour.r, colour.g, colour.b, kGlowAlpha);
    cairo_pattern_add_color_stop_rgba(ring, 1, colour.r, colour.g, colour.b, 0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_set_source(cr, ring);
    cairo_fill(cr);
    cairo_pattern_destroy(ring);
    cairo_restore(cr);
}

// An arrow along the picture whose point is the middle of its right edge.
void drawArrow(cairo_t* cr, double w, double h)
{
    const double shaft = h * 0.3;
    const double head = std::min(w * 0.45, h);
    cairo_new_path(cr);
    cairo_move_to(cr, 2, (h - shaft) / 2);
    cairo_line_to(cr, w - head, (h - shaft) / 2);
    cairo_line_to(cr, w - head, 2);
    cairo_line_to(cr, w - 1, h / 2);
    cairo_line_to(cr, w - head, h - 2);
    cairo_line_to(cr, w - head, (h + shaft) / 2);
    cairo_line_to(cr, 2, (h + shaft) / 2);
    cairo_close_path(cr);
    fillOutlined(cr, {0.98, 0.88, 0.45}, 2);
}

// A gold disc hanging from a red ribbon.
void drawMedal(cairo_t* cr, double w, double h)
{
    const double side = std::min(w, h) - 2;
    if (side < 8) return;
    const double cx = w / 2;
    const double top = (h - side) / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - side * 0.3, top);
    cairo_line_to(cr, cx - side * 0.05, top);
    cairo_line_to(cr, cx + side * 0.1, top + side * 0.45);
    cairo_line_to(cr, cx - side * 0.12, top + side * 0.45);
    cairo_close_path(cr);
    cairo_move_to(cr, cx + side * 0.3, top);
    cairo_line_to(cr, cx + side * 0.05, top);
    cairo_line_to(cr, cx - side * 0.1, top + side * 0.45);
    cairo_line_to(cr, cx + side * 0.12, top + side * 0.45);
    cairo_close_path(cr);
    fillOutlined(cr, {0.85, 0.25, 0.22}, std::max(1.0, side / 30));
    cairo_new_path(cr);
    cairo_arc(cr, cx, top + side * 0.68, side * 0.3, 0, 2 * M_PI);
    fillOutlined(cr, {1.0, 0.8, 0.25}, std::max(1.0, side / 24));
}

// A head and shoulders of the name's colour on a muted tile, as a portrait stands in for a figure.
void drawBust(cairo_t* cr, double w, double h, const std::string& name)
{
    const Rgb hue = hueOf(name);
    plate(cr, w, h, std::min(w, h) / 8, tint(hue, 0.13, 0.12), 1, std::max(1.0, std::min(w, h) / 40));
    const double side = std::min(w, h);
    const double cx = w / 2;
    const double bottom = (h + side) / 2 - side * 0.06;
    const Rgb figure = tint(hue, 0.4, 0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - side * 0.36, bottom);
    cairo_curve_to(cr, cx - side * 0.36, bottom - side * 0.3, cx + side * 0.36, bottom - side * 0.3, cx + side * 0.36, bottom);
    cairo_close_path(cr);
    setSource(cr, figure);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, bottom - side * 0.48, side * 0.19, 0, 2 * M_PI);
    cairo_fill(cr);
}

// A unit standing in its frame on clear ground, feet on the frame's bottom (where the skin's anchor is): a
// head, a body and legs of the skin's colour, outlined; striking, it leans forward with a blade held out
// to the side it faces (the right). Muted and dark like the tiles, so that the names, levels and powers
// the boards lay over a figure read on it.
void drawFigure(cairo_t* cr, double w, double h, const std::string& skin, bool bStriking)
{
    const Rgb body = tint(hueOf(skin), 0.16, 0.24);
    const Rgb skinTone = {0.4, 0.32, 0.25};
    const double unit = std::min(w / 100, h / 150);
    const double outline = std::max(1.0, 2.5 * unit);
    const double cx = (bStriking ? 45 : 50) * unit + (w - 100 * unit) / 2;
    const double ground = h - 2 * unit;
    const double lean = bStriking ? 8 * unit : 0;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Legs, apart.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        roundedRect(cr, cx + side * 11 * unit - 7 * unit, ground - 48 * unit, 14 * unit, 48 * unit, 5 * unit);
        fillOutlined(cr, scaled(body, 0.7), outline);
    }
    // Arms: at the sides standing; the front one held out with a blade striking.
    cairo_new_path(cr);
    roundedRect(cr, cx + lean - 30 * unit, ground - 100 * unit, 12 * unit, 44 * unit, 5 * unit);
    fillOutlined(cr, scaled(body, 0.85), outline);
    cairo_new_path(cr);
    if (bStriking) {
        roundedRect(cr, cx + lean + 14 * unit, ground - 100 * unit, 32 * unit, 12 * unit, 5 * unit);
        fillOutlined(cr, scaled(body, 0.85), outline);
        cairo_new_path(cr);
        cairo_move_to(cr, cx + lean + 42 * unit, ground - 94 * unit);
        cairo_line_to(cr, w - 5 * unit, ground - 128 * unit);
        cairo_set_line_width(cr, 5 * unit);
        cairo_set_source_rgba(cr, 0.45, 0.48, 0.52, 1);
        cairo_stroke(cr);
    } else {
        roundedRect(cr, cx + 18 * unit, ground - 100 * unit, 12 * unit, 44 * unit, 5 * unit);
        fillOutlined(cr, scaled(body, 0.85), outline);
    }
    // The body, then the head over it.
    cairo_new_path(cr);
    roundedRect(cr, cx + lean - 20 * unit, ground - 108 * unit, 40 * unit, 64 * unit, 10 * unit);
    fillOutlined(cr, body, outline);
    cairo_new_path(cr);
    cairo_arc(cr, cx + lean * 1.5, ground - 124 * unit, 17 * unit, 0, 2 * M_PI);
    fillOutlined(cr, skinTone, outline);
    cairo_new_path(cr);
    setSource(cr, {0.08, 0.08, 0.1});
    cairo_arc(cr, cx + lean * 1.5 + 8 * unit, ground - 127 * unit, 2.5 * unit, 0, 2 * M_PI);
    cairo_fill(cr);
}

// A die showing five: a light rounded cube face with dark pips.
void drawDie(cairo_t* cr, double w, double h)
{
    const double side = std::min(w, h) * 0.86;
    const double x = (w - side) / 2;
    const double y = (h - side) / 2;
    cairo_new_path(cr);
    roundedRect(cr, x, y, side, side, side / 5);
    fillOutlined(cr, {0.96, 0.94, 0.88}, std::max(1.0, side / 18));
    const double pip = side * 0.1;
    const double near = side * 0.26;
    const double far = side * 0.74;
    const double pips[][2] = {{near, near}, {far, near}, {0.5 * side, 0.5 * side}, {near, far}, {far, far}};
    setSource(cr, {0.12, 0.1, 0.1});
    for (const auto& at : pips) {
        cairo_new_path(cr);
        cairo_arc(cr, x + at[0], y + at[1], pip, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// The arrow of kLookArrow turned to point back, to the left.
void drawArrowBack(cairo_t* cr, double w, double h)
{
    cairo_save(cr);
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
    drawArrow(cr, w, h);
    cairo_restore(cr);
}

// One picture in (0, 0, w, h) by its look; a button state or a widget's bar overrides the name's look.
void drawPicture(cairo_t* cr, double w, double h, const std::string& name, ArtKind kind)
{
    ArtLook look = artLookOf(name);
    if (kind == kArtBar) look = kLookBar;
    if (kind == kArtPanel && look == kLookTile) look = kLookPanel;
    const bool buttonKind = kind == kArtButton || kind == kArtButtonPressed || kind == kArtButtonDisabled;
    if (buttonKind && look != kLookFrame && look != kLookWord && !isSignLook(look)) look = kLookButton;
    switch (look) {
        case kLookButton:
            drawButton(cr, w, h, name, kind == kArtButtonPressed ? kButtonDown : kind == kArtButtonDisabled ? kButtonOff : kButtonUp);
            break;
        case kLookFrame:
            drawFrame(cr, w, h, name);
            break;
        case kLookBar:
            drawBar(cr, w, h, name);
            break;
        case kLookTrough:
            drawTrough(cr, w, h);
            break;
        case kLookPanel:
            drawPanel(cr, w, h, name);
            break;
        case kLookBackground:
            drawBackground(cr, w, h);
            break;
        case kLookPaper:
            drawPaper(cr, w, h);
            break;
        case kLookGlow:
            drawGlow(cr, w, h, name);
            break;
        case kLookFlag:
            drawFlag(cr, w, h, name);
            break;
        case kLookDash:
            drawDash(cr, w, h);
            break;
        case kLookWord:
            drawWord(cr, w, h, wordOf(name), kind == kArtButtonPressed);
            break;
        case kLookPointer:
            drawPointer(cr, w, h);
            break;
        case kLookRule:
            drawRule(cr, w, h);
            break;
        case kLookFinger:
            drawFinger(cr, w, h);
            break;
        case kLookStar:
            drawStar(cr, w, h, name);
            break;
        case kLookShade:
            drawShade(cr, w, h);
            break;
        case kLookCoin:
            drawCoin(cr, w, h, name);
            break;
        case kLookEnvelope:
            drawEnvelope(cr, w, h);
            break;
        case kLookLock:
            drawLock(cr, w, h);
            break;
        case kLookSword:
            drawSword(cr, w, h);
            break;
        case kLookCrown:
            drawCrown(cr, w, h, name);
            break;
        case kLookDot:
            drawDot(cr, w, h);
            break;
        case kLookChest:
            drawChest(cr, w, h, name);
            break;
        case kLookShield:
            drawShield(cr, w, h);
            break;
        case kLookHeal:
            drawHeal(cr, w, h);
            break;
        case kLookHeart:
            drawHeart(cr, w, h);
            break;
        case kLookTarget:
            drawTarget(cr, w, h);
            break;
        case kLookBolt:
            drawBolt(cr, w, h);
            break;
        case kLookBurst:
            drawBurst(cr, w, h);
            break;
        case kLookBow:
            drawBow(cr, w, h);
            break;
        case kLookStaff:
            drawStaff(cr, w, h);
            break;
        case kLookPin:
            drawPin(cr, w, h, name);
            break;
        case kLookShadow:
            drawShadow(cr, w, h);
            break;
        case kLookRing:
            drawRing(cr, w, h);
            break;
        case kLookArrow:
            drawArrow(cr, w, h);
            break;
        case kLookMedal:
            drawMedal(cr, w, h);
            break;
        case kLookBust:
            drawBust(cr, w, h, name);
            break;
        case kLookDie:
            drawDie(cr, w, h);
            break;
        case kLookArrowBack:
            drawArrowBack(cr, w, h);
            break;
        default:
            drawTile(cr, w, h, name);
            break;
    }
}

// A skill's icon: its tile with the skill's sign (a picture name whose look is a sign) in the middle.
void drawSkillIcon(cairo_t* cr, double w, double h, const std::string& name, const std::string& sign)
{
    drawTile(cr, w, h, name);
    cairo_save(cr);
    cairo_translate(cr, w * 0.18, h * 0.18);
    drawPicture(cr, w * 0.64, h * 0.64, sign, kArtImage);
    cairo_restore(cr);
}

// Every frame of a sheet drawn as its own picture, clipped to its cell.
void drawSheet(cairo_t* cr, const ArtRequest& request, const std::string& sheet)
{
    for (const ArtFrame& frame : request.frames) {
        const double w = frame.rect.size.width;
        const double h = frame.rect.size.height;
        if (w < 1 || h < 1) continue;
        cairo_save(cr);
        cairo_translate(cr, frame.rect.origin.x, frame.rect.origin.y);
        if (frame.rotated) {
            // Stored a quarter turn clockwise: the upright picture's left edge lies along the top.
            cairo_translate(cr, h, 0);
            cairo_rotate(cr, M_PI / 2);
        }
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_clip(cr);
        // A frame's folder, or its sheet, can tell a sign from a picture of the same name elsewhere.
        const std::string frameStem = std::filesystem::path(frame.name).replace_extension().string();
        if (request.figures) {
            drawFigure(cr, w, h, sheet, frameStem.find("attack") != std::string::npos);
            cairo_restore(cr);
            continue;
        }
        std::string word = wordOf(sheet + ":" + frameStem);
        if (word.empty()) word = wordOf(frameStem);
        if (!word.empty())
            drawWord(cr, w, h, word);
        else
            drawPicture(cr, w, h, stem(frame.name), kArtImage);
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
    switch (shape.kind) {
        case kArtBox:
        case kArtBoxSelected:
            drawCheckBox(cr, w, h, shape.kind == kArtBoxSelected);
            break;
        case kArtCross:
            drawCross(cr, w, h);
            break;
        case kArtCharMap:
            drawCharMap(cr, shape, name);
            break;
        case kArtGoods:
            if (shape.word.empty()) {
                drawGoods(cr, w, h, name);
            } else {
                // A currency among the goods: its coin in the middle of the goods' tile.
                plate(cr, w, h, std::min(w, h) / 8, tint(hueOf(name), 0.13, 0.12), 1, 1);
                cairo_translate(cr, w * 0.2, h * 0.2);
                drawCoin(cr, w * 0.6, h * 0.6, shape.word);
            }
            break;
        case kArtWord:
            drawWord(cr, w, h, shape.word.empty() ? name : shape.word);
            break;
        case kArtSheet:
            drawSheet(cr, shape, name);
            break;
        case kArtHead:
            drawBust(cr, w, h, name);
            break;
        case kArtMedal:
            drawMedal(cr, w, h);
            break;
        case kArtSkill:
            drawSkillIcon(cr, w, h, name, shape.word);
            break;
        default:
            drawPicture(cr, w, h, name, shape.kind);
            break;
    }
    cairo_destroy(cr);
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}
