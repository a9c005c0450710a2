/*
 * Keeps a widget's size, look and touch state consistent across its children and its renderer.
 * Size changes run through updateSize, which picks the custom or the renderer size and calls
 * onSizeChanged; that hands the new size to the widget children, which may repeat the process one
 * level down. A touch sets the focus, the focus selects the bright style, and the focus left by
 * the last move decides between release and cancel. The base node holds the attached nodes, while
 * m_pWidgetChildren and m_pNodes list subsets of them, so adding and removing must keep the lists
 * in step.
 */
#include "UIWidget.h"

#include "CCKeepAlive.h"
#include "CCNodeOrder.h"
#include "CCTouch.h"
#include "UILayout.h"
#include "ccCreateHelpers.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>
#include <vector>

NS_CC_BEGIN

namespace ui {

namespace {

bool drawsBefore(CCObject* a, CCObject* b)
{
    return ccNodeDrawsBefore(static_cast<CCNode*>(a), static_cast<CCNode*>(b));
}

void sortByDrawingOrder(CCArray* pArray)
{
    // Sorts the array's own storage in place; the stable sort leaves entries that compare equal in
    // their present order.
    std::vector<CCObject*>& items = pArray->data();
    std::stable_sort(items.begin(), items.end(), drawsBefore);
}

}  // namespace

Widget::Widget()
    : m_nActionTag(0),
      m_pWidgetChildren(new CCArray()),
      m_pNodes(new CCArray()),
      m_bIgnoreSize(true),
      m_bPrevIgnoreSize(true),
      m_bScale9SizeLocked(false),
      m_eSizeType(SIZE_ABSOLUTE),
      m_ePositionType(POSITION_ABSOLUTE),
      m_bEnabled(true),
      m_bBright(true),
      m_eBrightStyle(BRIGHT_NONE),
      m_bWidgetTouchEnabled(false),
      m_bFocus(false),
      m_bTouchBeganInside(false),
      m_bFlipX(false),
      m_bFlipY(false),
      m_pTouchEventListener(NULL),
      m_pfnTouchEventSelector(NULL)
{
}

Widget::~Widget()
{
    // Gives back the references the constructor got from creating the two lists.
    m_pWidgetChildren->release();
    m_pNodes->release();
}

Widget* Widget::create()
{
    Widget* pWidget = new Widget();
    return ccAutoreleaseOrDelete(pWidget, pWidget->init());
}

bool Widget::init()
{
    if (!CCNodeRGBA::init()) return false;
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    // Runs the virtual look hooks and then the size computation, which is why this happens in init
    // and not in the constructor, where overrides are not reached.
    setBright(true);
    updateSize();
    return true;
}

std::string Widget::getDescription() const
{
    return "Widget";
}

// Children

void Widget::addChild(CCNode* child, int zOrder)
{
    CCAssert(child != NULL, "Argument must be non-nil");
    if (!child) return;
    addChild(child, zOrder, child->getTag());
}

void Widget::addChild(CCNode* child, int zOrder, int tag)
{
    Widget* pWidget = dynamic_cast<Widget*>(child);
    CCAssert(pWidget != NULL, "Widget only supports Widgets as children");
    if (!pWidget) return;
    CCNodeRGBA::addChild(child, zOrder, tag);
    // The child is listed only if the base class really attached it. Percent size and position are
    // then worked out at once against this widget's current size.
    if (child->getParent() != this) return;
    m_pWidgetChildren->addObject(child);
    pWidget->updateSizeAndPosition(m_size);
}

void Widget::removeChild(CCNode* child, bool cleanup)
{
    if (child == NULL) return;
    // Removal may drop the last reference, yet the child is still needed for the parent check and
    // the list updates.
    child->retain();
    CCNodeRGBA::removeChild(child, cleanup);
    // Handles widgets and plain nodes alike. If the child still belongs to this widget after the
    // base call, both lists stay as they are.
    if (child->getParent() != this) {
        m_pWidgetChildren->removeObject(child);
        m_pNodes->removeObject(child);
    }
    child->release();
}

void Widget::removeAllChildrenWithCleanup(bool cleanup)
{
    // removeChild edits m_pWidgetChildren, so the loop walks a copy.
    CCArray* pSnapshot = CCArray::createWithArray(m_pWidgetChildren);
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(pSnapshot, pObject)
    {
        removeChild(static_cast<CCNode*>(pObject), cleanup);
    }
}

CCArray* Widget::getChildren()
{
    return m_pWidgetChildren;
}

unsigned int Widget::getChildrenCount() const
{
    return m_pWidgetChildren->count();
}

Widget* Widget::getChildByName(const char* name)
{
    // Searches direct children only and returns the first match in list order, which sorting can
    // change.
    if (!name) return NULL;
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pWidgetChildren, pObject)
    {
        Widget* pChild = static_cast<Widget*>(pObject);
        if (pChild->m_strName == name) return pChild;
    }
    return NULL;
}

