#include "ReadableScreen.h"

#include "CoveredPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CCOffscreenRenderer.h"
#include "CoreShared/Cocos2dEx/Nodes/CCScrollViewEx.h"
#include "GameUI/Figure/GameUnit.h"
#include "ScreenPixels.h"
#include "ScreenQuery.h"
#include "TextPlacement.h"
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
// A label pixel counts as its glyph from this share of the opacity of its most opaque pixel: a faint text's
// glyphs are judged as drawn, blended with their ground.
const double kGlyphShare = 160.0 / 255;
// Pixels that differ by less than this are taken as unchanged.
const double kUnchanged = 0.02;
// A glyph pixel's colour stands apart from the ground's by more than this in some channel; the shown
// screen keeps the ground's colour within the second step.
const int kDistinctColour = 40;
const int kSameColour = 6;
// A glyph pixel this far from the ground's colour still differs from it under a half-dark veil.
const int kStarkColour = 64;
// A text may have this share of its letters' pixels under a picture of its own board (an edge's touch).
// From the second share on it is wholly hidden: by design when the picture is a strip or a panel reaching
// over this share of the screen's width or height (the bar over the keyboard laid over the top strip) or a
// figure standing on its marker (the king on the world map's stage, over its flag), by a misplaced picture
// (a close button over a resource's count) when it is another, smaller one.
const double kMaxCoveredShare = 0.03;
const double kHiddenShare = 0.95;
const double kOverlayShare = 0.25;
// A text's anchor this many pixels inside a picture lies on it; on its edge, beside it. A text may have
// the first share of its letters past the picture holding it (a badge's overhang at a corner); a text
// spilled from a picture keeps the second share on it.
const float kInsideMargin = 2;
const double kMaxSpilledShare = 0.1;
const double kMinHeldShare = 0.1;
// However few its letters past the picture, a text reaching this many pixels past its edge spills from it.
const int kMaxSpilledReach = 4;
// Two texts whose letters share more than this share of the smaller one's pixels, and at least this many
// pixels, are drawn over each other.
const double kMaxCrossedShare = 0.05;
const size_t kMinCrossedPixels = 12;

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

// What a label (of a font or a character map) reads; "" for other nodes.
std::string textOf(CCNode* pNode)
{
    CCLabelProtocol* pLabel = dynamic_cast<CCLabelProtocol*>(pNode);
    const char* pszText = pLabel ? pLabel->getString() : nullptr;
    return pszText ? pszText : "";
}

bool isText(CCNode* pNode)
{
    return dynamic_cast<CCLabelTTF*>(pNode) || dynamic_cast<CCLabelAtlas*>(pNode);
}

bool hasText(CCNode* pNode)
{
    CCNodeRGBA* pColoured = dynamic_cast<CCNodeRGBA*>(pNode);
    return textOf(pNode).find_first_not_of(" \t\n") != std::string::npos && pColoured &&
           pColoured->getDisplayedOpacity() > 0;
}

std::string describe(CCNode* pLabel)
{
    std::string strName;
    for (CCNode* pNode = pLabel->getParent(); pNode && strName.empty(); pNode = pNode->getParent())
        if (ui::Widget* pWidget = dynamic_cast<ui::Widget*>(pNode)) strName = pWidget->getName();
    return "board " + boardNameOf(pLabel) + ": text \"" + textOf(pLabel) + "\"" + (strName.empty() ? "" : " of " + strName);
}

std::string percent(double share)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.0f%%", share * 100);
    return text;
}

