#include "CCOffscreenRenderer.h"

#include "CCDrawingLibraries.h"

#include "CCConsole.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCGL.h"
#include "CCNode.h"
#include "CCNodePainters.h"
#include "CCPaintHelpers.h"
#include "CCRenderCaches.h"
#include "CCScene.h"
#include "CCTexture2D.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <cstring>

NS_CC_BEGIN

CCOffscreenRenderer* CCOffscreenRenderer::s_pCurrent = NULL;
std::vector<CCTexture2D*>* CCOffscreenRenderer::s_pUndecoded = NULL;
std::size_t CCOffscreenRenderer::s_nLastDigestEntered = 0;

namespace {

// Cairo's image surfaces end at 32767 pixels a side; a frame this large is a mistake anyway.
const float kMaxFrameSide = 16384;
// FNV-1a's start and prime, taken eight bytes a step: a digest is taken every frame, and a byte a step
// made it a third of the digest's cost.
const std::uint64_t kDigestStart = 14695981039346656037ull;
const std::uint64_t kDigestPrime = 1099511628211ull;
// A subtree entered in two digests running keeps no copy of its fills from this many on: a small one
// (a moving button) is taken as recorded as soon as it stands still.
const std::size_t kBusyFills = 32;

// One step of the digest. Each step is one-to-one in the digest so far, so a single changed word always
// changes the result; the shift carries high bits down, which multiplying alone never does.
std::uint64_t digestWord(std::uint64_t digest, std::uint64_t word)
{
    digest = (digest ^ word) * kDigestPrime;
    return digest ^ (digest >> 29);
}

// The bytes into one digest, or into two at once (`second` may be null).
void digestBytes(const void* bytes, std::size_t count, std::uint64_t& first, std::uint64_t* second)
{
    const unsigned char* p = static_cast<const unsigned char*>(bytes);
    for (; count >= 8; p += 8, count -= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        first = digestWord(first, word);
        if (second) *second = digestWord(*second, word);
    }
    if (count == 0) return;
    // The last few bytes, their count in the top byte: "a" and "a\0" stay apart.
    std::uint64_t word = static_cast<std::uint64_t>(count) << 56;
    std::memcpy(&word, p, count);
    first = digestWord(first, word);
    if (second) *second = digestWord(*second, word);
}
// What a digest entry is: a fill, a solid fill, a masked fill, a stencil and its content, a clip box.
enum DigestTag : unsigned char
{
    kDigestFill = 1,
    kDigestSolid,
    kDigestMasked,
    kDigestStencil,
    kDigestStencilContent,
    kDigestStencilEnd,
    kDigestClip,
};

static_assert(sizeof(cairo_matrix_t) == 6 * sizeof(double), "a node's parent matrix is kept as six doubles");

cairo_matrix_t toCairo(const CCAffineTransform& t)
{
    cairo_matrix_t m;
    drawLibs().cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    return m;
}

bool isUsable(const cairo_matrix_t& m)
{
    const double det = m.xx * m.yy - m.xy * m.yx;
    return std::isfinite(det) && std::fabs(det) > 1e-12 && std::isfinite(m.x0) && std::isfinite(m.y0);
}

// The stencil's drawn alpha turned into a mask of fully shown and fully hidden pixels.
void thresholdMask(cairo_surface_t* surface, float alphaThreshold, bool coverage, bool inverted)
{
    drawLibs().cairo_surface_flush(surface);
    unsigned char* data = drawLibs().cairo_image_surface_get_data(surface);
    const int width = drawLibs().cairo_image_surface_get_width(surface);
    const int height = drawLibs().cairo_image_surface_get_height(surface);
    const int stride = drawLibs().cairo_image_surface_get_stride(surface);
    const unsigned int limit =
        coverage ? 0u : static_cast<unsigned int>(std::floor(alphaThreshold * 255.0f + 0.5f));
    for (int y = 0; y < height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const bool shown = (row[x] >> 24) > limit;
            row[x] = shown != inverted ? 0xff000000u : 0u;
        }
    }
    drawLibs().cairo_surface_mark_dirty(surface);
}


// The whole pixels a recorded stencil drew on, within the picture.
struct StencilBox
{
    int left = 0, top = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

StencilBox stencilBox(cairo_surface_t* record, int pictureWidth, int pictureHeight)
{
    double x = 0, y = 0, w = 0, h = 0;
    drawLibs().cairo_recording_surface_ink_extents(record, &x, &y, &w, &h);
    StencilBox box;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) || !std::isfinite(h)) return box;
    const double left = std::max(0.0, std::floor(x)), top = std::max(0.0, std::floor(y));
    const double right = std::min<double>(pictureWidth, std::ceil(x + w));
    const double bottom = std::min<double>(pictureHeight, std::ceil(y + h));
    if (right <= left || bottom <= top) return box;
    box.left = static_cast<int>(left);
    box.top = static_cast<int>(top);
    box.width = static_cast<int>(right - left);
    box.height = static_cast<int>(bottom - top);
    return box;
}

// Clips to the box, or with outside to everything but the box; in device space. The caller saves the
// context around it: an outside clip leaves the even-odd fill rule set.
void clipToBox(cairo_t* cr, const StencilBox& box, bool outside)
{
    cairo_matrix_t current;
    drawLibs().cairo_get_matrix(cr, &current);
    drawLibs().cairo_identity_matrix(cr);
    drawLibs().cairo_new_path(cr);
    if (outside) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        drawLibs().cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
        drawLibs().cairo_rectangle(cr, x1, y1, x2 - x1, y2 - y1);
        drawLibs().cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    }
    drawLibs().cairo_rectangle(cr, box.left, box.top, box.width, box.height);
    drawLibs().cairo_clip(cr);
    drawLibs().cairo_set_matrix(cr, &current);
}

// What a digest gave for a node's subtree, kept by the node: taken again while nothing in the subtree
// (nor a node it watched) changed since the round it was taken in, the looks of the textures are the
// same, and it is entered at the same place in the frame under the same scissor and clips.
struct SubtreeRecord
{
    unsigned int round;
    unsigned long long textureLooks;
    double matrix[6];
    int scissor[5];
    std::uint64_t clipContext;
    std::uint64_t digest;
    // Entered in two digests running (it holds a node that changes or moves every frame) with many fills:
    // they are not copied, since the next digest would most likely enter it again, and the root's record
    // alone copies every fill of the scene. Taken again after it stood still in one digest, which enters
    // it once more (its children are taken as recorded then, a small subtree that moved included).
    bool busy = false;
    std::vector<CCDrawnFill> fills;
    // The subtree's reach, each end counted from the subtree's first entry.
    std::vector<CCNodeReach> reach;
    std::vector<CCNode*> watched;
};

