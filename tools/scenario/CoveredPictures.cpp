#include "CoveredPictures.h"

#include <set>
#include <utility>
#include <vector>

#include "CCOffscreenRenderer.h"
#include "ScreenPixels.h"
#include "ScreenQuery.h"
#include "cocos-ext.h"
#include "cocos2d.h"

USING_NS_CC;

namespace scenario {

namespace {

// A picture's own pixel from this opacity, telling where it differs from what lies under it by more than
// the second step in some channel; the screen kept what lies under it within the third.
const int kOwnAlpha = 160;
const int kTellingStep = 16;
const int kKeptStep = 6;
// Pictures smaller than this on a side (a dot, a line) and with fewer telling pixels are not judged.
const int kSmallestSide = 8;
const int kFewestTelling = 24;
// Hidden: this share of its telling pixels kept what lies under it.
const double kHiddenShare = 0.97;
// A cover this wide or high, as a share of the screen's, lies over the board's pictures by design.
const double kOverlayShare = 0.25;

struct Picture
{
    // The node that draws the picture, and the widget or sprite it belongs to (whose children stand on it).
    CCNode* pDrawn;
    CCNode* pOwner;
};

bool isTextNode(CCNode* pNode)
{
    return dynamic_cast<CCLabelTTF*>(pNode) || dynamic_cast<CCLabelAtlas*>(pNode) || dynamic_cast<ui::Label*>(pNode) ||
           dynamic_cast<ui::LabelAtlas*>(pNode);
}

// The pictures of images and the sprites the code places; no bone of a figure, no text, no bar, no ground.
std::vector<Picture> shownPictures()
{
    std::vector<Picture> pictures;
    std::set<CCNode*> seen;
    forEachShownNode([&](CCNode* pNode) {
        if (isFigure(pNode) || isTextNode(pNode)) return;
        // Buttons stack where a folded bar keeps them; a ground is there to be stood on.
        CCNode* pDrawn = nullptr;
        if (dynamic_cast<ui::ImageView*>(pNode))
            pDrawn = static_cast<ui::Widget*>(pNode)->getVirtualRenderer();
        else if (dynamic_cast<CCSprite*>(pNode))
            pDrawn = pNode;
        if (pDrawn && pictureOf(pNode).find("bg") != std::string::npos) pDrawn = nullptr;
        if (pDrawn && pDrawn->isVisible() && seen.insert(pDrawn).second) pictures.push_back({pDrawn, pNode});
    });
    return pictures;
}

// The pixels of the middle half of the image that are the picture's own (opaque enough): a pixel tells
// the picture from what lies under it only among these, so with too few of them the board is not drawn.
int countOpaque(const CCRenderImage& alone)
{
    const int w = alone.getWidth();
    const int h = alone.getHeight();
    int nOpaque = 0;
    for (int y = h / 4; y < h - h / 4; ++y)
        for (int x = w / 4; x < w - w / 4; ++x)
            if (alone.pixelAtTopLeft(x, y).a >= kOwnAlpha) ++nOpaque;
    return nOpaque;
}

// The pixels of the middle of the picture's box that tell it from what lies under it, and those of them
// where the shown board kept what lies under it; from the top left of the frame.
void judgePixels(const Picture& picture, CCNode* pBoard, const PixelBox& box, int& nTelling,
                 std::vector<std::pair<int, int>>& kept)
{
    const int w = box.width();
    const int h = box.height();
    // The image or sprite with what stands on it: a widget draws its renderer only as part of itself.
    const CCRenderImage alone = CCOffscreenRenderer::renderNodeInBox(picture.pOwner, box.left, box.top, w, h);
    if (alone.isEmpty() || countOpaque(alone) < kFewestTelling) return;
    picture.pOwner->setVisible(false);
    const CCRenderImage without = CCOffscreenRenderer::renderNodeInBox(pBoard, box.left, box.top, w, h);
    picture.pOwner->setVisible(true);
    if (alone.isEmpty() || without.isEmpty()) return;
    // Its middle half: a frame drawn over its edge leaves that in sight.
    std::vector<std::pair<int, int>> telling;
    for (int y = h / 4; y < h - h / 4; ++y) {
        for (int x = w / 4; x < w - w / 4; ++x) {
            const ccColor4B own = alone.pixelAtTopLeft(x, y);
            if (own.a >= kOwnAlpha && colourStep(own, without.pixelAtTopLeft(x, y)) > kTellingStep)
                telling.emplace_back(x, y);
        }
    }
    // Too few to judge: the shown board is not needed.
    if (telling.size() < static_cast<size_t>(kFewestTelling)) return;
    const CCRenderImage shown = CCOffscreenRenderer::renderNodeInBox(pBoard, box.left, box.top, w, h);
    if (shown.isEmpty()) return;
    nTelling = static_cast<int>(telling.size());
    for (const auto& pixel : telling) {
        const int x = pixel.first;
        const int y = pixel.second;
        if (colourStep(shown.pixelAtTopLeft(x, y), without.pixelAtTopLeft(x, y)) <= kKeptStep)
            kept.emplace_back(box.left + x, box.top + y);
    }
}

}  // namespace

std::vector<std::string> coveredPictures(const CCRenderImage& frame)
{
    std::vector<std::string> faults;
    const std::vector<Picture> pictures = shownPictures();
    if (pictures.empty()) return faults;
    for (const Picture& picture : pictures) {
        const PixelBox box = shownBoxOf(picture.pDrawn, frame);
        if (box.width() < kSmallestSide || box.height() < kSmallestSide) continue;
        CCNode* pBoard = boardOf(picture.pOwner);
        int nTelling = 0;
        std::vector<std::pair<int, int>> kept;
        judgePixels(picture, pBoard, box, nTelling, kept);
        if (nTelling < kFewestTelling || kept.size() < kHiddenShare * nTelling) continue;
        // Not its own children (a button's icon), nor what holds it, nor a text, nor the fill of the bar whose
        // track it is.
        CCNode* pOwner = picture.pOwner;
        CCNode* pBar = barOf(pOwner);
        CCNode* pCover = coveringNode(pBoard, kept, frame, [pOwner, pBar](CCNode* pNode) {
            return !isWithin(pNode, pOwner) && !isWithin(pOwner, pNode) && !isTextNode(pNode) &&
                   !(pBar && isWithin(pNode, pBar));
        });
        // A figure stands on what it stands on; a button of a folded bar over another's mark is its stack.
        if (!pCover || isFigure(pCover) || dynamic_cast<ui::Button*>(pCover)) continue;
        const PixelBox cover = pixelBoxOf(pCover, frame);
        if (cover.width() >= kOverlayShare * frame.getWidth() || cover.height() >= kOverlayShare * frame.getHeight())
            continue;
        // What stands on a ground inside its edge (goods in their slot) is what the ground is for.
        const PixelBox own = pixelBoxOf(picture.pDrawn, frame);
        const bool bInside = cover.left >= own.left && cover.right <= own.right && cover.top >= own.top &&
                             cover.bottom <= own.bottom;
        if (bInside && (cover.width() < own.width() || cover.height() < own.height())) continue;
        faults.push_back("picture " + describeNode(picture.pOwner, frame) + " lies wholly under " +
                         describeNode(pCover, frame));
    }
    return faults;
}

}  // namespace scenario
