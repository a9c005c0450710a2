#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"

#include "CCNodeOrder.h"
#include "CCScene.h"
#include "CCTouch.h"
#include "Common/Units/Utils.h"
#include "CoreShared/Cocos2dEx/Nodes/CCScrollViewEx.h"
#include "cocos-ext.h"
#include "UIWidget.h"
#include "ccCreateHelpers.h"

#include <algorithm>
#include <vector>

using cocos2d::CCArray;
using cocos2d::CCEvent;
using cocos2d::CCNode;
using cocos2d::CCObject;
using cocos2d::CCPoint;
using cocos2d::CCTouch;
using cocos2d::ui::Widget;

namespace {

template <typename List>
bool isOutsideViewOf(List* pList, const CCPoint& worldPoint)
{
    const cocos2d::CCSize& view = pList->getViewSize();
    const cocos2d::CCRect box = cocos2d::CCRectApplyAffineTransform(cocos2d::CCRect(0, 0, view.width, view.height),
                                                                   pList->nodeToWorldTransform());
    return pList->isClippingToBounds() && !box.containsPoint(worldPoint);
}

// A list shows its cells only inside its view: outside it, neither the list nor what it holds takes a
// touch (a cell scrolled out would take taps over what lies beside the list).
bool isOutsideListView(CCNode* pNode, const CCPoint& worldPoint)
{
    if (CCScrollViewEx* pList = dynamic_cast<CCScrollViewEx*>(pNode)) return isOutsideViewOf(pList, worldPoint);
    if (auto* pList = dynamic_cast<cocos2d::extension::CCScrollView*>(pNode)) return isOutsideViewOf(pList, worldPoint);
    return false;
}

}  // namespace

TouchRouteNode::TouchRouteNode() : m_pRouteNodes(new CCArray()), m_pTakenNodes(new CCArray()), m_pScene(NULL)
{
    m_pRouteNodes->init();
    m_pTakenNodes->init();
}

TouchRouteNode::~TouchRouteNode()
{
    m_pRouteNodes->release();
    m_pTakenNodes->release();
}

TouchRouteNode* TouchRouteNode::create()
{
    TouchRouteNode* pRet = new TouchRouteNode();
    return cocos2d::ccAutoreleaseOrDelete(pRet, pRet->init());
}

bool TouchRouteNode::init()
{
    if (!CCNode::init()) return false;
    setTouchEnabled(true);
    return true;
}

void TouchRouteNode::addRouteNode(CCNode* pNode, bool bRoute)
{
    CC_UNUSED_PARAM(bRoute);
    m_pRouteNodes->addObject(pNode);
}

void TouchRouteNode::setParent(CCNode* parent)
{
    if (!parent && isTouchEnabled() && m_pScene) unregisterWithTouchDispatcher();
    CCNode::setParent(parent);
}

void TouchRouteNode::registerWithTouchDispatcher()
{
    CCAssert(!m_pScene, "!m_pScene");
    cocos2d::CCScene* pScene = getScene();
    CCAssert(pScene, "scene");
    if (!pScene) return;
    pScene->addTouchableNode(this);
    m_pScene = pScene;
    m_bNeedTouchRoute = true;
}

void TouchRouteNode::unregisterWithTouchDispatcher()
{
    CCAssert(m_pScene, "m_pScene");
    if (!m_pScene) return;
    // The scene may hold the last reference; keep this node alive until the flags are cleared.
    retain();
    m_pScene->removeTouchableNode(this);
    m_pScene = NULL;
    m_bNeedTouchRoute = false;
    release();
}

bool TouchRouteNode::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent)
{
    if (!isTouchEnabled()) return false;
    return routeTouchBegan(this, pTouch, pEvent);
}

bool TouchRouteNode::routeTouchBegan(CCNode* pRoot, CCTouch* pTouch, CCEvent* pEvent)
{
    if (pRoot) checkTouchEvent(pRoot, pTouch, pEvent);
    // A node of an earlier touch that has not ended keeps this one routed here too.
    return m_pTakenNodes->count() > 0;
}