// What a label's letters look like on the screen: the box they are judged in and the counts of the
// letters' pixels, each against the screen drawn without any text (ground).
struct TextPixels
{
    PixelBox box;
    int nGlyph = 0;
    // Glyph pixels that stand out from the ground by contrast.
    int nReads = 0;
    // Glyph pixels that can tell whether the text shows: it reads there, or its colour differs from the ground's.
    int nTelling = 0;
    // Telling pixels where the shown screen kept the ground: something is drawn over them.
    int nCovered = 0;
    // Pixels of the box where a later board or its dimmer lies over it, and glyph pixels among them (the
    // others are not counted as the text's).
    int nOvercast = 0;
    int nGlyphOvercast = 0;
    // Glyph pixels far apart from the ground in colour, which a translucent veil over the text (a dimmer,
    // a shade) leaves told apart; and those of them that the text's own board draws over (the screen with
    // that board on top kept the ground's colour there), from the top left of the frame.
    int nStark = 0;
    std::vector<std::pair<int, int>> coveredInBoard;
    std::vector<double> groundLevels;
    // Glyph pixels outside the box of the picture that holds the text (its card, plate or board), and the
    // farthest of them from its edge.
    int nSpilled = 0;
    int nSpilledReach = 0;
    // What keeps its letters apart, "" when nothing does (TextPlacement.h).
    std::string strApart;
    // The glyph pixels shown (no later board over them), as y * frame width + x, in order.
    std::vector<long> glyphAt;
};

// How far a pixel lies past the box, 0 inside it.
int reachPast(const PixelBox& box, int x, int y)
{
    return std::max({box.left - x, x - box.right + 1, box.top - y, y - box.bottom + 1, 0});
}

// A glyph's colour as drawn over the ground at the label's opacity (a share of a whole).
ccColor4B drawnOver(const ccColor4B& glyph, const ccColor4B& ground, double dOpacity)
{
    const auto mix = [dOpacity](GLubyte a, GLubyte b) {
        return static_cast<GLubyte>(std::lround(a * dOpacity + b * (1 - dOpacity)));
    };
    return ccColor4B{mix(glyph.r, ground.r), mix(glyph.g, ground.g), mix(glyph.b, ground.b), 255};
}

// A label that an action changes, or the widget it is drawn for.
bool isAnimated(CCNode* pLabel)
{
    CCNode* pParent = pLabel->getParent();
    return pLabel->numberOfRunningActions() > 0 ||
           (pParent && dynamic_cast<ui::Widget*>(pParent) && pParent->numberOfRunningActions() > 0);
}

// An animated figure that is no unit: a pointing hand.
bool isPointer(CCNode* pNode)
{
    return dynamic_cast<extension::CCArmature*>(pNode) && isFigure(pNode) && !dynamic_cast<GameUnit*>(pNode) &&
           !(pNode->getParent() && dynamic_cast<GameUnit*>(pNode->getParent()));
}

// A cover laid over the text on purpose: a part of a box holding a menu or a list (a chat line's name
// options, a picker), or of a picture an action moves (a guide's pointing hand), not of what the text
// stands in.
bool isLaidOver(CCNode* pCover, CCNode* pLabel)
{
    for (CCNode* pNode = pCover; pNode && !isWithin(pLabel, pNode); pNode = pNode->getParent()) {
        if (pNode->numberOfRunningActions() > 0 || isPointer(pNode) || dynamic_cast<CCMenu*>(pNode) ||
            dynamic_cast<CCMenuItem*>(pNode) ||
            dynamic_cast<extension::CCScrollView*>(pNode) || dynamic_cast<CCScrollViewEx*>(pNode))
            return true;
        CCObject* pChild = nullptr;
        CCARRAY_FOREACH(pNode->CCNode::getChildren(), pChild)
        {
            if (dynamic_cast<CCMenu*>(pChild)) return true;
        }
    }
    return false;
}

// Whether the image kept the ground's pixel where the text, telling as given, would show.
bool keptGround(const ccColor4B& shown, const ccColor4B& ground, bool bReads, bool bDistinct)
{
    return (bReads && std::fabs(luminance(shown) - luminance(ground)) < kUnchanged) ||
           (bDistinct && colourStep(shown, ground) <= kSameColour);
}