void freeSubtreeRecord(void* record)
{
    delete static_cast<SubtreeRecord*>(record);
}

// Whether what a record holds is still what its subtree paints: nothing marked in the subtree or in a
// node it watches since, every picture looking as then, at the same place under the same clips.
bool recordHolds(const SubtreeRecord* record, const CCNode* node, const double matrix[6], const int scissor[5],
                 std::uint64_t clipContext)
{
    bool holds = record && node->getDrawnChange() <= record->round &&
                 record->textureLooks == CCTexture2D::getLookChanges() && record->clipContext == clipContext &&
                 std::memcmp(record->matrix, matrix, sizeof(record->matrix)) == 0 &&
                 std::memcmp(record->scissor, scissor, 5 * sizeof(int)) == 0;
    for (std::size_t i = 0; holds && i < record->watched.size(); ++i)
        holds = record->watched[i]->getDrawnChange() <= record->round;
    return holds;
}

// A subtree's digest taken into what came before it; one that paints nothing leaves it as it was.
std::uint64_t joinSubtreeDigest(std::uint64_t outer, std::uint64_t subtree)
{
    return subtree == kDigestStart ? outer : digestWord(outer, subtree);
}

bool isRenderableFrame(const CCSize& frame)
{
    return frame.width >= 1 && frame.height >= 1 && frame.width <= kMaxFrameSide && frame.height <= kMaxFrameSide;
}

// World points (y up) to frame pixels (y down) through the view's viewport and scale, the painted area's
// corner at the image's.
cairo_matrix_t frameMatrix(CCEGLView* view, int left, int top, int height)
{
    const CCRect& viewport = view->getViewPortRect();
    cairo_matrix_t world;
    drawLibs().cairo_matrix_init(&world, view->getScaleX(), 0, 0, -view->getScaleY(), viewport.origin.x - left,
                                 height - viewport.origin.y - top);
    return world;
}

void readScissor(int scissor[5])
{
    const testing::GLState& gl = testing::glState();
    scissor[0] = gl.scissorEnabled ? 1 : 0;
    for (int i = 0; i < 4; ++i) scissor[i + 1] = gl.scissorEnabled ? gl.scissorBox[i] : 0;
}

// A digest paints nothing, so every digest visits on the same context of one pixel: a surface and a
// context made anew for each frame's digest had cost as much as a tenth of the digest. A context a faulty
// drawing left in an error is made again rather than kept, so the digests after it still see the scene.
cairo_t* keptDigestContext()
{
    static cairo_t* s_pContext = NULL;
    const CCDrawingLibraries& libs = drawLibs();
    if (s_pContext && libs.cairo_status(s_pContext) != CAIRO_STATUS_SUCCESS) {
        libs.cairo_destroy(s_pContext);
        s_pContext = NULL;
    }
    if (!s_pContext) {
        cairo_surface_t* pixel = libs.cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        s_pContext = libs.cairo_create(pixel);
        // The context holds the surface.
        libs.cairo_surface_destroy(pixel);
    }
    return s_pContext;
}

// What a digest's shapes depend on, set back to Cairo's defaults at each digest's start: a path's
// callback may leave a fill rule, and a line's box sets the width. Saving and restoring the whole state
// instead (Cairo copies and frees it) had been about a fifth of an unchanged frame's digest.
void resetDigestContext(cairo_t* context)
{
    const CCDrawingLibraries& libs = drawLibs();
    libs.cairo_new_path(context);
    libs.cairo_identity_matrix(context);
    libs.cairo_set_fill_rule(context, CAIRO_FILL_RULE_WINDING);
    libs.cairo_set_line_width(context, 2.0);
    libs.cairo_set_tolerance(context, 0.1);
    libs.cairo_set_antialias(context, CAIRO_ANTIALIAS_DEFAULT);
}

}  // namespace

CCOffscreenRenderer::CCOffscreenRenderer(CCRenderImage& image, bool digesting)
    : m_nWidth(image.getWidth()),
      m_nHeight(image.getHeight()),
      m_nLeft(0),
      m_nTop(0),
      m_nFrameHeight(image.getHeight()),
      m_nFlatDepth(0),
      m_pReachOut(NULL),
      m_pReachIn(NULL),
      m_nReachNext(0),
      m_bCoverageOnly(false),
      m_bCrispEdges(false),
      m_bDigesting(false),
      m_uDigest(kDigestStart),
      m_pFills(NULL),
      m_bFillOpen(false),
      m_fill(),
      m_nGroupDepth(0),
      m_uClipContext(kDigestStart),
      m_pBoxes(NULL)
{
    if (digesting) {
        m_pSurface = NULL;
        m_pContext = keptDigestContext();
        resetDigestContext(m_pContext);
    } else {
        m_pSurface = drawLibs().cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(image.words()), CAIRO_FORMAT_ARGB32, m_nWidth, m_nHeight,
            image.getStride());
        m_pContext = drawLibs().cairo_create(m_pSurface);
    }
    m_pImageContext = m_pContext;
}

CCOffscreenRenderer::~CCOffscreenRenderer()
{
    if (!m_pSurface) {
        drawLibs().cairo_new_path(m_pContext);
        return;
    }
    drawLibs().cairo_destroy(m_pContext);
    drawLibs().cairo_surface_destroy(m_pSurface);
}

CCRenderImage CCOffscreenRenderer::renderScene()
{
    return render(CCDirector::sharedDirector()->getRunningScene(), true);
}

CCRenderImage CCOffscreenRenderer::renderNode(CCNode* node)
{
    return render(node, false);
}

CCRenderImage CCOffscreenRenderer::renderNodeInBox(CCNode* node, int left, int top, int width, int height)
{
    const PixelArea area = {left, top, width, height};
    return render(node, false, &area);
}

std::uint64_t CCOffscreenRenderer::sceneDigest()
{
    return sceneDigest(NULL);
}

