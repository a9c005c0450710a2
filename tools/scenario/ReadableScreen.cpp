#include "ReadableScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CCOffscreenRenderer.h"
#include "CoreShared/Cocos2dEx/Nodes/CCScrollViewEx.h"
#include "CoreUI/UIBoard.h"
#include "ScreenQuery.h"
#include "cocos-ext.h"
#include "cocos2d.h"

USING_NS_CC;

namespace scenario {
namespace {

// Text reads where it stands apart from its ground by this luminance ratio (the usual floor for large
// text); most of its pixels must.
const double kMinContrast = 3.0;
const double kMinContrastShare = 0.9;
// Lettering under a text: ground pixels this far in luminance from the ground's median, over this share
// of the text's box.
const double kClutterStep = 0.2;
const double kMaxClutterShare = 0.06;
// A label pixel counts as its glyph from this opacity.
const int kGlyphAlpha = 160;
// Pixels that differ by less than this are taken as unchanged.
const double kUnchanged = 0.02;
// A glyph pixel's colour stands apart from the ground's by more than this in some channel; the shown
// screen keeps the ground's colour within the second step.
const int kDistinctColour = 40;
const int kSameColour = 6;

double channel(GLubyte value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const ccColor4B& colour)
{
    return 0.2126 * channel(colour.r) + 0.7152 * channel(colour.g) + 0.0722 * channel(colour.b);
}

double contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

int colourStep(const ccColor4B& a, const ccColor4B& b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The node's content box in frame pixels from the top left, clipped to the image; empty when off it.
struct PixelBox
{
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right - left < 2 || bottom - top < 2; }
};

PixelBox pixelBoxOf(CCNode* pNode, const CCSize& size, const CCRenderImage& image)
{
    const CCPoint a = framePixelOf(pNode->convertToWorldSpace(CCPoint(0, 0)));
    const CCPoint b = framePixelOf(pNode->convertToWorldSpace(CCPoint(size.width, size.height)));
    PixelBox box;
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

// The part of the text's box that its clipping ancestors (a scroll view, a clipping panel) let show: a
// row scrolled half out of its list is judged on the half that is drawn.
// (A scroll view's content size is its container's; it clips to its view size.)
PixelBox shownBoxOf(CCNode* pNode, const CCRenderImage& image)
{
    PixelBox box = pixelBoxOf(pNode, image);
    for (CCNode* pAncestor = pNode->getParent(); pAncestor; pAncestor = pAncestor->getParent()) {
        ui::Layout* pLayout = dynamic_cast<ui::Layout*>(pAncestor);
        extension::CCScrollView* pView = dynamic_cast<extension::CCScrollView*>(pAncestor);
        CCScrollViewEx* pGameView = dynamic_cast<CCScrollViewEx*>(pAncestor);
        PixelBox clip;
        if (pLayout && pLayout->isClippingEnabled())
            clip = pixelBoxOf(pLayout, image);
        else if (pView && pView->isClippingToBounds())
            clip = pixelBoxOf(pView, pView->getViewSize(), image);
        else if (pGameView && pGameView->isClippingToBounds())
            clip = pixelBoxOf(pGameView, pGameView->getViewSize(), image);
        else
            continue;
        box.left = std::max(box.left, clip.left);
        box.top = std::max(box.top, clip.top);
        box.right = std::min(box.right, clip.right);
        box.bottom = std::min(box.bottom, clip.bottom);
    }
    return box;
}

bool hasText(CCLabelTTF* pLabel)
{
    const char* pszText = pLabel->getString();
    return pszText && std::string(pszText).find_first_not_of(" \t\n") != std::string::npos &&
           pLabel->getDisplayedOpacity() > 0;
}

std::string describe(CCLabelTTF* pLabel)
{
    std::string strName;
    for (CCNode* pNode = pLabel->getParent(); pNode && strName.empty(); pNode = pNode->getParent())
        if (ui::Widget* pWidget = dynamic_cast<ui::Widget*>(pNode)) strName = pWidget->getName();
    return "text \"" + std::string(pLabel->getString()) + "\"" + (strName.empty() ? "" : " of " + strName);
}

std::string percent(double share)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.0f%%", share * 100);
    return text;
}

// Judges one label against the screen drawn without any text (ground), with all of it (shown) and with
// its own board on top (own: the boards opened after it left out).
std::string judgeText(CCLabelTTF* pLabel, const CCRenderImage& ground, const CCRenderImage& shown,
                      const CCRenderImage& own)
{
    const PixelBox box = shownBoxOf(pLabel, ground);
    if (box.empty()) return "";
    // Only the label's box is read: the label drawn alone into an image of the box's size.
    const CCRenderImage alone =
        CCOffscreenRenderer::renderNodeInBox(pLabel, box.left, box.top, box.right - box.left, box.bottom - box.top);
    if (alone.isEmpty()) return "";
    // Glyph pixels that can tell whether the text shows (it reads there, or its colour differs from the
    // ground's), and those of them where the shown screen kept the ground: something is drawn over them.
    int nGlyph = 0, nReads = 0, nTelling = 0, nCovered = 0, nOvercast = 0;
    std::vector<double> groundLevels;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            const ccColor4B groundColour = ground.pixelAtTopLeft(x, y);
            const double dGround = luminance(groundColour);
            groundLevels.push_back(dGround);
            // Where a later board or its dimmer lies over the text's box.
            if (std::fabs(luminance(shown.pixelAtTopLeft(x, y)) - luminance(own.pixelAtTopLeft(x, y))) >= kUnchanged)
                ++nOvercast;
            const ccColor4B text = alone.pixelAtTopLeft(x - box.left, y - box.top);
            if (text.a < kGlyphAlpha) continue;
            ++nGlyph;
            const ccColor4B shownColour = shown.pixelAtTopLeft(x, y);
            const bool bReads = contrast(luminance(text), dGround) >= kMinContrast;
            const bool bDistinct = colourStep(text, groundColour) > kDistinctColour;
            nReads += bReads ? 1 : 0;
            if (!bReads && !bDistinct) continue;
            ++nTelling;
            if ((bReads && std::fabs(luminance(shownColour) - dGround) < kUnchanged) ||
                (bDistinct && colourStep(shownColour, groundColour) <= kSameColour))
                ++nCovered;
        }
    }
    // Text under a later board or its dimmer is not for reading now; that board's texts are judged instead.
    if (nGlyph == 0 || (nTelling > 0 && nCovered * 2 >= nTelling) ||
        nOvercast * 2 >= static_cast<int>(groundLevels.size()))
        return "";
    const double dReads = static_cast<double>(nReads) / nGlyph;
    if (dReads < kMinContrastShare)
        return describe(pLabel) + ": only " + percent(dReads) + " of its pixels stand out from the ground";
    std::nth_element(groundLevels.begin(), groundLevels.begin() + groundLevels.size() / 2, groundLevels.end());
    const double dMedian = groundLevels[groundLevels.size() / 2];
    const double dCluttered = static_cast<double>(std::count_if(groundLevels.begin(), groundLevels.end(), [dMedian](double d) {
                                  return std::fabs(d - dMedian) > kClutterStep;
                              })) /
                              groundLevels.size();
    if (dCluttered > kMaxClutterShare)
        return describe(pLabel) + ": " + percent(dCluttered) + " of the ground under it is other drawing";
    return "";
}

