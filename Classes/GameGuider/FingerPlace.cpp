/*
 * Measures what a guide finger draws and uses that to place, turn and slide it. The measuring goes
 * through the finger's live transform, so position, scale and rotation must be set before
 * fingerArrowWorldBox is asked. placeFingerOnScreen comes first; keepFingerOffText then tries
 * other stances and falls back to the one it found. The drag pair works through one tagged action,
 * and the drag lookup is a single static shared by its setter and reader.
 */
#include "GameGuider/FingerPlace.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "CCNode.h"
#include "cocos2d.h"

USING_NS_CC;

namespace {

// The tag lets stopFingerDrag end the drag alone and leave the finger's other actions running.
const int kFingerDragTag = 0x6d7a;
const float kDragRestAtUnit = 1.2f;
const float kDragSlide = 0.6f;
const float kDragRestAtPlace = 0.5f;

FingerDragSource& dragSource()
{
    static FingerDragSource s_source;
    return s_source;
}

// Grows the box, in the finger's own space, by what the node and its shown descendants draw.
void addDrawnBox(CCNode* pFinger, CCNode* pNode, bool& bAny, CCRect& box)
{
    const CCSize size = pNode->getContentSize();
    // A node without a size adds no corners itself, but its children are still visited below.
    if (size.width > 0 && size.height > 0) {
        const CCPoint corners[] = {CCPoint(0, 0), CCPoint(size.width, 0), CCPoint(0, size.height),
                                   CCPoint(size.width, size.height)};
        for (const CCPoint& corner : corners) {
            // Passing through world space and back cancels the finger's own turn and flip, so the
            // box holds only the layout inside it.
            const CCPoint p = pFinger->convertToNodeSpace(pNode->convertToWorldSpace(corner));
            // The first corner starts the box; growing from a default one would wrongly take in
            // the origin.
            if (!bAny) {
                box = CCRect(p.x, p.y, 0, 0);
                bAny = true;
                continue;
            }
            const float fMinX = std::min(box.getMinX(), p.x);
            const float fMinY = std::min(box.getMinY(), p.y);
            const float fMaxX = std::max(box.getMaxX(), p.x);
            const float fMaxY = std::max(box.getMaxY(), p.y);
            box = CCRect(fMinX, fMinY, fMaxX - fMinX, fMaxY - fMinY);
        }
    }
    CCArray* pChildren = pNode->getChildren();
    if (!pChildren) return;
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(pChildren, pObject)
    {
        CCNode* pChild = static_cast<CCNode*>(pObject);
        if (pChild->isVisible()) addDrawnBox(pFinger, pChild, bAny, box);
    }
}

// How far a span must move to lie within the screen's span; a span longer than the screen's keeps its
// lower end on the screen's.
float shiftInto(float fMin, float fMax, float fScreenMin, float fScreenMax)
{
    if (fMin < fScreenMin) return fScreenMin - fMin;
    // On a screen span of 0 to 100, 80..130 moves by max(-30, -80) = -30 to 50..100, while 20..170
    // moves by max(-70, -20) = -20 to 0..150.
    if (fMax > fScreenMax) return std::max(fScreenMax - fMax, fScreenMin - fMin);
    return 0;
}

// The world boxes of the shown texts under the node, but for those under pSkip.
void collectTextBoxes(CCNode* pNode, CCNode* pSkip, std::vector<CCRect>& boxes)
{
    // Returning here leaves out the whole subtree, not just this node.
    if (!pNode->isVisible() || pNode == pSkip) return;
    if (CCLabelProtocol* pText = dynamic_cast<CCLabelProtocol*>(pNode)) {
        const CCSize size = pNode->getContentSize();
        const char* pszText = pText->getString();
        if (size.width > 0 && size.height > 0 && pszText && *pszText) {
            const CCPoint a = pNode->convertToWorldSpace(CCPoint(0, 0));
            const CCPoint b = pNode->convertToWorldSpace(CCPoint(size.width, size.height));
            boxes.push_back(
                CCRect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)));
        }
    }
    CCArray* pChildren = pNode->getChildren();
    if (!pChildren) return;
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(pChildren, pObject) collectTextBoxes(static_cast<CCNode*>(pObject), pSkip, boxes);
}

// How much of the texts the arrow covers, in square points.
float coveredArea(const CCRect& arrow, const std::vector<CCRect>& boxes)
{
    float fArea = 0;
    for (const CCRect& box : boxes) {
        const float fWidth = std::min(arrow.getMaxX(), box.getMaxX()) - std::max(arrow.getMinX(), box.getMinX());
        const float fHeight = std::min(arrow.getMaxY(), box.getMaxY()) - std::max(arrow.getMinY(), box.getMinY());
        // Both sides are tested because two negative ones, from boxes apart on both axes, would
        // multiply to a positive area. Text boxes that overlap each other count twice where the
        // arrow covers both.
        if (fWidth > 0 && fHeight > 0) fArea += fWidth * fHeight;
    }
    return fArea;
}

bool within(const CCRect& inner, const CCRect& outer)
{
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
           inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
}

}  // namespace

