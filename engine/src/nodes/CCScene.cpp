/*
 * Handles a scene's life on stage and routes touches within it. On enter the scene registers with
 * the touch dispatcher; a new touch is then offered to registered nodes from the topmost down
 * until one accepts, and the pair is kept in m_takers. Later phases look the pair up there, and
 * end or cancel removes it. Touch and node are each retained per pair, so every way out of the map
 * has to release both.
 */
#include "CCScene.h"

#include "CCDirector.h"
#include "CCKeepAlive.h"
#include "CCNodeOrder.h"
#include "CCSet.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "ccCreateHelpers.h"

#include <algorithm>
#include <set>

NS_CC_BEGIN

namespace {

// Walks the tree in drawing order (negative z, the node, then the rest) without sorting the real child
// lists, skipping invisible subtrees, and collects the registered nodes it meets. Every drawn child
// counts: CCNode's own list, since a widget's getChildren() leaves out the nodes added to it.
void collectInDrawingOrder(CCNode* node, const std::set<CCNode*>& wanted, std::vector<CCNode*>& out)
{
    // Returning here drops the whole subtree, so a visible node under a hidden parent is not
    // collected.
    if (!node->isVisible()) return;
    std::vector<CCNode*> children;
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(node->CCNode::getChildren(), pObject)
    {
        children.push_back(static_cast<CCNode*>(pObject));
    }
    // Sorts the copied pointers, leaving the node's own list as it was.
    std::stable_sort(children.begin(), children.end(), ccNodeDrawsBefore);
    size_t i = 0;
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i) {
        collectInDrawingOrder(children[i], wanted, out);
    }
    // The loop above stopped at the first child with z of 0 or more, so the node falls between its
    // negative children and the rest.
    if (wanted.count(node)) out.push_back(node);
    for (; i < children.size(); ++i) {
        collectInDrawingOrder(children[i], wanted, out);
    }
}

// True when the node or an ancestor clips touches to its own rectangle (the world position of its origin,
// its content size) and the point lies outside it.
bool isTouchClippedAway(CCNode* node, const CCPoint& worldPoint)
{
    for (CCNode* p = node; p; p = p->getParent()) {
        if (!p->isNeedTouchClip()) continue;
        const CCPoint origin = p->convertToWorldSpace(CCPointZero);
        const CCSize& size = p->getContentSize();
        // The comparisons are strict, so a point exactly on an edge still counts as inside.
        if (worldPoint.x < origin.x || worldPoint.x > origin.x + size.width || worldPoint.y < origin.y ||
            worldPoint.y > origin.y + size.height) {
            return true;
        }
    }
    return false;
}

}  // namespace

CCScene::CCScene() : m_pTouchableNodes(new CCArray()), m_bRegisteredWithDispatcher(false)
{
    // Position then refers to the scene's corner, while the centre anchor still governs scaling
    // and rotation.
    m_bIgnoreAnchorPointForPosition = true;
    setAnchorPoint(CCPoint(0.5f, 0.5f));
}

CCScene::~CCScene()
{
    releaseTakers();
    m_pTouchableNodes->release();
}

CCScene* CCScene::create()
{
    CCScene* pRet = new CCScene();
    return ccAutoreleaseOrDelete(pRet, pRet->init());
}

bool CCScene::init()
{
    setContentSize(CCDirector::sharedDirector()->getWinSize());
    return true;
}

void CCScene::onEnter()
{
    CCNode::onEnter();
    // The flag keeps the dispatcher calls paired: one registration per enter, one removal per
    // exit.
    if (!m_bRegisteredWithDispatcher) {
        CCDirector::sharedDirector()->getTouchDispatcher()->addStandardDelegate(this, 0);
        m_bRegisteredWithDispatcher = true;
    }
}

void CCScene::onExit()
{
    if (m_bRegisteredWithDispatcher) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_bRegisteredWithDispatcher = false;
    }
    // Touches still held are dropped without an end or cancel reaching their nodes.
    releaseTakers();
    CCNode::onExit();
}

void CCScene::addTouchableNode(CCNode* node)
{
    CCAssert(node != NULL, "touchable node must be non-nil");
    if (!node || m_pTouchableNodes->containsObject(node)) return;
    m_pTouchableNodes->addObject(node);
}