// Two sprites, the second drawn after the first among the same children, about the same size and over
// its middle: a frame and what it frames.
bool framesOver(CCSprite* pFrame, CCSprite* pPicture)
{
    const CCSize& frame = pFrame->getContentSize();
    const CCSize& picture = pPicture->getContentSize();
    if (picture.width < 8 || picture.height < 8) return false;
    const double dRatio = std::max(frame.width / picture.width, frame.height / picture.height);
    if (dRatio < 0.8 || dRatio > 1.6) return false;
    const CCPoint middle = pPicture->convertToWorldSpace(CCPoint(picture.width / 2, picture.height / 2));
    const CCPoint inFrame = pFrame->convertToNodeSpace(middle);
    return inFrame.x > 0 && inFrame.y > 0 && inFrame.x < frame.width && inFrame.y < frame.height;
}

}  // namespace

// The board the node stands in (the nearest), or the node under the scene.
CCNode* boardOf(CCNode* pNode)
{
    CCNode* pUp = pNode;
    for (; pUp->getParent() && pUp->getParent()->getParent(); pUp = pUp->getParent())
        if (dynamic_cast<UIBoard*>(pUp)) return pUp;
    return pUp;
}

// The screen with what is drawn after the board, outside it, left out: the board as it shows when on top.
CCRenderImage renderWithBoardOnTop(CCNode* pBoard)
{
    std::vector<CCNode*> hidden;
    for (CCNode* pNode = pBoard; pNode->getParent(); pNode = pNode->getParent()) {
        CCArray* pSiblings = pNode->getParent()->CCNode::getChildren();
        bool bAfter = false;
        CCObject* pObject = nullptr;
        CCARRAY_FOREACH(pSiblings, pObject)
        {
            CCNode* pSibling = dynamic_cast<CCNode*>(pObject);
            if (pSibling == pNode) {
                bAfter = true;
            } else if (pSibling && bAfter && pSibling->isVisible()) {
                pSibling->setVisible(false);
                hidden.push_back(pSibling);
            }
        }
    }
    const CCRenderImage image = CCOffscreenRenderer::renderScene();
    for (CCNode* pNode : hidden) pNode->setVisible(true);
    return image;
}