std::uint64_t CCOffscreenRenderer::sceneDigest(std::vector<CCDrawnFill>* fills, std::vector<CCNodeReach>* reach,
                                               std::vector<CCTexture2D*>* undecoded)
{
    if (fills) fills->clear();
    if (reach) reach->clear();
    if (undecoded) undecoded->clear();
    if (s_pCurrent) undecoded = NULL;
    // The frame's matrices on an image of one pixel: nothing is painted, so its size does not matter.
    const PixelArea corner = {0, 0, 1, 1};
    std::uint64_t digest = 0;
    s_pUndecoded = undecoded;
    s_nLastDigestEntered = 0;
    if (fills && reach && !s_pCurrent && takeStillScene(*fills, *reach, digest)) {
        s_pUndecoded = NULL;
        return digest;
    }
    render(CCDirector::sharedDirector()->getRunningScene(), true, &corner, &digest, fills, fills ? reach : NULL);
    s_pUndecoded = NULL;
    return digest;
}

bool CCOffscreenRenderer::takeStillScene(std::vector<CCDrawnFill>& fills, std::vector<CCNodeReach>& reach,
                                         std::uint64_t& digest)
{
    // What entering the scene would find first, worked out without a renderer: most frames of a screen
    // left alone change nothing, and setting up a render for them was most of their digest.
    CCNode* scene = CCDirector::sharedDirector()->getRunningScene();
    const SubtreeRecord* record = scene ? static_cast<const SubtreeRecord*>(scene->getDigestRecord()) : NULL;
    if (!record || record->busy || scene->getParent() || !scene->isVisible()) return false;
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    const CCSize frame = view->getFrameSize();
    if (!isRenderableFrame(frame)) return false;
    const cairo_matrix_t world = frameMatrix(view, 0, 0, static_cast<int>(std::lround(frame.height)));
    const cairo_matrix_t local = toCairo(scene->nodeToParentTransform());
    if (!isUsable(local)) return false;
    cairo_matrix_t matrix;
    drawLibs().cairo_matrix_multiply(&matrix, &local, &world);
    if (!isUsable(matrix)) return false;
    double place[6];
    std::memcpy(place, &matrix, sizeof(place));
    int scissor[5];
    readScissor(scissor);
    if (!recordHolds(record, scene, place, scissor, kDigestStart)) return false;
    digest = joinSubtreeDigest(kDigestStart, record->digest);
    fills = record->fills;
    reach = record->reach;
    return true;
}

bool CCOffscreenRenderer::renderSceneInBoxes(CCRenderImage& image, const std::vector<CCPixelBox>& boxes,
                                             const std::vector<CCNodeReach>* reach)
{
    if (s_pCurrent) {
        CCLOG("cocos2d: CCOffscreenRenderer: a render was asked for inside another one; refused");
        return false;
    }
    const CCSize frame = CCEGLView::sharedOpenGLView()->getFrameSize();
    if (image.getWidth() != static_cast<int>(std::lround(frame.width)) ||
        image.getHeight() != static_cast<int>(std::lround(frame.height)))
        return false;
    const PixelArea whole = {0, 0, image.getWidth(), image.getHeight()};
    if (boxes.empty()) return true;
    return paintInto(CCDirector::sharedDirector()->getRunningScene(), image, whole, image.getHeight(), true, &boxes,
                     NULL, NULL, NULL, reach);
}

bool CCOffscreenRenderer::renderSceneSplit(CCRenderImage& image, const CCPixelBox& box,
                                           const std::vector<CCNodeReach>& reach, std::size_t split, bool before)
{
    if (s_pCurrent || split >= reach.size() || box.isEmpty()) return false;
    const CCSize frame = CCEGLView::sharedOpenGLView()->getFrameSize();
    if (image.getWidth() != static_cast<int>(std::lround(frame.width)) ||
        image.getHeight() != static_cast<int>(std::lround(frame.height)))
        return false;
    const PixelArea whole = {0, 0, image.getWidth(), image.getHeight()};
    const std::vector<CCPixelBox> boxes(1, box);
    const Split at = {before ? kBeforeSplit : kFromSplit, reach[split].node, split};
    return paintInto(CCDirector::sharedDirector()->getRunningScene(), image, whole, image.getHeight(), before, &boxes,
                     NULL, NULL, NULL, &reach, &at);
}

void CCOffscreenRenderer::digest(const void* bytes, std::size_t count)
{
    digestBytes(bytes, count, m_uDigest, m_bFillOpen ? &m_fill.digest : NULL);
}

void CCOffscreenRenderer::noteUndecoded(CCTexture2D* texture)
{
    ++m_nUndecodedNoted;
    if (!s_pUndecoded || !m_bDigesting) return;
    if (std::find(s_pUndecoded->begin(), s_pUndecoded->end(), texture) == s_pUndecoded->end())
        s_pUndecoded->push_back(texture);
}

void CCOffscreenRenderer::watch(CCNode* node)
{
    if (m_bRecords && node) m_watched.push_back(node);
}

void CCOffscreenRenderer::closeFill()
{
    if (m_bFillOpen && m_pFills) m_pFills->push_back(m_fill);
    m_bFillOpen = false;
}

void CCOffscreenRenderer::openFill()
{
    if (!m_pFills || m_nGroupDepth > 0) return;
    closeFill();
    m_fill.digest = m_uClipContext;
    m_fill.box = {0, 0, 0, 0};
    m_bFillOpen = true;
}

void CCOffscreenRenderer::beginGroup()
{
    openFill();
    ++m_nGroupDepth;
}

void CCOffscreenRenderer::endGroup()
{
    if (m_nGroupDepth > 0 && --m_nGroupDepth == 0) closeFill();
}

