/*
 * Attaches a lookup to a marker node as its user object and, when asked, finds which control a
 * press at the marker would reach. The lookup made by standForControlAt searches the screen's node
 * tree at the marker's centre, and controlUnder runs whichever lookup is stored. No result is
 * cached, so an answer holds only for the moment of the call.
 */
#include "GameGuider/GuideMark.h"

#include <utility>

#include "CCNode.h"
#include "CCArray.h"
#include "gui/UIButton.h"
#include "gui/UIWidget.h"

namespace {

// The topmost shown widget under the point among the node and what it holds, the marker and the widget it
// draws for left out: a button first, else one that takes touches; null when none.
cocos2d::ui::Widget* controlAt(cocos2d::CCNode* pNode, cocos2d::CCNode* pMarker, const cocos2d::CCPoint& point,
                               bool bButtons)
{
    // Returning here skips the whole branch below the node, not only the node itself.
    if (!pNode->isVisible() || pNode == pMarker || pNode == pMarker->getParent()) return nullptr;
    cocos2d::CCArray* pChildren = pNode->getChildren();
    // Children go from last to first, and before their parent, so that what lies on top is found
    // first: of three children, index 2 is tried, then 1, then 0. A null array counts as empty.
    for (unsigned int i = pChildren ? pChildren->count() : 0; i > 0; --i) {
        cocos2d::CCNode* pChild = static_cast<cocos2d::CCNode*>(pChildren->objectAtIndex(i - 1));
        if (cocos2d::ui::Widget* pFound = controlAt(pChild, pMarker, point, bButtons)) return pFound;
    }
    cocos2d::ui::Widget* pWidget = dynamic_cast<cocos2d::ui::Widget*>(pNode);
    if (!pWidget || !pWidget->hitTest(point) || !pWidget->clippingParentAreaContainPoint(point)) return nullptr;
    const bool bButton = dynamic_cast<cocos2d::ui::Button*>(pWidget) != nullptr;
    return (bButtons ? bButton : pWidget->isTouchEnabled()) ? pWidget : nullptr;
}

}  // namespace

void GuideMark::standFor(cocos2d::CCNode* pMarker, ControlLookup lookup)
{
    if (!pMarker) return;
    GuideMark* pMark = new GuideMark(std::move(lookup));
    pMarker->setMyUserObject(pMark);
    // Drops the reference that new gave, so the mark lasts only as long as the node holds it.
    pMark->release();
}

void GuideMark::standForControlAt(cocos2d::CCNode* pMarker, cocos2d::CCNode* pScreen)
{
    standFor(pMarker, [pMarker, pScreen]() -> cocos2d::CCNode* {
        // The screen is read only while it still holds the marker.
        cocos2d::CCNode* pHolder = pMarker->getParent();
        while (pHolder && pHolder != pScreen) pHolder = pHolder->getParent();
        // Up to here pScreen has only been compared as an address, since it is captured without
        // being retained and may be gone.
        if (!pHolder) return nullptr;
        const cocos2d::CCSize size = pMarker->getContentSize();
        const cocos2d::CCPoint centre = pMarker->convertToWorldSpace(cocos2d::CCPoint(size.width / 2, size.height / 2));
        // The first pass accepts even a button that takes no touches, so a disabled button is
        // reported rather than a touchable panel behind it.
        if (cocos2d::ui::Widget* pButton = controlAt(pScreen, pMarker, centre, true)) return pButton;
        return controlAt(pScreen, pMarker, centre, false);
    });
}

GuideMark* GuideMark::of(cocos2d::CCNode* pMarker)
{
    // A user object of another type gives null here, so such a node counts as unmarked.
    return pMarker ? dynamic_cast<GuideMark*>(pMarker->getMyUserObject()) : nullptr;
}

bool GuideMark::isMarked(cocos2d::CCNode* pMarker)
{
    return of(pMarker) != nullptr;
}

cocos2d::CCNode* GuideMark::controlUnder(cocos2d::CCNode* pMarker)
{
    GuideMark* pMark = of(pMarker);
    if (!pMark || !pMark->m_lookup || !pMarker->isRunning()) return nullptr;
    return pMark->m_lookup();
}