// Reads the label's pixels off the screen drawn without any text (ground), with all of it (shown) and
// with its own board on top (own: the boards opened after it left out), and those outside its holder's box.
TextPixels readText(CCNode* pLabel, const CCRenderImage& ground, const CCRenderImage& shown, const CCRenderImage& own,
                    const PixelBox& holder)
{
    TextPixels pixels;
    const PixelBox box = shownBoxOf(pLabel, ground);
    pixels.box = box;
    if (box.empty()) return pixels;
    // Only the label's box is read: the label drawn alone into an image of the box's size.
    const CCRenderImage alone =
        CCOffscreenRenderer::renderNodeInBox(pLabel, box.left, box.top, box.right - box.left, box.bottom - box.top);
    if (alone.isEmpty()) return pixels;
    pixels.strApart = lettersApart(pLabel, alone);
    int nMostOpaque = 0;
    for (int y = 0; y < alone.getHeight(); ++y)
        for (int x = 0; x < alone.getWidth(); ++x) nMostOpaque = std::max<int>(nMostOpaque, alone.pixelAtTopLeft(x, y).a);
    // A text that fades in and out (a value blinking) is judged as it shows at its brightest.
    const bool bFading = isAnimated(pLabel);
    const int nGlyphAlpha = bFading ? static_cast<int>(255 * kGlyphShare) : std::max(1, static_cast<int>(nMostOpaque * kGlyphShare));
    const double dOpacity = bFading ? 1.0 : nMostOpaque / 255.0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            const ccColor4B groundColour = ground.pixelAtTopLeft(x, y);
            // A pixel a later board (a guide's pointer, a dimmer) lies over is that board's to judge.
            const ccColor4B glyph = alone.pixelAtTopLeft(x - box.left, y - box.top);
            if (std::fabs(luminance(shown.pixelAtTopLeft(x, y)) - luminance(own.pixelAtTopLeft(x, y))) >= kUnchanged) {
                ++pixels.nOvercast;
                pixels.nGlyphOvercast += glyph.a >= nGlyphAlpha ? 1 : 0;
                continue;
            }
            pixels.groundLevels.push_back(luminance(groundColour));
            if (glyph.a < nGlyphAlpha) continue;
            // Whether the text shows is told by its own colour; whether it reads, by its colour as drawn.
            const ccColor4B text = glyph;
            ++pixels.nGlyph;
            pixels.glyphAt.push_back(static_cast<long>(y) * ground.getWidth() + x);
            if (!holder.empty() && reachPast(holder, x, y) > 0) {
                ++pixels.nSpilled;
                pixels.nSpilledReach = std::max(pixels.nSpilledReach, reachPast(holder, x, y));
            }
            const bool bReads = contrast(luminance(text), luminance(groundColour)) >= kMinContrast;
            const bool bDistinct = colourStep(text, groundColour) > kDistinctColour;
            pixels.nReads +=
                contrast(luminance(drawnOver(glyph, groundColour, dOpacity)), luminance(groundColour)) >= kMinContrast ? 1 : 0;
            if (!bReads && !bDistinct) continue;
            ++pixels.nTelling;
            if (keptGround(shown.pixelAtTopLeft(x, y), groundColour, bReads, bDistinct)) ++pixels.nCovered;
            if (colourStep(text, groundColour) <= kStarkColour) continue;
            ++pixels.nStark;
            if (colourStep(own.pixelAtTopLeft(x, y), groundColour) <= kSameColour) pixels.coveredInBoard.emplace_back(x, y);
        }
    }
    return pixels;
}

// A node of the board the text stands in that can be drawn over it: no text, neither the label nor a node
// it stands in or on (its own button's or plate's ground, drawn by the widget that holds it).
bool mayCover(CCNode* pNode, CCNode* pLabel)
{
    if (isText(pNode) || isWithin(pLabel, pNode) || isWithin(pNode, pLabel)) return false;
    const bool bOwnGround = pNode->getParent() == pLabel->getParent() && !dynamic_cast<ui::Widget*>(pNode) &&
                            dynamic_cast<ui::Widget*>(pLabel->getParent());
    return !bOwnGround;
}