CCRect fingerArrowWorldBox(CCNode* pFinger)
{
    bool bAny = false;
    CCRect box;
    CCArray* pChildren = pFinger->getChildren();
    CCObject* pObject = nullptr;
    if (pChildren) {
        CCARRAY_FOREACH(pChildren, pObject)
        {
            CCNode* pChild = static_cast<CCNode*>(pObject);
            if (pChild->isVisible()) addDrawnBox(pFinger, pChild, bAny, box);
        }
    }
    if (!bAny) return CCRect();
    // The arrow's half, from the middle of the picture up.
    const CCPoint a = pFinger->convertToWorldSpace(CCPoint(box.getMinX(), box.getMidY()));
    // The corners may swap under a flip or a quarter turn, hence the min and fabs. The half is cut
    // in the finger's space, so it follows the arrow when the finger is turned.
    const CCPoint b = pFinger->convertToWorldSpace(CCPoint(box.getMaxX(), box.getMaxY()));
    return CCRect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

void placeFingerOnScreen(CCNode* pFinger, const CCPoint& point, const CCRect& screen)
{
    // Undoes an earlier turn or flip, so that the measurement starts from the upright finger.
    pFinger->setRotation(0);
    pFinger->setScaleY(std::fabs(pFinger->getScaleY()));
    pFinger->setPosition(point);
    CCRect arrow = fingerArrowWorldBox(pFinger);
    if (arrow.size.width <= 0 && arrow.size.height <= 0) return;
    // With the point at 600, an arrow 50 high and the screen's top at 640, the arrow would reach
    // 650; flipped, it spans 550 to 600.
    if (arrow.getMaxY() > screen.getMaxY()) {
        pFinger->setScaleY(-pFinger->getScaleY());
        arrow = fingerArrowWorldBox(pFinger);
    }
    const float fDx = shiftInto(arrow.getMinX(), arrow.getMaxX(), screen.getMinX(), screen.getMaxX());
    const float fDy = shiftInto(arrow.getMinY(), arrow.getMaxY(), screen.getMinY(), screen.getMaxY());
    if (fDx == 0 && fDy == 0) return;
    // The shift is a world one; the parent's space may be scaled.
    CCNode* pParent = pFinger->getParent();
    // The AR form gives the anchor's world position, which is the spot setPosition moves.
    const CCPoint world = pFinger->convertToWorldSpaceAR(CCPoint(0, 0));
    const CCPoint moved(world.x + fDx, world.y + fDy);
    pFinger->setPosition(pParent ? pParent->convertToNodeSpace(moved) : moved);
}

void keepFingerOffText(CCNode* pFinger, const CCPoint& point, const CCRect& screen, CCNode* pSkip)
{
    CCScene* pScene = CCDirector::sharedDirector()->getRunningScene();
    if (!pScene) return;
    std::vector<CCRect> texts;
    collectTextBoxes(pScene, pSkip, texts);
    // The present stance sets the score to beat; if it covers nothing, the finger is left
    // untouched.
    float fLeast = texts.empty() ? 0 : coveredArea(fingerArrowWorldBox(pFinger), texts);
    if (fLeast <= 0) return;
    const CCPoint placed = pFinger->getPosition();
    const float fPlacedScaleY = pFinger->getScaleY();
    const float fScaleY = std::fabs(fPlacedScaleY);
    // Over (as drawn), under (turned over), beside on the left and on the right (turned a quarter): the
    // first way that covers no text, else the one that covers least, else as placed.
    const struct
    {
        float fScaleY;
        float fRotation;
    } ways[] = {{fScaleY, 0}, {-fScaleY, 0}, {fScaleY, -90}, {fScaleY, 90}};
    int nBest = -1;
    for (int i = 0; i < static_cast<int>(sizeof(ways) / sizeof(ways[0])); ++i) {
        pFinger->setPosition(point);
        pFinger->setScaleY(ways[i].fScaleY);
        pFinger->setRotation(ways[i].fRotation);
        const CCRect arrow = fingerArrowWorldBox(pFinger);
        // A stance that leaves the screen is skipped, not pushed back in.
        if (!within(arrow, screen)) continue;
        const float fArea = coveredArea(arrow, texts);
        // The finger already has this stance, so nothing is left to set.
        if (fArea <= 0) return;
        // Strictly less, so on a tie the present stance or the earlier way wins.
        if (fArea < fLeast) {
            fLeast = fArea;
            nBest = i;
        }
    }
    // The loop leaves the finger in the last way tried, so all three values are written back even
    // when none was better.
    pFinger->setPosition(nBest < 0 ? placed : point);
    pFinger->setScaleY(nBest < 0 ? fPlacedScaleY : ways[nBest].fScaleY);
    pFinger->setRotation(nBest < 0 ? 0 : ways[nBest].fRotation);
}

void setFingerDragSource(FingerDragSource lookup)
{
    dragSource() = std::move(lookup);
}

CCNode* fingerDragSource()
{
    // Calling an empty std::function throws, hence the test. The lookup runs on each call, so the
    // node is never a remembered one.
    return dragSource() ? dragSource()() : nullptr;
}

CCPoint fingerNodeCentre(CCNode* pNode)
{
    const CCSize size = pNode->getContentSize();
    return pNode->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2));
}

void runFingerDrag(CCNode* pFinger, const CCPoint& from, const CCPoint& to)
{
    // Two drags at once would both set the position, and a stop by tag removes just one action.
    stopFingerDrag(pFinger);
    pFinger->setRotation(0);
    pFinger->setScaleY(std::fabs(pFinger->getScaleY()));
    pFinger->setPosition(from);
    // The zero-length move returns the finger to the start of each round; without it the second
    // slide would begin and end at the target. A round lasts 1.2 + 0.6 + 0.5 = 2.3 seconds.
    CCAction* pDrag = CCRepeatForever::create(CCSequence::create(
        CCMoveTo::create(0, from), CCDelayTime::create(kDragRestAtUnit), CCMoveTo::create(kDragSlide, to),
        CCDelayTime::create(kDragRestAtPlace), nullptr));
    pDrag->setTag(kFingerDragTag);
    pFinger->runAction(pDrag);
}

void stopFingerDrag(CCNode* pFinger)
{
    pFinger->stopActionByTag(kFingerDragTag);
}
