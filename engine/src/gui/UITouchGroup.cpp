/*
 * Runs the touch search over a tree of widgets and remembers in m_takers who accepted which touch.
 * A begin first drops old entries for its touch object, then recurses from the root widget until
 * an onTouchBegan returns true. Later phases look the touch up in m_takers and forward to the
 * recorded widget, and an end or cancel removes the entry. An entry owns one reference to its
 * widget, so the widget can still be called after it has left the tree.
 */
#include "UITouchGroup.h"

#include "CCKeepAlive.h"
#include "CCNodeOrder.h"
#include "UIHelper.h"
#include "ccCreateHelpers.h"

#include <algorithm>
#include <vector>

NS_CC_BEGIN

namespace ui {

namespace {

// The widget children of root, topmost (last drawn) first, without sorting the real list.
std::vector<Widget*> childrenTopmostFirst(Widget* root)
{
    std::vector<Widget*> children;
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(root->getChildren(), pObject)
    {
        children.push_back(static_cast<Widget*>(pObject));
    }
    // Ascending drawing order is reversed afterwards, so widgets drawn as A, B, C come back as C,
    // B, A. Between widgets that compare equal, the stable sort keeps list order and the later one
    // ends up in front.
    std::stable_sort(children.begin(), children.end(),
                     [](Widget* a, Widget* b) { return ccNodeDrawsBefore(a, b); });
    std::reverse(children.begin(), children.end());
    return children;
}

}  // namespace

TouchGroup::TouchGroup() : m_pRootWidget(NULL) {}

TouchGroup::~TouchGroup()
{
    // Touches still in progress hold references that no end or cancel will give back now.
    for (const Taker& taker : m_takers) taker.second->release();
    CC_SAFE_RELEASE(m_pRootWidget);
}

TouchGroup* TouchGroup::create()
{
    TouchGroup* pGroup = new TouchGroup();
    return ccAutoreleaseOrDelete(pGroup, pGroup->init());
}

bool TouchGroup::init()
{
    if (!CCLayer::init()) return false;
    m_pRootWidget = Layout::create();
    if (!m_pRootWidget) return false;
    // This reference is separate from the one held as a child, so m_pRootWidget stays valid even
    // if the layout is detached; the destructor releases it.
    m_pRootWidget->retain();
    addChild(m_pRootWidget);
    setTouchEnabled(true);
    return true;
}

void TouchGroup::onEnter()
{
    // Touches switched off earlier come back on whenever the group enters.
    setTouchEnabled(true);
    CCLayer::onEnter();
}

void TouchGroup::addWidget(Widget* widget)
{
    m_pRootWidget->addChild(widget);
}

void TouchGroup::removeWidget(Widget* widget)
{
    m_pRootWidget->removeChild(widget);
}

Widget* TouchGroup::getWidgetByTag(int tag)
{
    return UIHelper::seekWidgetByTag(m_pRootWidget, tag);
}

Widget* TouchGroup::getWidgetByName(const char* name)
{
    return UIHelper::seekWidgetByName(m_pRootWidget, name);
}

void TouchGroup::clear()
{
    m_pRootWidget->removeAllChildren();
}

bool TouchGroup::checkTouchEvent(Widget* root, CCTouch* touch, CCEvent* pEvent)
{
    // A hidden widget ends the search for its whole subtree. The enabled state is not tested here
    // but left to onTouchBegan.
    if (!root->isVisible()) return false;
    const std::vector<Widget*> children = childrenTopmostFirst(root);
    for (Widget* pChild : children) {
        if (checkTouchEvent(pChild, touch, pEvent)) return true;
    }
    // A BEGAN listener may remove the widget it was sent to; a widget that took the touch is then held by
    // the taker list.
    CCKeepAlive keep(root);
    if (!root->onTouchBegan(touch, pEvent)) return false;
    root->retain();
    m_takers.push_back(Taker(touch, root));
    return true;
}

bool TouchGroup::checkEventWidget(CCTouch* touch, CCEvent* pEvent)
{
    return checkTouchEvent(m_pRootWidget, touch, pEvent);
}

bool TouchGroup::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent)
{
    // A begin makes the touch object new: takers left from a touch whose end never came are dropped.
    releaseTakers(pTouch);
    return checkEventWidget(pTouch, pEvent);
}

void TouchGroup::ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent)
{
    for (Widget* pWidget : takersOf(pTouch)) pWidget->onTouchMoved(pTouch, pEvent);
}

void TouchGroup::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent)
{
    // The copied list keeps the loop valid if a listener changes m_takers.
    const std::vector<Widget*> widgets = takersOf(pTouch);
    for (Widget* pWidget : widgets) pWidget->onTouchEnded(pTouch, pEvent);
    releaseTakers(pTouch);
}

void TouchGroup::ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent)
{
    const std::vector<Widget*> widgets = takersOf(pTouch);
    for (Widget* pWidget : widgets) pWidget->onTouchCancelled(pTouch, pEvent);
    releaseTakers(pTouch);
}

std::vector<Widget*> TouchGroup::takersOf(CCTouch* touch) const
{
    std::vector<Widget*> widgets;
    for (const Taker& taker : m_takers) {
        if (taker.first == touch) widgets.push_back(taker.second);
    }
    return widgets;
}

void TouchGroup::releaseTakers(CCTouch* touch)
{
    std::vector<Widget*> released;
    auto kept = std::stable_partition(m_takers.begin(), m_takers.end(),
                                      [touch](const Taker& taker) { return taker.first != touch; });
    // Entries leave m_takers before any release, because a release may destroy a widget and run
    // further code.
    for (auto it = kept; it != m_takers.end(); ++it) released.push_back(it->second);
    m_takers.erase(kept, m_takers.end());
    for (Widget* pWidget : released) pWidget->release();
}

}  // namespace ui

NS_CC_END