void CCOffscreenRenderer::digestPlace(void* matrix)
{
    cairo_matrix_t& m = *static_cast<cairo_matrix_t*>(matrix);
    drawLibs().cairo_get_matrix(m_pContext, &m);
    const double values[] = {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
    digest(values, sizeof(values));
    const testing::GLState& gl = testing::glState();
    const int scissor[] = {gl.scissorEnabled ? 1 : 0, gl.scissorBox[0], gl.scissorBox[1], gl.scissorBox[2],
                           gl.scissorBox[3]};
    digest(scissor, sizeof(scissor));
}

namespace {

// The box of the current path in user space, or of a line of the given width along it when above 0.
void pathExtents(cairo_t* cr, double strokeWidth, double& x0, double& y0, double& x1, double& y1)
{
    if (strokeWidth > 0) {
        drawLibs().cairo_set_line_width(cr, strokeWidth);
        drawLibs().cairo_stroke_extents(cr, &x0, &y0, &x1, &y1);
    } else {
        drawLibs().cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    }
}

}  // namespace

void CCOffscreenRenderer::addFillBox(const void* matrix, double x0, double y0, double x1, double y1)
{
    CCPixelBox box;
    if (!pixelBoxOf(matrix, x0, y0, x1, y1, box)) return;
    m_fill.box = m_fill.box.joined(box);
    // The node painting it; its parents take its box when it is left.
    if (m_pReachOut && !m_entered.empty()) {
        CCPixelBox& reach = (*m_pReachOut)[m_entered.back().reach].box;
        reach = reach.joined(box);
    }
}

bool CCOffscreenRenderer::pixelBoxOf(const void* matrix, double x0, double y0, double x1, double y1, CCPixelBox& box)
{
    // The pixels a fill may touch: the box's corners in the image, a pixel wider for smoothed edges.
    const cairo_matrix_t& m = *static_cast<const cairo_matrix_t*>(matrix);
    double xs[] = {x0, x1, x0, x1};
    double ys[] = {y0, y0, y1, y1};
    double left = 0, top = 0, right = 0, bottom = 0;
    for (int i = 0; i < 4; ++i) {
        drawLibs().cairo_matrix_transform_point(&m, &xs[i], &ys[i]);
        left = i == 0 ? xs[i] : std::min(left, xs[i]);
        right = i == 0 ? xs[i] : std::max(right, xs[i]);
        top = i == 0 ? ys[i] : std::min(top, ys[i]);
        bottom = i == 0 ? ys[i] : std::max(bottom, ys[i]);
    }
    // Far outside the frame (or not a number) it touches nothing of it.
    const double limit = 4 * kMaxFrameSide;
    if (!(left < limit && top < limit && right > -limit && bottom > -limit)) return false;
    box = {static_cast<int>(std::floor(std::max(left, -limit))) - 1, static_cast<int>(std::floor(std::max(top, -limit))) - 1,
           static_cast<int>(std::ceil(std::min(right, limit))) + 1, static_cast<int>(std::ceil(std::min(bottom, limit))) + 1};
    return true;
}

bool CCOffscreenRenderer::missesBoxes(double strokeWidth)
{
    // Only on the image itself: a stencil's recording has other pixels.
    if (!m_pBoxes || m_pContext != m_pImageContext) return false;
    cairo_t* cr = m_pContext;
    cairo_matrix_t m;
    drawLibs().cairo_get_matrix(cr, &m);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    pathExtents(cr, strokeWidth, x0, y0, x1, y1);
    CCPixelBox box;
    if (!pixelBoxOf(&m, x0, y0, x1, y1, box)) return true;
    return missesBoxes(box);
}

bool CCOffscreenRenderer::missesBoxes(const CCPixelBox& box) const
{
    if (box.isEmpty()) return true;
    for (const CCPixelBox& drawn : *m_pBoxes) {
        const CCPixelBox inImage = {drawn.left - m_nLeft, drawn.top - m_nTop, drawn.right - m_nLeft,
                                    drawn.bottom - m_nTop};
        if (box.left < inImage.right && inImage.left < box.right && box.top < inImage.bottom &&
            inImage.top < box.bottom)
            return false;
    }
    return true;
}

void CCOffscreenRenderer::digestFill(const std::function<void(cairo_t*)>& path, double strokeWidth)
{
    openFill();
    cairo_matrix_t m;
    digestPlace(&m);
    cairo_t* cr = m_pContext;
    drawLibs().cairo_new_path(cr);
    path(cr);
    if (m_bFillOpen) {
        // The path is in the space its callback left.
        drawLibs().cairo_get_matrix(cr, &m);
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        pathExtents(cr, strokeWidth, x0, y0, x1, y1);
        addFillBox(&m, x0, y0, x1, y1);
    }
    cairo_path_t* shape = drawLibs().cairo_copy_path(cr);
    // Each element is a header (kind, length) followed by its points; a header's other bytes are unset.
    for (int i = 0; shape && i < shape->num_data; i += shape->data[i].header.length) {
        const cairo_path_data_t& header = shape->data[i];
        const int kind[] = {static_cast<int>(header.header.type), header.header.length};
        digest(kind, sizeof(kind));
        for (int j = 1; j < header.header.length; ++j) {
            const double point[] = {shape->data[i + j].point.x, shape->data[i + j].point.y};
            digest(point, sizeof(point));
        }
        if (header.header.length <= 0) break;
    }
    if (shape) drawLibs().cairo_path_destroy(shape);
    drawLibs().cairo_new_path(cr);
}

void CCOffscreenRenderer::digestRectFill(const CCRect& rect)
{
    openFill();
    cairo_matrix_t m;
    digestPlace(&m);
    const double x0 = rect.origin.x, y0 = rect.origin.y;
    const double x1 = x0 + rect.size.width, y1 = y0 + rect.size.height;
    // Told apart from a path's elements (whose kinds count from 0) by its first word.
    const double shape[] = {-1, x0, y0, x1, y1};
    digest(shape, sizeof(shape));
    if (m_bFillOpen) addFillBox(&m, std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
}

void CCOffscreenRenderer::digestPattern(cairo_pattern_t* pattern)
{
    const CCDrawingLibraries& libs = drawLibs();
    const int type = pattern ? static_cast<int>(libs.cairo_pattern_get_type(pattern)) : -1;
    digest(&type, sizeof(type));
    if (!pattern) return;
    cairo_matrix_t m;
    libs.cairo_pattern_get_matrix(pattern, &m);
    const double matrix[] = {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
    digest(matrix, sizeof(matrix));
    if (type == CAIRO_PATTERN_TYPE_SURFACE) {
        // Kept surfaces only (placeholders, text): a texture's picture is digested by its painter.
        cairo_surface_t* surface = NULL;
        libs.cairo_pattern_get_surface(pattern, &surface);
        digest(&surface, sizeof(surface));
    } else if (type == CAIRO_PATTERN_TYPE_SOLID) {
        double rgba[4] = {0, 0, 0, 0};
        libs.cairo_pattern_get_rgba(pattern, &rgba[0], &rgba[1], &rgba[2], &rgba[3]);
        digest(rgba, sizeof(rgba));
    } else if (type == CAIRO_PATTERN_TYPE_LINEAR) {
        double points[4] = {0, 0, 0, 0};
        libs.cairo_pattern_get_linear_points(pattern, &points[0], &points[1], &points[2], &points[3]);
        digest(points, sizeof(points));
        int stops = 0;
        libs.cairo_pattern_get_color_stop_count(pattern, &stops);
        for (int i = 0; i < stops; ++i) {
            double stop[5] = {0, 0, 0, 0, 0};
            libs.cairo_pattern_get_color_stop_rgba(pattern, i, &stop[0], &stop[1], &stop[2], &stop[3], &stop[4]);
            digest(stop, sizeof(stop));
        }
    }
}

bool CCOffscreenRenderer::saveScreenshot(const std::string& path)
{
    const CCRenderImage image = renderScene();
    return image.saveToPNG(path);
}

CCRenderImage CCOffscreenRenderer::render(CCNode* node, bool opaqueBlack, const PixelArea* area,
                                          std::uint64_t* digestOut, std::vector<CCDrawnFill>* fills,
                                          std::vector<CCNodeReach>* reach)
{
    if (s_pCurrent) {
        CCLOG("cocos2d: CCOffscreenRenderer: a render was asked for inside another one; refused");
        return CCRenderImage();
    }
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    const CCSize frame = view->getFrameSize();
    if (!isRenderableFrame(frame)) {
        CCLOG("cocos2d: CCOffscreenRenderer: frame size %gx%g cannot be rendered; nothing drawn", frame.width,
              frame.height);
        return CCRenderImage();
    }
    const int width = static_cast<int>(std::lround(frame.width));
    const int height = static_cast<int>(std::lround(frame.height));
    PixelArea painted = {0, 0, width, height};
    if (area) {
        painted.left = std::max(0, area->left);
        painted.top = std::max(0, area->top);
        painted.width = std::min(width, area->left + area->width) - painted.left;
        painted.height = std::min(height, area->top + area->height) - painted.top;
        if (painted.width <= 0 || painted.height <= 0) return CCRenderImage();
    }
    CCRenderImage image(painted.width, painted.height);
    paintInto(node, image, painted, height, opaqueBlack, NULL, digestOut, fills, reach, NULL);
    return image;
}

bool CCOffscreenRenderer::paintInto(CCNode* node, CCRenderImage& image, const PixelArea& painted, int height,
                                    bool opaqueBlack, const std::vector<CCPixelBox>* boxes,
                                    std::uint64_t* digestOut, std::vector<CCDrawnFill>* fills,
                                    std::vector<CCNodeReach>* reachOut, const std::vector<CCNodeReach>* reachIn,
                                    const Split* split)
{
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    CCOffscreenRenderer renderer(image, digestOut != NULL);
    renderer.m_bDigesting = digestOut != NULL;
    renderer.m_pFills = digestOut ? fills : NULL;
    renderer.m_pReachOut = renderer.m_pFills ? reachOut : NULL;
    renderer.m_pReachIn = boxes && !digestOut ? reachIn : NULL;
    // A digest listing both fills and reach (the window's, every frame) keeps what it finds of each
    // subtree and takes it again for the subtrees that stayed still.
    renderer.m_bRecords = renderer.m_pReachOut != NULL;
    if (renderer.m_bRecords) renderer.m_uRound = CCNode::beginChangeRound();
    if (split && !digestOut) renderer.m_split = *split;
    renderer.m_nLeft = painted.left;
    renderer.m_nTop = painted.top;
    renderer.m_nFrameHeight = height;
    cairo_t* cr = renderer.m_pContext;
    if (boxes) {
        // Everything after is cut to the boxes, the ground included; fills that touch none are left out.
        renderer.m_pBoxes = boxes;
        for (const CCPixelBox& box : *boxes)
            drawLibs().cairo_rectangle(cr, box.left - painted.left, box.top - painted.top, box.right - box.left,
                                       box.bottom - box.top);
        drawLibs().cairo_clip(cr);
    }
    // A digest paints nothing, the ground neither.
    if (opaqueBlack && !digestOut) {
        drawLibs().cairo_set_source_rgb(cr, 0, 0, 0);
        drawLibs().cairo_paint(cr);
    }
    const cairo_matrix_t world = frameMatrix(view, painted.left, painted.top, height);
    drawLibs().cairo_set_matrix(cr, &world);
    bool placed = true;
    if (node && node->getParent()) {
        cairo_matrix_t parent = toCairo(node->getParent()->nodeToWorldTransform());
        placed = isUsable(parent);
        if (placed) drawLibs().cairo_transform(cr, &parent);
    }
    if (node && placed) {
        s_pCurrent = &renderer;
        node->visit();
        s_pCurrent = NULL;
    }
    renderer.closeFill();
    if (renderer.m_pSurface) drawLibs().cairo_surface_flush(renderer.m_pSurface);
    if (digestOut) *digestOut = renderer.m_uDigest;
    return placed && (renderer.m_split.part == kWholeVisit || renderer.m_bSplitMet);
}

bool CCOffscreenRenderer::childMatrix(CCNode* node, void* matrix)
{
    cairo_matrix_t* out = static_cast<cairo_matrix_t*>(matrix);
    cairo_matrix_t local = toCairo(node->nodeToParentTransform());
    if (!isUsable(local)) return false;
    cairo_matrix_t current;
    drawLibs().cairo_get_matrix(m_pContext, &current);
    drawLibs().cairo_matrix_multiply(out, &local, &current);
    return isUsable(*out);
}

void CCOffscreenRenderer::enterNode(CCNode* node)
{
    Entered entered;
    if (m_pReachOut) {
        entered.reach = m_pReachOut->size();
        m_pReachOut->push_back({node, {0, 0, 0, 0}, 0, 0, m_nGroupDepth > 0});
    }
    if (m_pReachIn) {
        const std::size_t index = m_nReachNext++;
        if (index < m_pReachIn->size() && (*m_pReachIn)[index].node == node) {
            // Not while a stencil is recorded: its shapes reach the boxes through the content they clip.
            const CCNodeReach& reach = (*m_pReachIn)[index];
            // Before the split, nothing is painted but on the way to it.
            const bool beforeSplit = m_split.part == kFromSplit && !m_bSplitMet && reach.end <= m_split.index;
            if (m_nFlatDepth == 0 && m_pContext == m_pImageContext && (missesBoxes(reach.box) || beforeSplit))
                entered.skipTo = reach.end;
        } else {
            // Visited otherwise than the digest listed: nothing more is left out on its word.
            m_pReachIn = NULL;
        }
    }
    if (m_bDigesting) {
        // Each subtree is digested on its own and taken into what came before when it is left; outside a
        // stencil's group its fills are its own, none open from before nor left open after.
        entered.outerDigest = m_uDigest;
        m_uDigest = kDigestStart;
        ++s_nLastDigestEntered;
        if (m_pFills && m_nGroupDepth == 0) closeFill();
        if (m_pReachOut) (*m_pReachOut)[entered.reach].fillsBefore = static_cast<std::uint32_t>(m_pFills->size());
    }
    if (m_split.part != kWholeVisit && !m_bSplitMet && node == m_split.node) m_bSplitMet = true;
    cairo_matrix_t matrix;
    entered.flat = m_nFlatDepth > 0 || entered.skipTo > 0 || (m_split.part == kBeforeSplit && m_bSplitMet) ||
                   !childMatrix(node, &matrix);
    if (entered.flat) {
        // Nothing inside paints, so nothing changes the context's state.
        ++m_nFlatDepth;
    } else if (m_bDigesting) {
        cairo_matrix_t parent;
        drawLibs().cairo_get_matrix(m_pContext, &parent);
        std::memcpy(entered.parentMatrix, &parent, sizeof(entered.parentMatrix));
        if (m_bRecords && m_nGroupDepth == 0 && reuseRecord(node, entered, &matrix)) {
            // Nothing inside is entered: the subtree counts as painting nothing more.
            --s_nLastDigestEntered;
            entered.flat = true;
            ++m_nFlatDepth;
        } else {
            drawLibs().cairo_set_matrix(m_pContext, &matrix);
        }
    } else {
        drawLibs().cairo_save(m_pContext);
        drawLibs().cairo_set_matrix(m_pContext, &matrix);
    }
    m_entered.push_back(entered);
}

bool CCOffscreenRenderer::reuseRecord(CCNode* node, Entered& entered, const void* matrix)
{
    // The node's own matrix in the frame, not only its parent's: where a parent places its children
    // from (a widget's anchor) moves them without a change of theirs.
    std::memcpy(entered.matrix, matrix, sizeof(entered.matrix));
    readScissor(entered.scissor);
    entered.clipContext = m_uClipContext;
    const SubtreeRecord* record = static_cast<const SubtreeRecord*>(node->getDigestRecord());
    const bool holds = recordHolds(record, node, entered.matrix, entered.scissor, m_uClipContext);
    if (!holds || record->busy) {
        entered.recording = true;
        entered.stillSinceBusy = holds;
        entered.fillsFrom = m_pFills->size();
        entered.watchedFrom = m_watched.size();
        entered.undecodedFrom = m_nUndecodedNoted;
        return false;
    }
    m_uDigest = record->digest;
    const std::size_t fillsBefore = m_pFills->size();
    m_pFills->insert(m_pFills->end(), record->fills.begin(), record->fills.end());
    m_watched.insert(m_watched.end(), record->watched.begin(), record->watched.end());
    // The node's own entry is the first; the others follow it, their ends counted from here.
    (*m_pReachOut)[entered.reach].box = record->reach.front().box;
    for (std::size_t i = 1; i < record->reach.size(); ++i) {
        CCNodeReach reach = record->reach[i];
        reach.end += entered.reach;
        reach.fillsBefore += static_cast<std::uint32_t>(fillsBefore);
        m_pReachOut->push_back(reach);
    }
    return true;
}

void CCOffscreenRenderer::keepRecord(CCNode* node, const Entered& entered)
{
    // A picture not decoded yet is listed for the window each digest until it is; a subtree painting one
    // is entered again.
    if (m_nUndecodedNoted != entered.undecodedFrom) {
        node->setDigestRecord(NULL, NULL);
        return;
    }
    SubtreeRecord* record = static_cast<SubtreeRecord*>(node->getDigestRecord());
    // Kept in the digest before this one too and entered again since: a large one is not copied this time.
    const std::size_t fills = m_pFills->size() - entered.fillsFrom;
    const bool busy = record && !entered.stillSinceBusy && record->round + 1 == m_uRound && fills >= kBusyFills;
    if (!record) {
        record = new SubtreeRecord();
        node->setDigestRecord(record, freeSubtreeRecord);
    }
    record->round = m_uRound;
    record->textureLooks = CCTexture2D::getLookChanges();
    std::memcpy(record->matrix, entered.matrix, sizeof(record->matrix));
    std::memcpy(record->scissor, entered.scissor, sizeof(record->scissor));
    record->clipContext = entered.clipContext;
    record->busy = busy;
    // A busy record's watched nodes are still read: a change of theirs ends its standing still.
    record->watched.assign(m_watched.begin() + static_cast<std::ptrdiff_t>(entered.watchedFrom), m_watched.end());
    if (busy) return;
    record->digest = m_uDigest;
    record->fills.assign(m_pFills->begin() + static_cast<std::ptrdiff_t>(entered.fillsFrom), m_pFills->end());
    record->reach.assign(m_pReachOut->begin() + static_cast<std::ptrdiff_t>(entered.reach), m_pReachOut->end());
    for (CCNodeReach& reach : record->reach) {
        reach.end -= entered.reach;
        reach.fillsBefore -= static_cast<std::uint32_t>(entered.fillsFrom);
    }
}

void CCOffscreenRenderer::leaveNode()
{
    if (m_entered.empty()) return;
    const Entered entered = m_entered.back();
    m_entered.pop_back();
    if (entered.flat) {
        --m_nFlatDepth;
    } else if (m_bDigesting) {
        cairo_matrix_t parent;
        std::memcpy(&parent, entered.parentMatrix, sizeof(entered.parentMatrix));
        drawLibs().cairo_set_matrix(m_pContext, &parent);
    } else {
        drawLibs().cairo_restore(m_pContext);
    }
    CCNode* node = NULL;
    if (m_pReachOut) {
        CCNodeReach& reach = (*m_pReachOut)[entered.reach];
        reach.end = m_pReachOut->size();
        node = static_cast<CCNode*>(const_cast<void*>(reach.node));
        if (!m_entered.empty()) {
            CCPixelBox& parent = (*m_pReachOut)[m_entered.back().reach].box;
            parent = parent.joined(reach.box);
        }
    }
    if (m_bDigesting) {
        if (m_pFills && m_nGroupDepth == 0) closeFill();
        if (entered.recording && node) keepRecord(node, entered);
        // A subtree that paints nothing leaves the digest as it was.
        m_uDigest = joinSubtreeDigest(entered.outerDigest, m_uDigest);
    }
    if (entered.skipTo > 0) m_nReachNext = entered.skipTo;
}

void CCOffscreenRenderer::drawNode(CCNode* node)
{
    if (m_nFlatDepth > 0 || !node || splitHidesPainting()) return;
    paintNode(*this, node);
}

void CCOffscreenRenderer::applyScissor()
{
    const testing::GLState& gl = testing::glState();
    if (!gl.scissorEnabled) return;
    cairo_matrix_t current;
    drawLibs().cairo_get_matrix(m_pContext, &current);
    drawLibs().cairo_identity_matrix(m_pContext);
    // The box is in frame pixels counted from the bottom.
    drawLibs().cairo_rectangle(m_pContext, gl.scissorBox[0] - m_nLeft,
                               m_nFrameHeight - gl.scissorBox[1] - gl.scissorBox[3] - m_nTop, gl.scissorBox[2],
                               gl.scissorBox[3]);
    drawLibs().cairo_clip(m_pContext);
    drawLibs().cairo_set_matrix(m_pContext, &current);
}

void CCOffscreenRenderer::fill(const std::function<void(cairo_t*)>& path, cairo_pattern_t* pattern,
                               double alpha, Blend blend)
{
    if (m_bDigesting) {
        const unsigned char tag = kDigestFill;
        digest(&tag, 1);
        digestFill(path);
        digestPattern(pattern);
        const double look[] = {alpha, static_cast<double>(blend)};
        digest(look, sizeof(look));
        return;
    }
    cairo_t* cr = m_pContext;
    drawLibs().cairo_save(cr);
    applyScissor();
    if (m_bCrispEdges) drawLibs().cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    drawLibs().cairo_new_path(cr);
    path(cr);
    if (missesBoxes(0)) {
        drawLibs().cairo_restore(cr);
        return;
    }
    if (m_bCoverageOnly) {
        drawLibs().cairo_set_source_rgb(cr, 1, 1, 1);
        drawLibs().cairo_fill(cr);
    } else if (alpha >= 1) {
        // Filled straight: clipped to the path and painted, Cairo clears and draws a mask of the clip for
        // every turned or scaled picture.
        drawLibs().cairo_set_operator(cr, blend == kBlendAdditive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
        drawLibs().cairo_set_source(cr, pattern);
        fillWithSource(cr);
    } else {
        drawLibs().cairo_clip(cr);
        drawLibs().cairo_set_operator(cr, blend == kBlendAdditive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
        drawLibs().cairo_set_source(cr, pattern);
        drawLibs().cairo_paint_with_alpha(cr, alpha);
    }
    drawLibs().cairo_restore(cr);
}

void CCOffscreenRenderer::fillSolid(const std::function<void(cairo_t*)>& path, const ccColor4F& color,
                                    double lineWidth)
{
    if (color.a <= 0 && !m_bCoverageOnly) return;
    if (m_bDigesting) {
        const unsigned char tag = kDigestSolid;
        digest(&tag, 1);
        digestFill(path, lineWidth);
        const double look[] = {color.r, color.g, color.b, color.a, lineWidth};
        digest(look, sizeof(look));
        return;
    }
    cairo_t* cr = m_pContext;
    drawLibs().cairo_save(cr);
    applyScissor();
    drawLibs().cairo_new_path(cr);
    path(cr);
    if (missesBoxes(lineWidth)) {
        drawLibs().cairo_restore(cr);
        return;
    }
    if (m_bCoverageOnly) {
        drawLibs().cairo_set_source_rgb(cr, 1, 1, 1);
    } else {
        drawLibs().cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
    }
    if (lineWidth > 0) {
        drawLibs().cairo_set_line_width(cr, lineWidth);
        drawLibs().cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        drawLibs().cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        drawLibs().cairo_stroke(cr);
    } else {
        drawLibs().cairo_fill(cr);
    }
    drawLibs().cairo_restore(cr);
}

void CCOffscreenRenderer::fillMasked(const std::function<void(cairo_t*)>& path, const ccColor4F& color,
                                     cairo_pattern_t* mask, Blend blend)
{
    if (m_bDigesting) {
        const unsigned char tag = kDigestMasked;
        digest(&tag, 1);
        digestFill(path);
        digestPattern(mask);
        const double look[] = {color.r, color.g, color.b, color.a, static_cast<double>(blend)};
        digest(look, sizeof(look));
        return;
    }
    cairo_t* cr = m_pContext;
    drawLibs().cairo_save(cr);
    applyScissor();
    drawLibs().cairo_new_path(cr);
    path(cr);
    if (missesBoxes(0)) {
        drawLibs().cairo_restore(cr);
        return;
    }
    if (m_bCoverageOnly) {
        drawLibs().cairo_set_source_rgb(cr, 1, 1, 1);
        drawLibs().cairo_fill(cr);
    } else {
        drawLibs().cairo_clip(cr);
        drawLibs().cairo_set_operator(cr, blend == kBlendAdditive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
        drawLibs().cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
        drawLibs().cairo_mask(cr, mask);
    }
    drawLibs().cairo_restore(cr);
}

void CCOffscreenRenderer::visitWithStencil(CCNode* clipper, CCNode* stencil, float alphaThreshold,
                                           bool inverted, const std::function<void()>& visitContent)
{
    // Nothing to clip with: everything is outside the stencil.
    if (!stencil || !stencil->isVisible()) {
        if (inverted) visitContent();
        return;
    }
    cairo_matrix_t clipperMatrix;
    if (m_nFlatDepth > 0 || !childMatrix(clipper, &clipperMatrix)) return;
    if (m_bDigesting) {
        // The stencil hangs under no node of the subtree it clips: its changes are watched.
        watch(stencil);
        // The stencil's fills in the clipper's space, then the content's.
        const unsigned char tags[] = {kDigestStencil, kDigestStencilContent, kDigestStencilEnd};
        beginGroup();
        digest(&tags[0], 1);
        const double rule[] = {alphaThreshold, inverted ? 1.0 : 0.0};
        digest(rule, sizeof(rule));
        drawLibs().cairo_save(m_pContext);
        drawLibs().cairo_set_matrix(m_pContext, &clipperMatrix);
        stencil->visit();
        drawLibs().cairo_restore(m_pContext);
        digest(&tags[1], 1);
        visitContent();
        digest(&tags[2], 1);
        endGroup();
        return;
    }
    if (splitHidesPainting()) {
        // Walked past in the order the digest listed, painting nothing.
        stencil->visit();
        visitContent();
        return;
    }

    // The stencil is recorded first: the box of what it draws bounds its mask and, unless inverted, the
    // content's group, so a small stencil costs pixels of its own size rather than two whole pictures.
    cairo_surface_t* record = drawLibs().cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* recordContext = drawLibs().cairo_create(record);
    drawLibs().cairo_set_matrix(recordContext, &clipperMatrix);
    cairo_t* saved = m_pContext;
    const bool savedCoverage = m_bCoverageOnly;
    const bool coverage = alphaThreshold >= 1.0f;
    m_pContext = recordContext;
    m_bCoverageOnly = coverage;
    stencil->visit();
    m_bCoverageOnly = savedCoverage;
    m_pContext = saved;
    drawLibs().cairo_destroy(recordContext);
    const StencilBox box = stencilBox(record, m_nWidth, m_nHeight);
    if (box.empty()) {
        drawLibs().cairo_surface_destroy(record);
        if (inverted) visitContent();
        return;
    }

    cairo_surface_t* maskSurface = drawLibs().cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height);
    cairo_t* maskContext = drawLibs().cairo_create(maskSurface);
    drawLibs().cairo_set_source_surface(maskContext, record, -box.left, -box.top);
    drawLibs().cairo_paint(maskContext);
    drawLibs().cairo_destroy(maskContext);
    drawLibs().cairo_surface_destroy(record);
    thresholdMask(maskSurface, alphaThreshold, coverage, inverted);

    cairo_t* cr = m_pContext;
    drawLibs().cairo_save(cr);
    if (!inverted) clipToBox(cr, box, false);
    drawLibs().cairo_push_group(cr);
    visitContent();
    drawLibs().cairo_pop_group_to_source(cr);
    drawLibs().cairo_identity_matrix(cr);
    if (m_bCoverageOnly) {
        // A clipped stencil inside a stencil: the shown part counts as covered.
        drawLibs().cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    if (inverted) {
        // Outside the stencil's box the content shows whole; inside, through the mask.
        drawLibs().cairo_save(cr);
        clipToBox(cr, box, true);
        drawLibs().cairo_paint(cr);
        drawLibs().cairo_restore(cr);
    }
    drawLibs().cairo_mask_surface(cr, maskSurface, box.left, box.top);
    drawLibs().cairo_restore(cr);
    drawLibs().cairo_surface_destroy(maskSurface);
}

void CCOffscreenRenderer::visitClippedToBounds(CCNode* node, const CCSize& size,
                                               const std::function<void()>& visitContent)
{
    cairo_matrix_t nodeMatrix;
    if (m_nFlatDepth > 0 || !childMatrix(node, &nodeMatrix)) {
        visitContent();
        return;
    }
    if (m_bDigesting) {
        const unsigned char tag = kDigestClip;
        const double box[] = {nodeMatrix.xx, nodeMatrix.yx, nodeMatrix.xy, nodeMatrix.yy, nodeMatrix.x0,
                              nodeMatrix.y0, size.width, size.height};
        // The box belongs to every fill inside, not to the fill before.
        if (m_nGroupDepth == 0) closeFill();
        digest(&tag, 1);
        digest(box, sizeof(box));
        const std::uint64_t outer = m_uClipContext;
        digestBytes(box, sizeof(box), m_uClipContext, NULL);
        visitContent();
        if (m_nGroupDepth == 0) closeFill();
        m_uClipContext = outer;
        return;
    }
    cairo_t* cr = m_pContext;
    drawLibs().cairo_save(cr);
    cairo_matrix_t current;
    drawLibs().cairo_get_matrix(cr, &current);
    if (nodeMatrix.xy == 0 && nodeMatrix.yx == 0) {
        // An unturned box is cut on whole pixels: Cairo then clips without a mask per drawing inside.
        double x0 = 0, y0 = 0, x1 = size.width, y1 = size.height;
        drawLibs().cairo_matrix_transform_point(&nodeMatrix, &x0, &y0);
        drawLibs().cairo_matrix_transform_point(&nodeMatrix, &x1, &y1);
        const double left = std::floor(std::min(x0, x1) + 0.5);
        const double top = std::floor(std::min(y0, y1) + 0.5);
        drawLibs().cairo_identity_matrix(cr);
        drawLibs().cairo_rectangle(cr, left, top, std::floor(std::max(x0, x1) + 0.5) - left,
                                   std::floor(std::max(y0, y1) + 0.5) - top);
    } else {
        drawLibs().cairo_set_matrix(cr, &nodeMatrix);
        drawLibs().cairo_rectangle(cr, 0, 0, size.width, size.height);
    }
    drawLibs().cairo_set_matrix(cr, &current);
    drawLibs().cairo_clip(cr);
    visitContent();
    drawLibs().cairo_restore(cr);
}

void CCOffscreenRenderer::reportUndrawable(const char* className)
{
    if (CCRenderCaches::sharedRenderCaches()->markReported(std::string("class ") + className)) {
        CCLOG("cocos2d: CCOffscreenRenderer: cannot draw nodes of class %s; skipped", className);
    }
}

CCOffscreenRenderer::Blend CCOffscreenRenderer::blendFor(unsigned int src, unsigned int dst)
{
    return dst == GL_ONE && (src == GL_ONE || src == GL_SRC_ALPHA) ? kBlendAdditive : kBlendNormal;
}

NS_CC_END