bool TouchRouteNode::checkTouchEvent(CCNode* pNode, CCTouch* pTouch, CCEvent* pEvent)
{
    if (!pNode->isRunning() || !pNode->isVisible() || !pNode->isTouchRouteEnabled() ||
        !pNode->isTouchCaptureEnabled()) {
        return false;
    }
    if ((pNode->isNeedTouchClip() && !Utils::getNodeWorldRect(pNode).containsPoint(pTouch->getLocation())) ||
        isOutsideListView(pNode, pTouch->getLocation())) {
        return false;
    }

    Widget* pWidget = dynamic_cast<Widget*>(pNode);
    // A disabled panel blocks whatever it covers.
    if (pWidget && !pWidget->isEnabled() && pWidget->getChildrenCount() > 0) return false;
    // Topmost first, as drawn: a widget's child widgets and the nodes added to it share one order, the node's
    // own child list (a widget's getChildren() lists its widgets only). The snapshot keeps the candidates
    // alive and the walk stable while a handler changes the tree.
    std::vector<CCNode*> candidates;
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(pNode->CCNode::getChildren(), pObject)
    {
        candidates.push_back(static_cast<CCNode*>(pObject));
    }
    std::stable_sort(candidates.begin(), candidates.end(), cocos2d::ccNodeDrawsBefore);
    CCArray* pKeepAlive = CCArray::createWithArray(pNode->CCNode::getChildren());
    CC_UNUSED_PARAM(pKeepAlive);
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        if (checkTouchEvent(*it, pTouch, pEvent)) return true;
    }
    return offerTouch(pNode, pTouch, pEvent);
}

bool TouchRouteNode::offerTouch(CCNode* pNode, CCTouch* pTouch, CCEvent* pEvent)
{
    // Route nodes route for themselves.
    if (dynamic_cast<TouchRouteNode*>(pNode)) return false;
    Widget* pWidget = dynamic_cast<Widget*>(pNode);
    bool bTaken = pWidget ? pWidget->onTouchBegan(pTouch, pEvent)
                          : pNode->isNeedTouchRoute() && pNode->ccTouchBegan(pTouch, pEvent);
    if (bTaken) m_pTakenNodes->addObject(pNode);
    return bTaken;
}

void TouchRouteNode::forwardToTakers(CCTouch* pTouch, CCEvent* pEvent, TouchPhase phase)
{
    // Handlers may take new touches or leave the tree; they see the list as it was.
    CCArray* pTakers = CCArray::createWithArray(m_pTakenNodes);
    if (phase != kRouteMoved) m_pTakenNodes->removeAllObjects();
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(pTakers, pObject)
    {
        CCNode* pNode = static_cast<CCNode*>(pObject);
        Widget* pWidget = dynamic_cast<Widget*>(pNode);
        switch (phase) {
            case kRouteMoved:
                if (pWidget) pWidget->onTouchMoved(pTouch, pEvent);
                else pNode->ccTouchMoved(pTouch, pEvent);
                break;
            case kRouteEnded:
                if (pWidget) pWidget->onTouchEnded(pTouch, pEvent);
                else pNode->ccTouchEnded(pTouch, pEvent);
                break;
            case kRouteCancelled:
                if (pWidget) pWidget->onTouchCancelled(pTouch, pEvent);
                else pNode->ccTouchCancelled(pTouch, pEvent);
                break;
        }
    }
}

void TouchRouteNode::ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent)
{
    forwardToTakers(pTouch, pEvent, kRouteMoved);
}

void TouchRouteNode::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent)
{
    forwardToTakers(pTouch, pEvent, kRouteEnded);
}

void TouchRouteNode::ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent)
{
    forwardToTakers(pTouch, pEvent, kRouteCancelled);
}