void Widget::sortAllChildren()
{
    // Without a pending reorder the lists are left alone; otherwise both follow the drawing order
    // along with the base list.
    if (!m_bReorderChildDirty) return;
    CCNodeRGBA::sortAllChildren();
    sortByDrawingOrder(m_pWidgetChildren);
    sortByDrawingOrder(m_pNodes);
}

Widget* Widget::getWidgetParent()
{
    return dynamic_cast<Widget*>(getParent());
}

// Plain nodes

void Widget::addNode(CCNode* node)
{
    CCAssert(node != NULL, "Argument must be non-nil");
    if (!node) return;
    addNode(node, node->getZOrder(), node->getTag());
}

void Widget::addNode(CCNode* node, int zOrder)
{
    CCAssert(node != NULL, "Argument must be non-nil");
    if (!node) return;
    addNode(node, zOrder, node->getTag());
}

void Widget::addNode(CCNode* node, int zOrder, int tag)
{
    CCAssert(node != NULL && dynamic_cast<Widget*>(node) == NULL, "Widget only supports plain nodes here");
    // Widgets are refused here because they belong in m_pWidgetChildren, where size and enabled
    // changes reach them.
    if (!node || dynamic_cast<Widget*>(node)) return;
    CCNodeRGBA::addChild(node, zOrder, tag);
    if (node->getParent() == this) m_pNodes->addObject(node);
}

CCNode* Widget::getNodeByTag(int tag)
{
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pNodes, pObject)
    {
        CCNode* pNode = static_cast<CCNode*>(pObject);
        if (pNode->getTag() == tag) return pNode;
    }
    return NULL;
}

CCArray* Widget::getNodes()
{
    return m_pNodes;
}

void Widget::removeNode(CCNode* node)
{
    // Only listed plain nodes can be removed this way; a widget child or a renderer passed in is
    // left untouched.
    if (node == NULL || !m_pNodes->containsObject(node)) return;
    removeChild(node, true);
}

void Widget::removeNodeByTag(int tag)
{
    CCNode* pNode = getNodeByTag(tag);
    if (pNode == NULL) {
        CCLOG("Widget: no node with tag %d", tag);
        return;
    }
    removeNode(pNode);
}

void Widget::removeAllNodes()
{
    CCArray* pSnapshot = CCArray::createWithArray(m_pNodes);
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(pSnapshot, pObject)
    {
        removeNode(static_cast<CCNode*>(pObject));
    }
}

void Widget::addRendererNode(CCNode* renderer, int zOrder)
{
    // Calls the base class directly, since this class's addChild refuses anything that is not a
    // Widget and would list the node as a child.
    CCNodeRGBA::addChild(renderer, zOrder, kCCNodeTagInvalid);
}

void Widget::removeRendererNode(CCNode* renderer)
{
    CCNodeRGBA::removeChild(renderer, true);
}

// Geometry

void Widget::setSize(const CCSize& size)
{
    markDrawnChange();
    // The custom size is stored even while it is ignored, so it takes effect once ignoring is
    // switched off.
    m_customSize = size;
    updateSize();
}

void Widget::ignoreContentAdaptWithSize(bool ignore)
{
    markDrawnChange();
    // The wish is recorded before the lock check, so unlocking can restore it. With the lock on,
    // passing true changes only m_bPrevIgnoreSize and m_bIgnoreSize stays false.
    m_bPrevIgnoreSize = ignore;
    if (m_bScale9SizeLocked) return;
    m_bIgnoreSize = ignore;
    updateSize();
}

void Widget::lockCustomSizeForScale9(bool locked)
{
    m_bScale9SizeLocked = locked;
    m_bIgnoreSize = locked ? false : m_bPrevIgnoreSize;
    updateSize();
}

void Widget::refreshRenderers()
{
    updateRendererColor();
    updateRendererOpacity();
    updateRendererFlip();
    updateSize();
}

