#ifndef ENGINE_RENDER_CCOFFSCREENRENDERER_H
#define ENGINE_RENDER_CCOFFSCREENRENDERER_H

// Draws the scene graph off screen with Cairo. A render walks the tree through the nodes' own visit():
// while it runs, each visit applies the node's transform and each draw() paints the node by its class,
// so overrides of visit and sortAllChildren decide the order as they do every frame. Outside a render
// those hooks cost one pointer test.

#include "CCChangedArea.h"
#include "CCGeometry.h"
#include "CCRenderImage.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_pattern cairo_pattern_t;
typedef struct _cairo_surface cairo_surface_t;

NS_CC_BEGIN

class CCNode;
class CCTexture2D;

class CCOffscreenRenderer
{
public:
    // [H] The running scene as the view shows it: frame-sized, the design area placed by the resolution
    // policy, black where nothing is drawn. Empty (0 x 0) when called from inside another render.
    static CCRenderImage renderScene();
    // [H] One node and its subtree at its place in the world, on a transparent frame-sized image.
    static CCRenderImage renderNode(CCNode* node);
    // [H] The box of renderNode's image at (left, top) of the frame (rows counted from the top), as an
    // image of the box's size: pixel (x, y) of the frame is (x - left, y - top) of it, the same but for the
    // rounding of a scaled picture's sampling (a pixel's edge coverage may differ by a step). Only the box
    // is cleared and painted, so judging a few pixels of many nodes costs each its own size, not the frame's.
    // A box reaching past the frame is cut to it (its corner then moves); empty when nothing is left.
    static CCRenderImage renderNodeInBox(CCNode* node, int left, int top, int width, int height);
    // [H] renderScene() written to a PNG file; false (and a log line) when it cannot be written.
    static bool saveScreenshot(const std::string& path);
    // [H] A digest of what renderScene() would paint, got by visiting the running scene without painting:
    // each fill's place, shape, picture (texture and area, text, colour or gradient), opacity and blending,
    // and the clips around it. Two equal digests show the same picture, at a small part of a render's cost;
    // only pixels changed inside a texture that stays the same one go unseen. 0 when nothing can be visited.
    static std::uint64_t sceneDigest();
    // [H] The same, with each fill it would paint listed in fills (emptied first) in draw order. What a
    // clip or stencil shows of its content counts as one fill. With reach, each node visited is listed
    // there too (emptied first), for renderSceneInBoxes of the same scene.
    // With undecoded, the textures it would paint whose pixels are not decoded yet are listed there
    // (emptied first), once each: a caller can decode them before the frame that paints them.
    // With reach, what the digest finds of each subtree is kept by its node, and a subtree in which nothing
    // changed since (no node of it marked a drawn change), at the same place under the same clips, is
    // taken from there without entering it.
    static std::uint64_t sceneDigest(std::vector<CCDrawnFill>* fills, std::vector<CCNodeReach>* reach = NULL,
                                     std::vector<CCTexture2D*>* undecoded = NULL);
    // [H] How many nodes the last digest entered, leaving out those whose subtree it took as recorded.
    static std::size_t nodesEnteredByLastDigest() { return s_nLastDigestEntered; }
    // [H] Paints the running scene over a frame-sized image inside the boxes only (frame pixels, rows
    // from the top), leaving its other pixels as they were: with the boxes changedBoxes gives between the
    // image's picture and the scene's, the image then equals renderScene(). False, with nothing painted,
    // for an image of another size or inside another render. With the reach of a digest of the scene as it
    // stands, the subtrees that paint nothing inside the boxes are not visited; a scene visited otherwise
    // than that digest listed is drawn whole from where it parts.
    static bool renderSceneInBoxes(CCRenderImage& image, const std::vector<CCPixelBox>& boxes,
                                   const std::vector<CCNodeReach>* reach = NULL);
    // [H] One part of renderSceneInBoxes inside one box, split where the node listed at `split` in the reach
    // is entered: with before, the black ground and what is painted until then; otherwise what is painted
    // from then on, over the box's pixels as they are. Laid over the first part, the second gives the
    // box's pixels of a whole render. False when the visit never comes to that node (the box is then
    // unfinished) or for what renderSceneInBoxes refuses.
    static bool renderSceneSplit(CCRenderImage& image, const CCPixelBox& box, const std::vector<CCNodeReach>& reach,
                                 std::size_t split, bool before);

