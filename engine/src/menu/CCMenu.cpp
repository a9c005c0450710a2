/*
 * Lays out menu items and turns a touch into selecting and activating one of them. ccTouchBegan
 * moves the state from waiting to tracking, moves shift the selection, and an end or cancel
 * returns to waiting. m_pSelectedItem is a plain pointer without a retain, so the paths that
 * remove children clear it. The align methods work apart from touches and only set positions.
 */
#include "CCMenu.h"

#include "CCArray.h"
#include "CCDirector.h"
#include "CCKeepAlive.h"
#include "CCMenuItem.h"
#include "CCTouch.h"
#include "ccCreateHelpers.h"

NS_CC_BEGIN

namespace {

const float kDefaultPadding = 5;

// Scaled height (vertical) or width.
float extentAlong(CCNode* pNode, bool vertical)
{
    return vertical ? pNode->getContentSize().height * pNode->getScaleY()
                    : pNode->getContentSize().width * pNode->getScaleX();
}

}  // namespace

// Disabled until initWithArray has run, so a menu that is merely constructed takes no touch.
CCMenu::CCMenu() : m_bEnabled(false), m_eState(kCCMenuStateWaiting), m_pSelectedItem(NULL) {}

CCMenu::~CCMenu() {}

CCMenu* CCMenu::create()
{
    return CCMenu::create(NULL, NULL);
}

CCMenu* CCMenu::create(CCMenuItem* item, ...)
{
    va_list args;
    va_start(args, item);
    CCMenu* pMenu = createWithItems(item, args);
    va_end(args);
    return pMenu;
}

CCMenu* CCMenu::createWithItems(CCMenuItem* firstItem, va_list args)
{
    CCArray* pItems = CCArray::create();
    // The first NULL ends the list, so a NULL item in the middle drops those after it, and a call
    // without a closing NULL reads past its arguments.
    for (CCMenuItem* pItem = firstItem; pItem; pItem = va_arg(args, CCMenuItem*)) {
        pItems->addObject(pItem);
    }
    return createWithArray(pItems);
}

CCMenu* CCMenu::createWithArray(CCArray* pArrayOfItems)
{
    CCMenu* pMenu = new CCMenu();
    return ccAutoreleaseOrDelete(pMenu, pMenu->initWithArray(pArrayOfItems));
}

CCMenu* CCMenu::createWithItem(CCMenuItem* item)
{
    return CCMenu::create(item, NULL);
}

bool CCMenu::init()
{
    return initWithArray(NULL);
}

bool CCMenu::initWithArray(CCArray* pArrayOfItems)
{
    if (!CCLayerRGBA::init()) return false;
    setTouchPriority(kCCMenuHandlerPriority);
    // One-by-one delivery is what makes the return value of ccTouchBegan decide whether this menu
    // receives the rest of the touch.
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);
    m_bEnabled = true;

    const CCSize winSize = CCDirector::sharedDirector()->getWinSize();
    // With the anchor ignored, the position places the menu's origin, so an item at (0, 0) shows
    // at the window centre: (480, 320) in a 960 x 640 window.
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setContentSize(winSize);
    setPosition(CCPoint(winSize.width / 2, winSize.height / 2));

    int z = 0;
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(pArrayOfItems, pObject)
    {
        // Rising z keeps the items in array order, with later ones drawn above earlier ones.
        addChild(static_cast<CCMenuItem*>(pObject), z++);
    }
    m_pSelectedItem = NULL;
    m_eState = kCCMenuStateWaiting;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void CCMenu::addChild(CCNode* child, int zOrder)
{
    // Keeps the child's own tag; the NULL check lets a missing child reach the assertion in the
    // overload below.
    addChild(child, zOrder, child ? child->getTag() : kCCNodeTagInvalid);
}

void CCMenu::addChild(CCNode* child, int zOrder, int tag)
{
    CCAssert(dynamic_cast<CCMenuItem*>(child) != NULL, "Menu only supports MenuItem objects as children");
    CCLayerRGBA::addChild(child, zOrder, tag);
}

void CCMenu::removeChild(CCNode* child, bool cleanup)
{
    // The state stays tracking, so the same touch can still select another item, and ending it
    // with none selected does nothing.
    if (child && child == m_pSelectedItem) m_pSelectedItem = NULL;
    CCLayerRGBA::removeChild(child, cleanup);
}

void CCMenu::removeAllChildrenWithCleanup(bool cleanup)
{
    // The tracked item goes with the others and must not be reached by the end of the touch.
    m_pSelectedItem = NULL;
    CCLayerRGBA::removeAllChildrenWithCleanup(cleanup);
}

void CCMenu::onExit()
{
    // Leaving the stage during a touch drops it without activating. If the state stayed tracking,
    // ccTouchBegan would refuse every touch after the menu returns.
    if (m_eState == kCCMenuStateTrackingTouch) {
        if (m_pSelectedItem) {
            m_pSelectedItem->unselected();
            m_pSelectedItem = NULL;
        }
        m_eState = kCCMenuStateWaiting;
    }
    CCLayerRGBA::onExit();
}