// A bar for a message: a layout's by its name, another by its class.
std::string barName(CCNode* pBar)
{
    ui::Widget* pWidget = dynamic_cast<ui::Widget*>(pBar);
    return pWidget ? pWidget->getName() : nodeClassName(pBar);
}

// Judges one label by its pixels: the fault found, or "" when it reads (or is not for reading now). Digits
// of a character map are judged only for what covers them: their pictures carry their own outline.
std::string judgeText(CCNode* pLabel, const TextPixels& pixels, CCNode* pBoard, CCNode* pHolder,
                      const CCRenderImage& frame)
{
    // Text under a later board or its dimmer is not for reading now; that board's texts are judged instead.
    if (pixels.nGlyph == 0 || pixels.nOvercast * 2 >= pixels.box.width() * pixels.box.height() ||
        pixels.nGlyphOvercast >= pixels.nGlyph)
        return "";
    // A text cut by its own box, or by the screen's edge, shows less than it says.
    for (const std::string& strCut : {cutByOwnBox(pLabel), pastTheScreen(pLabel, frame)})
        if (!strCut.empty()) return describe(pLabel) + ": " + strCut;
    if (!pixels.strApart.empty()) return describe(pLabel) + ": " + pixels.strApart;
    // Letters drawn past the card or plate the text stands on read against whatever lies beyond it. A text
    // with hardly a letter on the picture is set beside it (a badge over a corner), not spilled from it.
    const double dSpilled = static_cast<double>(pixels.nSpilled) / pixels.nGlyph;
    if (pHolder && (dSpilled > kMaxSpilledShare || pixels.nSpilledReach > kMaxSpilledReach) &&
        dSpilled <= 1 - kMinHeldShare)
        return describe(pLabel) + ": " + percent(dSpilled) + " of its letters lie past the edge of its holder " +
               describeNode(pHolder, frame) + ", " + std::to_string(pixels.nSpilledReach) + " px beyond it";
    // A picture of its own board drawn over some of its letters hides them from the player.
    const double dCovered =
        pixels.nStark > 0 ? static_cast<double>(pixels.coveredInBoard.size()) / pixels.nStark : 0;
    if (dCovered > kMaxCoveredShare) {
        CCNode* pCover = coveringNode(pBoard, pixels.coveredInBoard, frame,
                                      [pLabel](CCNode* pNode) { return mayCover(pNode, pLabel); });
        // A menu laid over the text, or a picture passing over it (a guide's pointing hand), covers it on purpose.
        if (pCover && isLaidOver(pCover, pLabel)) return "";
        const PixelBox cover = pCover ? pixelBoxOf(pCover, frame) : PixelBox();
        // A caption under a bar's fill or track is hidden however wide the bar.
        CCNode* pBar = pCover ? barOf(pCover) : nullptr;
        const bool bOverlay = !pBar && (cover.width() >= kOverlayShare * frame.getWidth() ||
                                        cover.height() >= kOverlayShare * frame.getHeight() || isFigure(pCover));
        if (pBar) {
            const bool bTrack = isWithin(pCover, dynamic_cast<ui::BarTrack*>(pBar)->getTrackNode());
            return describe(pLabel) + ": " + percent(dCovered) + " of its letters lie under the " +
                   (bTrack ? "track" : "fill") + " of bar " + barName(pBar) + " (" + describeNode(pCover, frame) + ")";
        }
        if (pCover && (dCovered < kHiddenShare || !bOverlay))
            return describe(pLabel) + ": " + percent(dCovered) + " of its letters lie under " + describeNode(pCover, frame);
    }
    if (dCovered >= kHiddenShare) return "";
    if ((pixels.nTelling > 0 && pixels.nCovered * 2 >= pixels.nTelling) || dynamic_cast<CCLabelAtlas*>(pLabel)) return "";
    const double dReads = static_cast<double>(pixels.nReads) / pixels.nGlyph;
    if (dReads < kMinContrastShare)
        return describe(pLabel) + ": only " + percent(dReads) + " of its pixels stand out from the ground";
    std::vector<double> levels = pixels.groundLevels;
    std::nth_element(levels.begin(), levels.begin() + levels.size() / 2, levels.end());
    const double dMedian = levels[levels.size() / 2];
    const double dCluttered = static_cast<double>(std::count_if(levels.begin(), levels.end(), [dMedian](double d) {
                                  return std::fabs(d - dMedian) > kClutterStep;
                              })) /
                              levels.size();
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

// A picture a text may stand on, with the part of its box that shows (a row scrolled half out of its list
// holds only its shown half), in drawing order.
struct Plate
{
    CCNode* pNode;
    PixelBox box;
    size_t nDrawn;
};

// The pictures drawn, and the panels laid on a picture, but for texts, figures and bars (a caption may stand over a bar narrower than it),
// and backdrops reaching across the whole screen: a backdrop laid in halves has texts running from one
// half onto the other.
std::vector<Plate> platesOf(const std::vector<CCNode*>& drawn, const CCRenderImage& frame)
{
    std::vector<Plate> plates;
    for (size_t i = 0; i < drawn.size(); ++i) {
        CCNode* pNode = drawn[i];
        // A panel laid on its own picture (a dialog's ground) holds its texts as a picture does.
        ui::Layout* pPanel = dynamic_cast<ui::Layout*>(pNode);
        const bool bPanelPicture = pPanel && !pPanel->getBackGroundImageName().empty();
        if ((pictureOf(pNode).empty() && !bPanelPicture) || isText(pNode) || isFigure(pNode) || barOf(pNode)) continue;
        const PixelBox box = shownBoxOf(pNode, frame);
        if (box.empty() || box.width() >= frame.getWidth() - 1 || box.height() >= frame.getHeight() - 1) continue;
        plates.push_back({pNode, box, i});
    }
    return plates;
}

// The picture that holds a text, one whose box the text's anchor lies inside and that is at least as tall
// as its letters' box (a card, a plate, a button's face, the board's panel): the smallest of those the text
// stands in; else the smallest drawn before it beside it or beside a node it stands in, that its box lies
// across from top to bottom (a card the text is laid on). Null when none is (a caption laid beside a picture, a badge set on its
// corner, a name laid over the edge of a figure's ground light).
CCNode* holderOf(CCNode* pLabel, CCNode* pBoard, const std::map<CCNode*, size_t>& drawnAt,
                 const std::vector<Plate>& plates, const CCRenderImage& frame)
{
    // The text is drawn with the node that holds it (a label widget, a button), before what follows it.
    auto found = drawnAt.find(pLabel);
    if (found == drawnAt.end()) found = drawnAt.find(pLabel->getParent());
    if (found == drawnAt.end()) return nullptr;
    const size_t nLast = found->second;
    const PixelBox text = pixelBoxOf(pLabel, frame);
    const CCPoint anchor = framePixelOf(pLabel->convertToWorldSpace(pLabel->getAnchorPointInPoints()));
    const auto inside = [](float f, int nLow, int nHigh) { return f >= nLow + kInsideMargin && f <= nHigh - kInsideMargin; };
    CCNode* pHolder = nullptr;
    bool bHolderAround = false;
    long nHolderArea = 0;
    for (const Plate& plate : plates) {
        const PixelBox& box = plate.box;
        if (box.height() < text.height() || !inside(anchor.x, box.left, box.right) ||
            !inside(anchor.y, box.top, box.bottom) || plate.nDrawn > nLast || isWithin(plate.pNode, pLabel) ||
            !isWithin(plate.pNode, pBoard))
            continue;
        // A card the text is laid on stands beside it, or beside a node it stands in: not in another
        // component (a neighbouring head's badge).
        const bool bAround = isWithin(pLabel, plate.pNode);
        if (!bAround && (text.top < box.top || text.bottom > box.bottom || !plate.pNode->getParent() ||
                         !isWithin(pLabel, plate.pNode->getParent())))
            continue;
        const long nArea = static_cast<long>(box.width()) * box.height();
        if (pHolder && (bHolderAround > bAround || (bHolderAround == bAround && nArea >= nHolderArea))) continue;
        pHolder = plate.pNode;
        bHolderAround = bAround;
        nHolderArea = nArea;
    }
    return pHolder;
}

}  // namespace