void Widget::updateSize()
{
    m_size = m_bIgnoreSize ? getVirtualRendererSize() : m_customSize;
    // The base version is named on purpose: this class's setContentSize goes to setSize, which
    // calls updateSize again without end.
    CCNodeRGBA::setContentSize(m_size);
    onSizeChanged();
}

void Widget::onSizeChanged()
{
    markDrawnChange();
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pWidgetChildren, pObject)
    {
        // Children with absolute size and position are not changed by this call; percent children
        // recompute and pass the change on to their own children.
        static_cast<Widget*>(pObject)->updateSizeAndPosition(m_size);
    }
}

namespace {

// Whether a node is a widget, which follows from its class alone. A render asks for every child of every
// widget it draws, every frame, so recent classes are found by the address of their type record in a
// small table: the cast, searching the class tree by name, had been a twelfth of the window's digest.
bool isWidget(CCNode* node)
{
    struct Recent
    {
        const std::type_info* type;
        bool widget;
    };
    static Recent s_recent[64] = {};
    // The node must not be null, since typeid on a dereferenced null pointer throws. Its result is
    // the object's actual class, not CCNode.
    const std::type_info& type = typeid(*node);
    // The slot comes from the type record's address without its low four bits: 0x1230 gives 291,
    // and 291 % 64 is slot 35. Classes sharing a slot overwrite each other, which costs a new cast
    // but never gives a wrong answer, because the full address is compared.
    Recent& recent = s_recent[(reinterpret_cast<std::uintptr_t>(&type) >> 4) % 64];
    if (recent.type != &type) recent = {&type, dynamic_cast<Widget*>(node) != NULL};
    return recent.widget;
}

}  // namespace

CCPoint Widget::getChildPositionOrigin(CCNode* child)
{
    // Renderers are neither widgets nor listed nodes.
    const bool placedChild = (child && isWidget(child)) || m_pNodes->containsObject(child);
    // A 100 x 40 widget with anchor (0.5, 0.5) gives its widgets and plain nodes the origin (50,
    // 20), while its renderer stays at (0, 0).
    return placedChild ? getAnchorPointInPoints() : CCPointZero;
}

CCPoint Widget::getWorldPosition()
{
    return convertToWorldSpace(getAnchorPointInPoints());
}

void Widget::setSizeType(SizeType type)
{
    m_eSizeType = type;
    // Without a widget parent there is no size to measure against; the setting is only stored and
    // gets applied when addChild attaches the widget.
    if (Widget* pParent = getWidgetParent()) updateSizeAndPosition(pParent->getSize());
}

void Widget::setSizePercent(const CCPoint& percent)
{
    m_sizePercent = percent;
    if (Widget* pParent = getWidgetParent()) updateSizeAndPosition(pParent->getSize());
}

void Widget::setPositionType(PositionType type)
{
    m_ePositionType = type;
    if (Widget* pParent = getWidgetParent()) updateSizeAndPosition(pParent->getSize());
}

void Widget::setPositionPercent(const CCPoint& percent)
{
    m_positionPercent = percent;
    if (Widget* pParent = getWidgetParent()) updateSizeAndPosition(pParent->getSize());
}

void Widget::updateSizeAndPosition(const CCSize& parentSize)
{
    if (m_eSizeType == SIZE_PERCENT) {
        // With a 200 x 100 parent and percent (0.5, 0.25) the custom size becomes 100 x 25. While
        // the custom size is ignored, updateSize still takes the renderer's size.
        m_customSize = CCSize(parentSize.width * m_sizePercent.x, parentSize.height * m_sizePercent.y);
        updateSize();
    }
    if (m_ePositionType == POSITION_PERCENT) {
        // Uses the base setter so that the stored percent is not recomputed from the position it
        // has just produced.
        CCNodeRGBA::setPosition(
            CCPoint(parentSize.width * m_positionPercent.x, parentSize.height * m_positionPercent.y));
    }
}

void Widget::setPosition(const CCPoint& position)
{
    CCNodeRGBA::setPosition(position);
    Widget* pParent = getWidgetParent();
    if (!pParent) return;
    // The percent follows an absolute move, so a later switch to percent keeps the widget in place.
    const CCSize& parentSize = pParent->getSize();
    // At x = 50 in a parent 200 wide the percent becomes 0.25. An axis on which the parent has no
    // extent keeps its old percent, which avoids a division by zero.
    if (parentSize.width > 0) m_positionPercent.x = position.x / parentSize.width;
    if (parentSize.height > 0) m_positionPercent.y = position.y / parentSize.height;
}