std::vector<std::string> unreadableTexts()
{
    // A label widget's or a button's text is a renderer node, a child the widget's own child list leaves out.
    std::set<CCLabelTTF*> seen;
    std::vector<CCLabelTTF*> labels;
    const auto take = [&seen, &labels](CCObject* pObject) {
        CCLabelTTF* pLabel = dynamic_cast<CCLabelTTF*>(pObject);
        if (pLabel && pLabel->isVisible() && hasText(pLabel) && seen.insert(pLabel).second) labels.push_back(pLabel);
    };
    forEachShownNode([&take](CCNode* pNode) {
        take(pNode);
        CCObject* pChild = nullptr;
        CCARRAY_FOREACH(pNode->CCNode::getChildren(), pChild) { take(pChild); }
    });
    const CCRenderImage shown = CCOffscreenRenderer::renderScene();
    for (CCLabelTTF* pLabel : labels) pLabel->setVisible(false);
    const CCRenderImage ground = CCOffscreenRenderer::renderScene();
    for (CCLabelTTF* pLabel : labels) pLabel->setVisible(true);
    std::map<CCNode*, CCRenderImage> ownBoards;
    std::vector<std::string> faults;
    for (CCLabelTTF* pLabel : labels) {
        CCNode* pBoard = boardOf(pLabel);
        auto it = ownBoards.find(pBoard);
        if (it == ownBoards.end()) it = ownBoards.emplace(pBoard, renderWithBoardOnTop(pBoard)).first;
        const std::string strFault = judgeText(pLabel, ground, shown, it->second);
        if (!strFault.empty()) faults.push_back(strFault);
    }
    return faults;
}

std::vector<std::string> hiddenFramedPictures()
{
    std::vector<std::pair<CCSprite*, CCSprite*>> pairs;
    forEachShownNode([&pairs](CCNode* pNode) {
        CCArray* pChildren = pNode->CCNode::getChildren();
        // An armature's bones overlap by design; a figure is not framed.
        if (!pChildren || dynamic_cast<extension::CCArmature*>(pNode)) return;
        std::vector<CCSprite*> sprites;
        CCObject* pObject = nullptr;
        CCARRAY_FOREACH(pChildren, pObject)
        {
            CCSprite* pSprite = dynamic_cast<CCSprite*>(pObject);
            if (pSprite && pSprite->isVisible() && !dynamic_cast<CCLabelTTF*>(pSprite)) sprites.push_back(pSprite);
        }
        for (CCSprite* pFrame : sprites)
            for (CCSprite* pPicture : sprites)
                if (pFrame != pPicture && pFrame->getZOrder() > pPicture->getZOrder() && framesOver(pFrame, pPicture))
                    pairs.emplace_back(pFrame, pPicture);
    });
    std::vector<std::string> faults;
    if (pairs.empty()) return faults;
    const CCRenderImage shown = CCOffscreenRenderer::renderScene();
    for (const auto& pair : pairs) {
        pair.first->setVisible(false);
        const CCRenderImage bare = CCOffscreenRenderer::renderScene();
        pair.first->setVisible(true);
        const CCSize& size = pair.second->getContentSize();
        const CCPoint middle = framePixelOf(pair.second->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2)));
        const int x = static_cast<int>(middle.x);
        const int y = static_cast<int>(middle.y);
        if (std::fabs(luminance(shown.pixelAtTopLeft(x, y)) - luminance(bare.pixelAtTopLeft(x, y))) >= kUnchanged) {
            char where[48];
            std::snprintf(where, sizeof where, "%d,%d", x, y);
            faults.push_back("the frame over the picture at pixel " + std::string(where) + " hides its middle");
        }
    }
    return faults;
}

}  // namespace scenario