    // While a digest is taken painters feed it what they would paint instead of painting it.
    bool isDigesting() const { return m_bDigesting; }
    void digest(const void* bytes, std::size_t count);
    // A texture painted with its pixels not decoded yet, noted while a digest lists them.
    void noteUndecoded(CCTexture2D* texture);
    // A node painted inside the node entered that is none of its children (a stencil, a progress bar's
    // picture): what a digest recorded for the subtree holds only while that node is unchanged too.
    void watch(CCNode* node);
    // The place, the clip and the shape (in the current node space) of a fill, which starts the fill's own
    // digest; a line of the given width along the path when above 0.
    void digestFill(const std::function<void(cairo_t*)>& path, double strokeWidth = 0);
    // The same for a rectangle, the shape of most fills, without building a path for it.
    void digestRectFill(const CCRect& rect);

    // The render in progress, NULL outside one.
    static CCOffscreenRenderer* current() { return s_pCurrent; }

    // Called by CCNode::visit around a node, and by CCNode::draw to paint it.
    void enterNode(CCNode* node);
    void leaveNode();
    // Nothing of the node entered last is painted (it is flattened to nothing, inside such a node, or
    // outside the boxes being drawn): its children need no visit.
    bool paintsNothing() const { return m_nFlatDepth > 0; }
    void drawNode(CCNode* node);

    // Clipping hooks. The content callback visits the node the usual way (its transform included).
    // Stencil: only where the stencil's drawn alpha exceeds the threshold (every pixel its shapes cover
    // when the threshold is 1 or more), or only outside that when inverted.
    void visitWithStencil(CCNode* clipper, CCNode* stencil, float alphaThreshold, bool inverted,
                          const std::function<void()>& visitContent);
    // Only inside (0, 0, size) of the node.
    void visitClippedToBounds(CCNode* node, const CCSize& size, const std::function<void()>& visitContent);

    // For painters. The current path space is the painted node's space (points, y up).
    enum Blend
    {
        kBlendNormal,
        kBlendAdditive,
    };
    // Fills the area the path callback describes with the pattern at the given opacity (0-1). Applies the
    // GL scissor box when the scissor test is on; while a stencil is drawn at threshold 1 the area is
    // filled opaque instead, since every covered pixel counts.
    void fill(const std::function<void(cairo_t*)>& path, cairo_pattern_t* pattern, double alpha, Blend blend);
    // A solid colour (straight channels, 0-1) over the path's area, or along it as a line of the given
    // width with round ends when the width is above 0.
    void fillSolid(const std::function<void(cairo_t*)>& path, const ccColor4F& color, double lineWidth = 0);
    // The same with a colour source masked by an alpha pattern (text).
    void fillMasked(const std::function<void(cairo_t*)>& path, const ccColor4F& color,
                    cairo_pattern_t* mask, Blend blend);
    cairo_t* context() { return m_pContext; }
    // Edges of fills land on whole pixels while set: pieces laid edge to edge (scale-9 parts) then leave
    // no seam between them.
    void setCrispEdges(bool crisp) { m_bCrispEdges = crisp; }
    // Logs once per class (per engine reset) that a node of it cannot be drawn.
    void reportUndrawable(const char* className);