// The screen with what is drawn after the board, outside it, left out: the board as it shows when on top.
// A board on top already shows as the screen does.
CCRenderImage renderWithBoardOnTop(CCNode* pBoard, const CCRenderImage& shown)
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
    if (hidden.empty()) return shown;
    const CCRenderImage image = CCOffscreenRenderer::renderScene();
    for (CCNode* pNode : hidden) pNode->setVisible(true);
    return image;
}

// The screen with those nodes left out.
CCRenderImage renderWithout(const std::vector<CCNode*>& nodes)
{
    for (CCNode* pNode : nodes) pNode->setVisible(false);
    const CCRenderImage image = CCOffscreenRenderer::renderScene();
    for (CCNode* pNode : nodes) pNode->setVisible(true);
    return image;
}

// A font's text of a board with the glyph pixels it shows.
struct LetteredText
{
    CCNode* pLabel;
    CCNode* pBoard;
    std::vector<long> glyphAt;
};

// Texts of one board drawn over each other: more than a share of the smaller one's letters lie on the
// other's (a title and the help line beside it laid in the same place). A copy of the same words (a
// shadow) is drawn under its text on purpose, as is a menu over it.
std::vector<std::string> crossedTexts(const std::vector<LetteredText>& texts)
{
    std::vector<std::string> faults;
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const LetteredText& a = texts[i];
            const LetteredText& b = texts[j];
            if (a.pBoard != b.pBoard || a.glyphAt.empty() || b.glyphAt.empty()) continue;
            // A menu or a list laid over a text covers it on purpose (a chat line's name options).
            if (textOf(a.pLabel) == textOf(b.pLabel) || isLaidOver(a.pLabel, b.pLabel) || isLaidOver(b.pLabel, a.pLabel))
                continue;
            std::vector<long> both;
            std::set_intersection(a.glyphAt.begin(), a.glyphAt.end(), b.glyphAt.begin(), b.glyphAt.end(),
                                  std::back_inserter(both));
            const size_t nSmaller = std::min(a.glyphAt.size(), b.glyphAt.size());
            if (both.size() < kMinCrossedPixels || both.size() <= kMaxCrossedShare * nSmaller) continue;
            faults.push_back(describe(a.pLabel) + ": " + percent(static_cast<double>(both.size()) / nSmaller) +
                             " of the letters of the smaller lie on those of " + describe(b.pLabel));
        }
    }
    return faults;
}

