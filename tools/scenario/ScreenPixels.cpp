/*
 * Works out where nodes of the running scene lie on a rendered frame, and which node hides given
 * pixels. A box starts in pixelBoxOf, which carries two corners of a node into frame pixels;
 * shownBoxOf then cuts it by the clip of each ancestor. Walks up the parent chain tell what a node
 * belongs to, and describeNode puts the findings into words for messages. coveringNode joins these
 * with offscreen renders: it hides candidates one at a time and compares pixels, so the live scene
 * changes for a moment and is put back.
 */
#include "ScreenPixels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "CCOffscreenRenderer.h"
#include "CoreShared/Cocos2dEx/Nodes/CCScrollViewEx.h"
#include "CoreUI/UIBoard.h"
#include "GameUI/Figure/GameUnit.h"
#include "ScreenQuery.h"
#include "cocos-ext.h"
#include "cocos2d.h"

USING_NS_CC;

namespace scenario {

namespace {

// Pixels that differ by less than this in every channel are taken as unchanged.
const int kSamePixel = 6;

}  // namespace

PixelBox pixelBoxOf(CCNode* pNode, const CCSize& size, const CCRenderImage& image)
{
    // World y runs up and frame y runs down, so the node's lower corner has the larger pixel y.
    // Taking min and max below makes the box independent of that and of mirrored nodes.
    const CCPoint a = framePixelOf(pNode->convertToWorldSpace(CCPoint(0, 0)));
    const CCPoint b = framePixelOf(pNode->convertToWorldSpace(CCPoint(size.width, size.height)));
    PixelBox box;
    // Edges round outwards, so partly touched pixels belong to the box: x from 10.4 to 20.2 gives
    // left 10, right 21, width 11. A node off the image ends with right below left, which empty()
    // reports too.
    box.left = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x))));
    box.top = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y))));
    box.right = std::min(image.getWidth(), static_cast<int>(std::ceil(std::max(a.x, b.x))));
    box.bottom = std::min(image.getHeight(), static_cast<int>(std::ceil(std::max(a.y, b.y))));
    return box;
}

PixelBox pixelBoxOf(CCNode* pNode, const CCRenderImage& image)
{
    return pixelBoxOf(pNode, pNode->getContentSize(), image);
}

// (A scroll view's content size is its container's; it clips to its view size.)
bool clipBoxOf(CCNode* pNode, const CCRenderImage& image, PixelBox& clip)
{
    // A false result leaves clip as it was, so callers must test the result before reading it.
    ui::Layout* pLayout = dynamic_cast<ui::Layout*>(pNode);
    extension::CCScrollView* pView = dynamic_cast<extension::CCScrollView*>(pNode);
    CCScrollViewEx* pGameView = dynamic_cast<CCScrollViewEx*>(pNode);
    if (pLayout && pLayout->isClippingEnabled())
        clip = pixelBoxOf(pLayout, image);
    else if (pView && pView->isClippingToBounds())
        clip = pixelBoxOf(pView, pView->getViewSize(), image);
    else if (pGameView && pGameView->isClippingToBounds())
        clip = pixelBoxOf(pGameView, pGameView->getViewSize(), image);
    else
        return false;
    return true;
}

PixelBox shownBoxOf(CCNode* pNode, const CCRenderImage& image)
{
    PixelBox box = pixelBoxOf(pNode, image);
    // Starts at the parent, so a node's own clipping never cuts its own box. Clips intersect: a
    // row from 100 to 160 in a view that ends at 130 keeps 100 to 130. Without any overlap the box
    // turns inside out and counts as empty.
    for (CCNode* pAncestor = pNode->getParent(); pAncestor; pAncestor = pAncestor->getParent()) {
        PixelBox clip;
        if (!clipBoxOf(pAncestor, image, clip)) continue;
        box.left = std::max(box.left, clip.left);
        box.top = std::max(box.top, clip.top);
        box.right = std::min(box.right, clip.right);
        box.bottom = std::min(box.bottom, clip.bottom);
    }
    return box;
}