    static Blend blendFor(unsigned int src, unsigned int dst);

private:
    // Draws straight into the image's pixels; or, digesting, paints nothing on a context kept for digests.
    CCOffscreenRenderer(CCRenderImage& image, bool digesting);
    ~CCOffscreenRenderer();
    CCOffscreenRenderer(const CCOffscreenRenderer&) = delete;
    CCOffscreenRenderer& operator=(const CCOffscreenRenderer&) = delete;

    // Frame pixels (rows from the top) that a render paints; the whole frame unless a box was asked for.
    struct PixelArea
    {
        int left, top, width, height;
    };
    // Renders the node with the world-to-frame matrix, then under its parent's world transform, into the
    // area's pixels (the whole frame when none is given).
    // With digestOut the render paints nothing and gives the digest of what it would paint there.
    static CCRenderImage render(CCNode* node, bool opaqueBlack, const PixelArea* area = NULL,
                                std::uint64_t* digestOut = NULL, std::vector<CCDrawnFill>* fills = NULL,
                                std::vector<CCNodeReach>* reach = NULL);
    // Visits the node into the image, which stands at (left, top) of a frame of that height; only inside
    // the boxes when given. False when the node cannot be placed.
    // The reach is listed while digesting with fills, and read while painting in boxes.
    // With a split, only the part on its side is painted, and the render fails unless the node is met.
    enum SplitPart
    {
        kWholeVisit,
        kBeforeSplit,
        kFromSplit,
    };
    struct Split
    {
        SplitPart part;
        const void* node;
        std::size_t index;
    };
    static bool paintInto(CCNode* node, CCRenderImage& image, const PixelArea& painted, int frameHeight,
                          bool opaqueBlack, const std::vector<CCPixelBox>* boxes, std::uint64_t* digestOut,
                          std::vector<CCDrawnFill>* fills, std::vector<CCNodeReach>* reachOut,
                          const std::vector<CCNodeReach>* reachIn, const Split* split = NULL);
    // Nothing is painted on this side of the split.
    bool splitHidesPainting() const
    {
        return m_split.part == kBeforeSplit ? m_bSplitMet : m_split.part == kFromSplit && !m_bSplitMet;
    }
    // The listed fill being digested ends (when one is open) and another begins; within a group the
    // group's one fill goes on instead.
    void closeFill();
    void openFill();
    void beginGroup();
    void endGroup();
    // The fill's place: the matrix and the scissor box. The matrix is given back.
    void digestPlace(void* matrix);
    // Widens the open fill's box by the pixels of a box in the current node space.
    void addFillBox(const void* matrix, double x0, double y0, double x1, double y1);
    // The image pixels a box in a space of that matrix may touch; false when it lies far outside any frame.
    static bool pixelBoxOf(const void* matrix, double x0, double y0, double x1, double y1, CCPixelBox& box);
    // Whether the path just built (a line of that width along it when above 0) touches none of the boxes
    // being drawn, so that its fill can be left out; false when drawing whole.
    bool missesBoxes(double strokeWidth);
    // Whether a box of the image's pixels touches none of the boxes being drawn.
    bool missesBoxes(const CCPixelBox& box) const;
    void digestPattern(cairo_pattern_t* pattern);
    void applyScissor();
    // The matrix of the node's space under the current one; false when it flattens the node to nothing.
    bool childMatrix(CCNode* node, void* matrix);

    static CCOffscreenRenderer* s_pCurrent;
    static std::size_t s_nLastDigestEntered;
    // Where the digest taken now lists undecoded textures; NULL when not asked for.
    static std::vector<CCTexture2D*>* s_pUndecoded;