void CCScene::removeTouchableNode(CCNode* node)
{
    if (!node) return;
    // One node may hold several touches, so the search goes on after a match. The node hears
    // nothing more of these touches, not even a cancel.
    for (auto it = m_takers.begin(); it != m_takers.end();) {
        if (it->second == node) {
            it->first->release();
            it->second->release();
            it = m_takers.erase(it);
        } else {
            ++it;
        }
    }
    m_pTouchableNodes->removeObject(node);
}

std::vector<CCNode*> CCScene::touchableNodesTopmostFirst()
{
    std::set<CCNode*> wanted;
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pTouchableNodes, pObject)
    {
        CCNode* pNode = static_cast<CCNode*>(pObject);
        // Registered nodes that are not running are left out here; hidden ones, or ones outside
        // this scene's tree, are left out by the walk.
        if (pNode->isRunning()) wanted.insert(pNode);
    }
    std::vector<CCNode*> ordered;
    if (!wanted.empty()) collectInDrawingOrder(this, wanted, ordered);
    std::reverse(ordered.begin(), ordered.end());
    return ordered;
}

void CCScene::ccTouchesBegan(CCSet* pTouches, CCEvent* pEvent)
{
    // Keep the candidates alive: a handler may remove nodes from the tree or the registry.
    CCArray* pKeepAlive = CCArray::createWithArray(m_pTouchableNodes);
    CC_UNUSED_PARAM(pKeepAlive);
    for (CCSetIterator it = pTouches->begin(); it != pTouches->end(); ++it) {
        CCTouch* pTouch = static_cast<CCTouch*>(*it);
        // A touch that already has a taker is not offered again; overwriting its entry would lose
        // the references held for it.
        if (m_takers.count(pTouch)) continue;
        // The order is worked out anew for each touch, because the handler of the previous one may
        // have changed the tree.
        for (CCNode* pNode : touchableNodesTopmostFirst()) {
            // A handler called earlier in this loop may have unregistered this node.
            if (!m_pTouchableNodes->containsObject(pNode)) continue;
            if (isTouchClippedAway(pNode, pTouch->getLocation())) continue;
            if (pNode->ccTouchBegan(pTouch, pEvent)) {
                pTouch->retain();
                pNode->retain();
                m_takers[pTouch] = pNode;
                break;
            }
        }
    }
}

void CCScene::forwardToTakers(CCSet* pTouches, CCEvent* pEvent, TouchPhase phase)
{
    // Iterates over a copy, so a handler that changes the incoming set does not disturb the loop.
    CCSet* pSnapshot = CCSet::create();
    for (CCSetIterator it = pTouches->begin(); it != pTouches->end(); ++it) pSnapshot->addObject(*it);
    for (CCSetIterator it = pSnapshot->begin(); it != pSnapshot->end(); ++it) {
        CCTouch* pTouch = static_cast<CCTouch*>(*it);
        auto found = m_takers.find(pTouch);
        if (found == m_takers.end()) continue;
        CCNode* pNode = found->second;
        // The handler may unregister or drop its node; it stays alive until the handler returns.
        CCKeepAlive keep(pNode);
        // For end and cancel the pair leaves the map before the handler runs. A handler that calls
        // removeTouchableNode or makes the scene exit then finds no entry to release a second
        // time.
        if (phase != kTouchMoved) {
            m_takers.erase(found);
            pNode->release();
            pTouch->release();
        }
        switch (phase) {
            case kTouchMoved:
                pNode->ccTouchMoved(pTouch, pEvent);
                break;
            case kTouchEnded:
                pNode->ccTouchEnded(pTouch, pEvent);
                break;
            case kTouchCancelled:
                pNode->ccTouchCancelled(pTouch, pEvent);
                break;
        }
    }
}

void CCScene::ccTouchesMoved(CCSet* pTouches, CCEvent* pEvent)
{
    forwardToTakers(pTouches, pEvent, kTouchMoved);
}

void CCScene::ccTouchesEnded(CCSet* pTouches, CCEvent* pEvent)
{
    forwardToTakers(pTouches, pEvent, kTouchEnded);
}

void CCScene::ccTouchesCancelled(CCSet* pTouches, CCEvent* pEvent)
{
    forwardToTakers(pTouches, pEvent, kTouchCancelled);
}

void CCScene::releaseTakers()
{
    std::map<CCTouch*, CCNode*> takers;
    // Empties the member first, so code run by one of the releases below sees no half-released
    // entries.
    takers.swap(m_takers);
    for (auto& entry : takers) {
        entry.first->release();
        entry.second->release();
    }
}

NS_CC_END