bool CCMenu::isVisibleWithAncestors()
{
    // A hidden ancestor hides the menu without changing the menu's own flag, so the whole chain is
    // checked.
    for (CCNode* pNode = this; pNode; pNode = pNode->getParent()) {
        if (!pNode->isVisible()) return false;
    }
    return true;
}

bool CCMenu::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    CC_UNUSED_PARAM(event);
    // A second touch is refused while one is tracked, since there is only one selection to follow.
    if (m_eState != kCCMenuStateWaiting || !m_bEnabled || !isVisibleWithAncestors()) return false;
    m_pSelectedItem = itemForTouch(touch);
    // Touches that hit no item are not claimed, even though the menu covers the window.
    if (!m_pSelectedItem) return false;
    m_eState = kCCMenuStateTrackingTouch;
    m_pSelectedItem->selected();
    return true;
}

void CCMenu::trackItemUnder(CCTouch* touch)
{
    CCMenuItem* pCurrent = itemForTouch(touch);
    // Stops repeated selected() calls while the finger moves within one item.
    if (pCurrent == m_pSelectedItem) return;
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    // May become NULL when the finger slides off; tracking goes on, and sliding back selects the
    // item again.
    m_pSelectedItem = pCurrent;
    if (m_pSelectedItem) m_pSelectedItem->selected();
}

void CCMenu::ccTouchMoved(CCTouch* touch, CCEvent* event)
{
    CC_UNUSED_PARAM(event);
    if (m_eState != kCCMenuStateTrackingTouch) return;
    trackItemUnder(touch);
}

void CCMenu::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    CC_UNUSED_PARAM(event);
    if (m_eState != kCCMenuStateTrackingTouch) return;
    // State and selection are reset before any item callback, so a handler that removes the item
    // or takes the menu off the stage finds no touch in progress.
    m_eState = kCCMenuStateWaiting;
    CCMenuItem* pItem = m_pSelectedItem;
    m_pSelectedItem = NULL;
    if (!pItem) return;
    // The handler may remove the item or the whole menu.
    CCKeepAlive keepItem(pItem);
    CCKeepAlive keepMenu(this);
    pItem->unselected();
    // Tests the release point again, as it may differ from the last move; released elsewhere, the
    // item is only unselected.
    if (itemForTouch(touch) == pItem) pItem->activate();
}

void CCMenu::ccTouchCancelled(CCTouch* touch, CCEvent* event)
{
    CC_UNUSED_PARAM(touch);
    CC_UNUSED_PARAM(event);
    if (m_eState != kCCMenuStateTrackingTouch) return;
    m_eState = kCCMenuStateWaiting;
    // Takes back the highlight but never activates.
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    m_pSelectedItem = NULL;
}

CCMenuItem* CCMenu::itemForTouch(CCTouch* touch)
{
    const CCPoint location = touch->getLocation();
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pChildren, pObject)
    {
        CCMenuItem* pItem = dynamic_cast<CCMenuItem*>(pObject);
        // Skipped items do not block the touch: an enabled item beneath a disabled one can still
        // get it.
        if (!pItem || !pItem->isVisible() || !pItem->isEnabled()) continue;
        const CCPoint local = pItem->convertToNodeSpace(location);
        CCRect box = pItem->rect();
        // The touch is in the item's own space, where its box starts at (0, 0), so only the size
        // from rect() is used.
        box.origin = CCPointZero;
        if (box.containsPoint(local)) return pItem;
    }
    return NULL;
}

void CCMenu::alignItemsVertically()
{
    alignItemsVerticallyWithPadding(kDefaultPadding);
}

void CCMenu::alignItemsVerticallyWithPadding(float padding)
{
    alignItemsAlong(true, padding);
}

void CCMenu::alignItemsHorizontally()
{
    alignItemsHorizontallyWithPadding(kDefaultPadding);
}

void CCMenu::alignItemsHorizontallyWithPadding(float padding)
{
    alignItemsAlong(false, padding);
}

void CCMenu::alignItemsAlong(bool vertical, float padding)
{
    // Starts one padding short because n items have n - 1 gaps: two items 40 high with padding 5
    // give -5 + 45 + 45 = 85.
    float total = -padding;
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pChildren, pObject)
    {
        // Hidden items count too and leave a gap.
        total += extentAlong(static_cast<CCNode*>(pObject), vertical) + padding;
    }
    // Columns run downwards from the top, rows rightwards from the left.
    const float direction = vertical ? -1.0f : 1.0f;
    // Half the total on the starting side centres the block on the origin. For the total of 85 a
    // column starts at 42.5, and its items land at 22.5 and -22.5.
    float at = -direction * total / 2;
    CCARRAY_FOREACH(m_pChildren, pObject)
    {
        CCNode* pChild = static_cast<CCNode*>(pObject);
        const float extent = extentAlong(pChild, vertical);
        const float centre = at + direction * extent / 2;
        // The other coordinate is set to 0, replacing any offset an item had across the line.
        pChild->setPosition(vertical ? CCPoint(0, centre) : CCPoint(centre, 0));
        at += direction * (extent + padding);
    }
}

NS_CC_END