    int m_nWidth;
    int m_nHeight;
    // Where the image stands in the frame: the scissor box is given in frame pixels.
    int m_nLeft;
    int m_nTop;
    int m_nFrameHeight;
    cairo_surface_t* m_pSurface;
    cairo_t* m_pContext;
    // The image's own context, which m_pContext is but while a stencil is recorded.
    cairo_t* m_pImageContext;
    // Per entered node: whether it paints nothing (flattened, inside such a node or outside the boxes) and
    // so saved no state, the index of its reach listed, and past a subtree left out the reach read next.
    // While digesting only the matrix changes inside a node, so it is kept here (xx, yx, xy, yy, x0, y0)
    // rather than in a saved Cairo state, which a digest had paid an allocation for at every node.
    // A digest also keeps the digest of what came before the node (each subtree is digested on its own
    // and then taken into its parent's), and, while recording, where the subtree's fills, watched nodes
    // and undecoded pictures begin and the scissor and clips it was entered under.
    struct Entered
    {
        bool flat = false;
        std::size_t reach = 0;
        std::size_t skipTo = 0;
        double parentMatrix[6] = {1, 0, 0, 1, 0, 0};
        std::uint64_t outerDigest = 0;
        bool recording = false;
        // Its record was busy (see keepRecord) and nothing in it changed since: kept whole this time.
        bool stillSinceBusy = false;
        std::size_t fillsFrom = 0;
        std::size_t watchedFrom = 0;
        unsigned long undecodedFrom = 0;
        double matrix[6] = {1, 0, 0, 1, 0, 0};
        int scissor[5] = {0, 0, 0, 0, 0};
        std::uint64_t clipContext = 0;
    };
    // What the digest recorded of a still subtree is taken instead of entering it; false when there is
    // none that holds (changed since, or entered at another place or under another scissor or clip).
    bool reuseRecord(CCNode* node, Entered& entered, const void* matrix);
    // The scene's digest, fills and reach as its own record holds them, when nothing in it changed since
    // and the view places it as then; false otherwise, for a digest entering it.
    static bool takeStillScene(std::vector<CCDrawnFill>& fills, std::vector<CCNodeReach>& reach,
                               std::uint64_t& digest);
    // Keeps what the digest of the subtree just left gave, for the next digest.
    void keepRecord(CCNode* node, const Entered& entered);
    // Whether what a digest records is kept and taken again; the change round it is taken in.
    bool m_bRecords = false;
    unsigned int m_uRound = 0;
    std::vector<CCNode*> m_watched;
    unsigned long m_nUndecodedNoted = 0;
    std::vector<Entered> m_entered;
    int m_nFlatDepth;
    std::vector<CCNodeReach>* m_pReachOut;
    const std::vector<CCNodeReach>* m_pReachIn;
    std::size_t m_nReachNext;
    bool m_bCoverageOnly;
    bool m_bCrispEdges;
    bool m_bDigesting;
    std::uint64_t m_uDigest;
    // The fills listed while digesting (none when not asked for), the open one's digest and box, the
    // depth of nested groups, and the digest of the clips around what is digested now.
    std::vector<CCDrawnFill>* m_pFills;
    bool m_bFillOpen;
    CCDrawnFill m_fill;
    int m_nGroupDepth;
    std::uint64_t m_uClipContext;
    // The only boxes painted (frame pixels), when not the whole image.
    const std::vector<CCPixelBox>* m_pBoxes;
    Split m_split = {kWholeVisit, NULL, 0};
    bool m_bSplitMet = false;
};

// Applies a node's transform for the length of its visit while a render runs.
class CCRenderNodeScope
{
public:
    explicit CCRenderNodeScope(CCNode* node) : m_pRenderer(CCOffscreenRenderer::current())
    {
        if (m_pRenderer) m_pRenderer->enterNode(node);
    }
    ~CCRenderNodeScope()
    {
        if (m_pRenderer) m_pRenderer->leaveNode();
    }
    // A render runs and nothing of the node's subtree is painted in it.
    bool paintsNothing() const { return m_pRenderer && m_pRenderer->paintsNothing(); }
    CCRenderNodeScope(const CCRenderNodeScope&) = delete;
    CCRenderNodeScope& operator=(const CCRenderNodeScope&) = delete;

private:
    CCOffscreenRenderer* m_pRenderer;
};

NS_CC_END

#endif