// State

void Widget::setEnabled(bool enabled)
{
    markDrawnChange();
    m_bEnabled = enabled;
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pWidgetChildren, pObject)
    {
        // Overwrites the children's own flags, so enabling a parent also enables children that
        // were disabled one by one.
        static_cast<Widget*>(pObject)->setEnabled(enabled);
    }
}

bool Widget::isDrawn()
{
    // Walks every node parent, so a plain node between widgets is tested for visibility and the
    // widgets above it still count.
    for (CCNode* pNode = this; pNode != NULL; pNode = pNode->getParent()) {
        if (!pNode->isVisible()) return false;
        Widget* pWidget = dynamic_cast<Widget*>(pNode);
        if (pWidget && !pWidget->m_bEnabled) return false;
    }
    return true;
}

bool Widget::isAncestorsVisible()
{
    for (CCNode* pNode = this; pNode != NULL; pNode = pNode->getParent()) {
        if (!pNode->isVisible()) return false;
    }
    return true;
}

bool Widget::isAncestorsEnabled()
{
    // Follows widget parents only and stops at the first parent that is not a widget, unlike the
    // visibility walk above.
    for (Widget* pWidget = this; pWidget != NULL; pWidget = pWidget->getWidgetParent()) {
        if (!pWidget->m_bEnabled) return false;
    }
    return true;
}

void Widget::setBright(bool bright)
{
    markDrawnChange();
    m_bBright = bright;
    if (m_bBright) {
        // Clearing the style first forces the hook to run. After a widget in the normal style was
        // dimmed, m_eBrightStyle is still BRIGHT_NORMAL, and setBrightStyle would return early and
        // leave the disabled look.
        m_eBrightStyle = BRIGHT_NONE;
        setBrightStyle(m_bFocus ? BRIGHT_HIGHLIGHT : BRIGHT_NORMAL);
    } else {
        onPressStateChangedToDisabled();
    }
}

void Widget::setBrightStyle(BrightStyle style)
{
    markDrawnChange();
    if (m_eBrightStyle == style) return;
    m_eBrightStyle = style;
    switch (m_eBrightStyle) {
        case BRIGHT_NORMAL:
            onPressStateChangedToNormal();
            break;
        case BRIGHT_HIGHLIGHT:
            onPressStateChangedToPressed();
            break;
        default:
            break;
    }
}

void Widget::setFocused(bool focused)
{
    if (m_bFocus == focused) return;
    m_bFocus = focused;
    // A widget that is not bright keeps its disabled look whatever the focus, though m_bFocus is
    // still updated.
    if (m_bBright) {
        setBrightStyle(m_bFocus ? BRIGHT_HIGHLIGHT : BRIGHT_NORMAL);
    } else {
        onPressStateChangedToDisabled();
    }
}

void Widget::setColor(const ccColor3B& color)
{
    CCNodeRGBA::setColor(color);
    updateRendererColor();
}

void Widget::setOpacity(GLubyte opacity)
{
    CCNodeRGBA::setOpacity(opacity);
    updateRendererOpacity();
}

void Widget::updateRendererColor()
{
    CCNode* pRenderer = getVirtualRenderer();
    // The base getVirtualRenderer returns the widget itself; without the second test setColor
    // would call itself through this method forever.
    if (pRenderer && pRenderer != this) pRenderer->setColor(getColor());
}

void Widget::updateRendererOpacity()
{
    CCNode* pRenderer = getVirtualRenderer();
    if (pRenderer && pRenderer != this) pRenderer->setOpacity(getOpacity());
}

void Widget::setFlipX(bool flipX)
{
    markDrawnChange();
    m_bFlipX = flipX;
    updateRendererFlip();
}

void Widget::setFlipY(bool flipY)
{
    markDrawnChange();
    m_bFlipY = flipY;
    updateRendererFlip();
}

CCNode* Widget::getVirtualRenderer()
{
    return this;
}

// Touch

bool Widget::hitTest(const CCPoint& worldPoint)
{
    const CCPoint local = convertToNodeSpace(worldPoint);
    return CCRect(0, 0, m_size.width, m_size.height).containsPoint(local);
}