int colourStep(const ccColor4B& a, const ccColor4B& b)
{
    // Alpha plays no part. (10,20,30) against (12,50,25) gives steps 2, 30 and 5, so the result is
    // 30.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

bool isWithin(CCNode* pNode, CCNode* pAncestor)
{
    // The node counts as within itself, which lets coveringNode consider the board's own drawing.
    for (; pNode; pNode = pNode->getParent())
        if (pNode == pAncestor) return true;
    return false;
}

CCNode* barOf(CCNode* pNode)
{
    for (CCNode* pUp = pNode; pUp; pUp = pUp->getParent()) {
        // Tested before the widget check below, which would otherwise end the walk at a bar that
        // is a widget itself.
        if (dynamic_cast<ui::BarTrack*>(pUp)) return pUp;
        // A widget is a part of no bar but its own.
        if (dynamic_cast<ui::Widget*>(pUp)) return nullptr;
    }
    return nullptr;
}

bool isFigure(CCNode* pNode)
{
    for (; pNode; pNode = pNode->getParent())
        if (dynamic_cast<extension::CCArmature*>(pNode) || dynamic_cast<GameUnit*>(pNode)) return true;
    return false;
}

std::string pictureOf(CCNode* pNode)
{
    std::string strName;
    CCSprite* pSprite = dynamic_cast<CCSprite*>(pNode);
    if (ui::ImageView* pImage = dynamic_cast<ui::ImageView*>(pNode))
        strName = pImage->getTextureName();
    else if (ui::Button* pButton = dynamic_cast<ui::Button*>(pNode))
        strName = pButton->getCurrentTextureName();
    else if (pSprite)
        strName = pSprite->getFrameName().empty() ? pSprite->getTextureFilePath() : pSprite->getFrameName();
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name stays.
    // "icons/gold.png" becomes "gold.png".
    return strName.substr(strName.find_last_of('/') + 1);
}

std::string describeNode(CCNode* pNode, const CCRenderImage& frame)
{
    std::string strPicture = pictureOf(pNode);
    std::string strWidget;
    // Climbs to the first widget with a name. Nameless widgets on the way may still lend their
    // picture when the node draws none.
    for (CCNode* pUp = pNode; pUp && strWidget.empty(); pUp = pUp->getParent()) {
        if (ui::Widget* pWidget = dynamic_cast<ui::Widget*>(pUp)) {
            strWidget = pWidget->getName();
            if (strPicture.empty()) strPicture = pictureOf(pWidget);
        }
    }
    std::string strText = nodeClassName(pNode);
    if (!strPicture.empty()) strText += " \"" + strPicture + "\"";
    if (!strWidget.empty()) strText += " of " + strWidget;
    const PixelBox box = pixelBoxOf(pNode, frame);
    // The longest text is 17 fixed characters plus four numbers of up to 11 each, 61 in all, so it
    // fits with its end mark.
    char where[64];
    std::snprintf(where, sizeof where, " at pixels %d,%d to %d,%d", box.left, box.top, box.right, box.bottom);
    return strText + where;
}

CCNode* boardOf(CCNode* pNode)
{
    CCNode* pUp = pNode;
    // Stops at the node whose parent is the root, which is the fallback when no board was met. The
    // node must not be null.
    for (; pUp->getParent() && pUp->getParent()->getParent(); pUp = pUp->getParent())
        if (dynamic_cast<UIBoard*>(pUp)) return pUp;
    return pUp;
}

CCNode* coveringNode(CCNode* pBoard, const std::vector<std::pair<int, int>>& covered, const CCRenderImage& frame,
                     const std::function<bool(CCNode*)>& mayCover)
{
    // Starts inside out so that the first pixel sets all four edges. With no pixels it stays that
    // way and the size check below returns null.
    PixelBox area{frame.getWidth(), frame.getHeight(), 0, 0};
    for (const auto& pixel : covered) {
        area.left = std::min(area.left, pixel.first);
        area.top = std::min(area.top, pixel.second);
        // Right and bottom are exclusive: a single pixel at 5 gives an area from 5 to 6, width 1.
        area.right = std::max(area.right, pixel.first + 1);
        area.bottom = std::max(area.bottom, pixel.second + 1);
    }
    if (area.width() <= 0 || area.height() <= 0) return nullptr;
    std::vector<CCNode*> candidates;
    // Gathers the candidates before any is hidden, since a hidden node would drop out of the walk
    // along with its children.
    forEachShownNode([&](CCNode* pNode) {
        if (!isWithin(pNode, pBoard) || !mayCover(pNode)) return;
        const PixelBox box = pixelBoxOf(pNode, frame);
        if (!box.empty() && box.left < area.right && area.left < box.right && box.top < area.bottom &&
            area.top < box.bottom)
            candidates.push_back(pNode);
    });
    const CCRenderImage before =
        CCOffscreenRenderer::renderNodeInBox(pBoard, area.left, area.top, area.width(), area.height());
    CCNode* pBest = nullptr;
    int nBestShown = 0;
    double dBestArea = 0;
    for (CCNode* pNode : candidates) {
        pNode->setVisible(false);
        const CCRenderImage without =
            CCOffscreenRenderer::renderNodeInBox(pBoard, area.left, area.top, area.width(), area.height());
        // Every candidate came from the walk over shown nodes, so it was visible before and true
        // restores its state.
        pNode->setVisible(true);
        int nShown = 0;
        for (const auto& pixel : covered) {
            const int x = pixel.first - area.left;
            const int y = pixel.second - area.top;
            // Both renders cover only the area, hence the shifted coordinates. A step of 6 still
            // counts as unchanged, 7 as uncovered.
            if (colourStep(before.pixelAtTopLeft(x, y), without.pixelAtTopLeft(x, y)) > kSamePixel) ++nShown;
        }
        const PixelBox box = pixelBoxOf(pNode, frame);
        const double dArea = static_cast<double>(box.width()) * box.height();
        // More uncovered pixels win; on a tie the smaller box does. If a panel and the picture in
        // it both uncover 40 pixels, the picture's 900 beats the panel's 6000. With equal areas
        // the one drawn later wins, and a node that uncovers nothing is never chosen.
        if (nShown > nBestShown || (nShown > 0 && nShown == nBestShown && dArea <= dBestArea)) {
            pBest = pNode;
            nBestShown = nShown;
            dBestArea = dArea;
        }
    }
    return pBest;
}

}  // namespace scenario