std::vector<std::string> unreadableTexts(const CCRenderImage& shown)
{
    // A label widget's or a button's text is a renderer node, a child the widget's own child list leaves out.
    std::set<CCNode*> seen;
    std::vector<CCNode*> labels;
    const auto take = [&seen, &labels](CCObject* pObject) {
        CCNode* pLabel = dynamic_cast<CCNode*>(pObject);
        if (pLabel && isText(pLabel) && pLabel->isVisible() && hasText(pLabel) && seen.insert(pLabel).second)
            labels.push_back(pLabel);
    };
    std::vector<CCNode*> drawn;
    forEachShownNode([&take, &drawn](CCNode* pNode) {
        drawn.push_back(pNode);
        take(pNode);
        CCObject* pChild = nullptr;
        CCARRAY_FOREACH(pNode->CCNode::getChildren(), pChild) { take(pChild); }
    });
    // The ground under a font's text keeps the digits: lettering under a text is clutter.
    std::vector<CCNode*> fonts, digits;
    for (CCNode* pLabel : labels) (dynamic_cast<CCLabelAtlas*>(pLabel) ? digits : fonts).push_back(pLabel);
    const CCRenderImage ground = renderWithout(fonts);
    std::vector<CCNode*> all = fonts;
    all.insert(all.end(), digits.begin(), digits.end());
    const CCRenderImage bare = digits.empty() ? ground : renderWithout(all);
    std::map<CCNode*, CCRenderImage> ownBoards;
    const std::vector<Plate> plates = platesOf(drawn, ground);
    std::map<CCNode*, size_t> drawnAt;
    for (size_t i = 0; i < drawn.size(); ++i) drawnAt.emplace(drawn[i], i);
    std::vector<std::string> faults;
    std::vector<LetteredText> lettered;
    for (CCNode* pLabel : labels) {
        CCNode* pBoard = boardOf(pLabel);
        auto it = ownBoards.find(pBoard);
        if (it == ownBoards.end()) it = ownBoards.emplace(pBoard, renderWithBoardOnTop(pBoard, shown)).first;
        const CCRenderImage& under = dynamic_cast<CCLabelAtlas*>(pLabel) ? bare : ground;
        CCNode* pHolder = holderOf(pLabel, pBoard, drawnAt, plates, under);
        const PixelBox holder = pHolder ? shownBoxOf(pHolder, under) : PixelBox();
        TextPixels pixels = readText(pLabel, under, shown, it->second, holder);
        const std::string strFault = judgeText(pLabel, pixels, pBoard, pHolder, under);
        if (!strFault.empty()) faults.push_back(strFault);
        if (strFault.empty() && dynamic_cast<CCLabelTTF*>(pLabel))
            lettered.push_back({pLabel, pBoard, std::move(pixels.glyphAt)});
    }
    for (std::string& strFault : crossedTexts(lettered)) faults.push_back(std::move(strFault));
    return faults;
}