bool Widget::clippingParentAreaContainPoint(const CCPoint& worldPoint)
{
    // Every clipping layout among the widget ancestors must contain the point, so a part of a
    // widget that is scrolled out of view takes no touch.
    for (Widget* pParent = getWidgetParent(); pParent != NULL; pParent = pParent->getWidgetParent()) {
        Layout* pLayout = dynamic_cast<Layout*>(pParent);
        if (pLayout && pLayout->isClippingEnabled() && !pLayout->hitTest(worldPoint)) return false;
    }
    return true;
}

void Widget::addTouchEventListener(CCObject* target, SEL_TouchEvent selector)
{
    m_pTouchEventListener = target;
    m_pfnTouchEventSelector = selector;
}

bool Widget::onTouchBegan(CCTouch* touch, CCEvent* event)
{
    CC_UNUSED_PARAM(event);
    CCKeepAlive keep(this);  // the listener may remove the widget from its parent
    m_touchStartPos = touch->getLocation();
    // All conditions must hold, and hitTest is virtual, so a subclass can change the touch area.
    // On refusal the touch leaves no focus and no event.
    m_bTouchBeganInside = isAncestorsEnabled() && isTouchEnabled() && isAncestorsVisible() &&
                          hitTest(m_touchStartPos) && clippingParentAreaContainPoint(m_touchStartPos);
    if (!m_bTouchBeganInside) return false;
    setFocused(true);
    // Ancestors hear of the phase before the widget's own listener does; the move, end and cancel
    // handlers keep the same order.
    if (Widget* pParent = getWidgetParent()) pParent->checkChildInfo(0, this, m_touchStartPos);
    pushDownEvent();
    return true;
}

void Widget::onTouchMoved(CCTouch* touch, CCEvent* event)
{
    CC_UNUSED_PARAM(event);
    CCKeepAlive keep(this);
    m_touchMovePos = touch->getLocation();
    // Sliding off the widget drops the focus and the highlight, and sliding back restores both
    // while the same touch goes on.
    setFocused(hitTest(m_touchMovePos));
    if (Widget* pParent = getWidgetParent()) pParent->checkChildInfo(1, this, m_touchMovePos);
    moveEvent();
}

void Widget::onTouchEnded(CCTouch* touch, CCEvent* event)
{
    CC_UNUSED_PARAM(event);
    CCKeepAlive keep(this);
    m_touchEndPos = touch->getLocation();
    // Read before the focus is cleared. It reflects the last begin, move or setFocused call, not a
    // new hit test at the end position: a touch that last moved outside ends as a cancel.
    const bool releasedOnWidget = m_bFocus;
    setFocused(false);
    if (Widget* pParent = getWidgetParent()) pParent->checkChildInfo(2, this, m_touchEndPos);
    if (releasedOnWidget) {
        releaseUpEvent();
    } else {
        cancelUpEvent();
    }
}

void Widget::onTouchCancelled(CCTouch* touch, CCEvent* event)
{
    CC_UNUSED_PARAM(event);
    CCKeepAlive keep(this);
    m_touchEndPos = touch->getLocation();
    setFocused(false);
    if (Widget* pParent = getWidgetParent()) pParent->checkChildInfo(3, this, m_touchEndPos);
    cancelUpEvent();
}

void Widget::checkChildInfo(int handleState, Widget* sender, const CCPoint& touchPoint)
{
    // The base version only passes the call upward, with the original sender unchanged, until an
    // override handles it or no widget parent is left.
    if (Widget* pParent = getWidgetParent()) pParent->checkChildInfo(handleState, sender, touchPoint);
}

void Widget::sendTouchEvent(TouchEventType type)
{
    // Nothing is sent unless both the target and the selector are set.
    if (m_pTouchEventListener && m_pfnTouchEventSelector)
        (m_pTouchEventListener->*m_pfnTouchEventSelector)(this, type);
}

void Widget::pushDownEvent()
{
    sendTouchEvent(TOUCH_EVENT_BEGAN);
}

void Widget::moveEvent()
{
    sendTouchEvent(TOUCH_EVENT_MOVED);
}

void Widget::releaseUpEvent()
{
    sendTouchEvent(TOUCH_EVENT_ENDED);
}

void Widget::cancelUpEvent()
{
    sendTouchEvent(TOUCH_EVENT_CANCELED);
}

void Widget::visit()
{
    // A disabled widget hides its whole subtree.
    if (!m_bEnabled) return;
    CCNodeRGBA::visit();
}

}  // namespace ui

NS_CC_END