std::vector<std::string> hiddenFramedPictures(const CCRenderImage& shown)
{
    std::vector<std::pair<CCSprite*, CCSprite*>> pairs;
    forEachShownNode([&pairs](CCNode* pNode) {
        CCArray* pChildren = pNode->CCNode::getChildren();
        // An armature's bones overlap by design; a figure is not framed; a bar's fill lies over its track.
        if (!pChildren || dynamic_cast<extension::CCArmature*>(pNode) || barOf(pNode)) return;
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
    // Only the middle pixel is read without the frame: the scene is painted there alone, as renderScene
    // paints it (its opaque ground covers what the pixel held before).
    CCRenderImage bare(shown.getWidth(), shown.getHeight());
    for (const auto& pair : pairs) {
        const CCSize& size = pair.second->getContentSize();
        const CCPoint middle = framePixelOf(pair.second->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2)));
        const int x = static_cast<int>(middle.x);
        const int y = static_cast<int>(middle.y);
        pair.first->setVisible(false);
        const bool bPainted = CCOffscreenRenderer::renderSceneInBoxes(bare, {CCPixelBox{x, y, x + 1, y + 1}});
        pair.first->setVisible(true);
        const ccColor4B without = bPainted ? bare.pixelAtTopLeft(x, y) : ccColor4B{0, 0, 0, 0};
        if (std::fabs(luminance(shown.pixelAtTopLeft(x, y)) - luminance(without)) >= kUnchanged) {
            char where[48];
            std::snprintf(where, sizeof where, "%d,%d", x, y);
            faults.push_back("the frame over the picture at pixel " + std::string(where) + " hides its middle");
        }
    }
    return faults;
}

std::vector<std::string> readableFaults()
{
    // The three checks leave the screen as they found it, so one picture of it serves them all.
    const CCRenderImage shown = CCOffscreenRenderer::renderScene();
    std::vector<std::string> faults = unreadableTexts(shown);
    for (std::string& strFault : hiddenFramedPictures(shown)) faults.push_back(std::move(strFault));
    for (std::string& strFault : coveredPictures(shown)) faults.push_back(std::move(strFault));
    return faults;
}

}  // namespace scenario
