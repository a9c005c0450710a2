/*
 * Keeps the tree of nodes and drives what depends on it: entering and exiting, visiting in draw
 * order, and the actions, selectors and touch flag tied to whether a node runs. Adding links a
 * child completely before it enters; removing lets it exit before it is unlinked. Handlers may
 * change the tree in the middle of a walk, so life-cycle walks go over a retained snapshot and
 * check the parent again. Sorting waits for a dirty flag that the next visit clears. Actions and
 * selectors started on a node that is not running are added paused, and onEnter() resumes them.
 */
#include "CCNode.h"

#include "CCActionManager.h"
#include "CCDirector.h"
#include "CCKeepAlive.h"
#include "CCNodeOrder.h"
#include "CCOffscreenRenderer.h"
#include "CCPrefetch.h"
#include "CCScene.h"
#include "CCScheduler.h"
#include "ccCreateHelpers.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

NS_CC_BEGIN

namespace {

// Arrival numbers keep equal z-orders in the order children were added (or reordered).
unsigned int s_globalOrderOfArrival = 1;

// A visit asks for the node a few children ahead before it visits this one: thousands of children lie
// all over the heap, and waiting for each node in turn is most of what their visits cost.
const size_t kVisitAhead = 4;
// What a frame's visit reads of a plain node lies in its first 64 bytes; a render reads the whole node.
const size_t kVisitedBytes = 64;

bool drawsBefore(CCObject* a, CCObject* b)
{
    return ccNodeDrawsBefore(static_cast<CCNode*>(a), static_cast<CCNode*>(b));
}

// The children as they are now, each retained until the snapshot goes: handlers called while walking
// them may add, remove or reorder children.
class ChildSnapshot
{
public:
    explicit ChildSnapshot(CCArray* pChildren)
    {
        CCObject* pObject = NULL;
        CCARRAY_FOREACH(pChildren, pObject)
        {
            pObject->retain();
            m_children.push_back(static_cast<CCNode*>(pObject));
        }
    }
    ~ChildSnapshot()
    {
        for (CCNode* pChild : m_children) pChild->release();
    }
    // A copy would release the children a second time in its destructor.
    ChildSnapshot(const ChildSnapshot&) = delete;
    ChildSnapshot& operator=(const ChildSnapshot&) = delete;

    const std::vector<CCNode*>& nodes() const { return m_children; }

private:
    std::vector<CCNode*> m_children;
};

// Calls fn for every child that still hangs under the parent when its turn comes.
template <typename F>
void forEachAttachedChild(CCNode* pParent, CCArray* pChildren, F fn)
{
    if (!pChildren) return;
    ChildSnapshot snapshot(pChildren);
    for (CCNode* pChild : snapshot.nodes()) {
        // The snapshot keeps a removed child alive but not attached. If the handler of A removes
        // its sibling B, B is still in the snapshot, its parent is now NULL and it is skipped. A
        // child added meanwhile is not in the snapshot at all.
        if (pChild->getParent() == pParent) fn(pChild);
    }
}

}  // namespace

// Round 0 is before every digest: a node never marked counts as changed in round 0.
unsigned int CCNode::s_uChangeRound = 1;

CCNode::CCNode()
    : m_pChildren(NULL),
      m_uDrawnChange(0),
      m_bVisible(true),
      m_bReorderChildDirty(false),
      m_bRunning(false),
      m_bIgnoreAnchorPointForPosition(false),
      m_pParent(NULL),
      m_nZOrder(0),
      m_uOrderOfArrival(0),
      m_fRotationX(0),
      m_fRotationY(0),
      m_fScaleX(1),
      m_fScaleY(1),
      m_fSkewX(0),
      m_fSkewY(0),
      m_fVertexZ(0),
      m_nTag(kCCNodeTagInvalid),
      m_pUserData(NULL),
      m_pUserObject(NULL),
      m_pMyUserObject(NULL),
      m_pScheduler(NULL),
      m_pActionManager(NULL),
      m_cDisplayedOpacity(255),
      m_cRealOpacity(255),
      m_tDisplayedColor(ccWHITE),
      m_tRealColor(ccWHITE),
      m_bCascadeColorEnabled(false),
      m_bCascadeOpacityEnabled(false),
      m_bOpacityModifyRGB(false),
      m_bTouchEnabled(false),
      m_bNeedTouchRoute(false),
      m_bTouchRouteEnabled(true),
      m_bTouchCaptureEnabled(true),
      m_bNeedTouchClip(false),
      m_pDigestRecord(NULL),
      m_pFreeDigestRecord(NULL)
{
    // Captured now: the battle swaps the director's pair while it builds its nodes.
    CCDirector* pDirector = CCDirector::sharedDirector();
    m_pScheduler = pDirector->getScheduler();
    // The node holds its own reference, so its scheduler and action manager stay valid after the
    // director has moved on to another pair.
    CC_SAFE_RETAIN(m_pScheduler);
    m_pActionManager = pDirector->getActionManager();
    CC_SAFE_RETAIN(m_pActionManager);
}

CCNode::~CCNode()
{
    setDigestRecord(NULL, NULL);
    CC_SAFE_RELEASE(m_pUserObject);
    CC_SAFE_RELEASE(m_pMyUserObject);
    CCObject* pObject = NULL;
    // Children may outlive this node when someone else retains them, so their parent pointers are
    // cleared before the list lets go of them.
    CCARRAY_FOREACH(m_pChildren, pObject)
    {
        static_cast<CCNode*>(pObject)->setParent(NULL);
    }
    CC_SAFE_RELEASE(m_pChildren);
    CC_SAFE_RELEASE(m_pActionManager);
    CC_SAFE_RELEASE(m_pScheduler);
}

CCNode* CCNode::create()
{
    CCNode* pRet = new CCNode();
    return ccAutoreleaseOrDelete(pRet, pRet->init());
}

bool CCNode::init()
{
    return true;
}

CCNodeRGBA* CCNodeRGBA::create()
{
    CCNodeRGBA* pRet = new CCNodeRGBA();
    return ccAutoreleaseOrDelete(pRet, pRet->init());
}

void CCNode::setUserObject(CCObject* pUserObject)
{
    // Retaining first matters when the same object is set again: releasing it first could drop its
    // last reference and destroy it. The other retained setters here keep this order too.
    CC_SAFE_RETAIN(pUserObject);
    CC_SAFE_RELEASE(m_pUserObject);
    m_pUserObject = pUserObject;
}

void CCNode::setMyUserObject(CCObject* pObject)
{
    CC_SAFE_RETAIN(pObject);
    CC_SAFE_RELEASE(m_pMyUserObject);
    m_pMyUserObject = pObject;
}

// Tree

void CCNode::addChild(CCNode* child)
{
    CCAssert(child != NULL, "Argument must be non-nil");
    if (!child) return;
    addChild(child, child->getZOrder(), child->getTag());
}

void CCNode::addChild(CCNode* child, int zOrder)
{
    CCAssert(child != NULL, "Argument must be non-nil");
    if (!child) return;
    addChild(child, zOrder, child->getTag());
}

// The child is in the list, has its tag, parent and arrival number, and shows the inherited colour
// before it enters, so its onEnter() sees a finished link. Under a parent that is not running it
// stays out until the parent's own onEnter() reaches it.
void CCNode::addChild(CCNode* child, int zOrder, int tag)
{
    CCAssert(child != NULL, "Argument must be non-nil");
    if (!child) return;
    CCAssert(child->m_pParent == NULL, "child already added. It can't be added again");
    // A child that already has a parent, even this one, stays where it is with its old z-order and
    // tag.
    if (child->m_pParent) return;

    insertChild(child, zOrder);
    child->m_nTag = tag;
    // This also marks the new parent chain as changed, which insertChild() and _setZOrder() do not
    // do themselves.
    child->setParent(this);
    child->setOrderOfArrival(s_globalOrderOfArrival++);
    if (m_bCascadeOpacityEnabled) child->updateDisplayedOpacity(m_cDisplayedOpacity);
    if (m_bCascadeColorEnabled) child->updateDisplayedColor(m_tDisplayedColor);

    if (m_bRunning) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void CCNode::insertChild(CCNode* child, int z)
{
    // The child is just appended here. Adding a hundred children between two visits therefore
    // costs one sort instead of a hundred.
    m_bReorderChildDirty = true;
    if (!m_pChildren) m_pChildren = new CCArray();
    m_pChildren->addObject(child);
    child->_setZOrder(z);
}

void CCNode::removeChild(CCNode* child)
{
    removeChild(child, true);
}

void CCNode::removeChild(CCNode* child, bool cleanup)
{
    // A NULL child or one that is not in this node's list is ignored.
    if (child == NULL || !m_pChildren || !m_pChildren->containsObject(child)) return;
    detachChild(child, cleanup);
}

void CCNode::removeChildByTag(int tag)
{
    removeChildByTag(tag, true);
}

void CCNode::removeChildByTag(int tag, bool cleanup)
{
    CCAssert(tag != kCCNodeTagInvalid, "Invalid tag");
    CCNode* child = getChildByTag(tag);
    if (child == NULL) {
        CCLOG("cocos2d: removeChildByTag(tag = %d): child not found!", tag);
        return;
    }
    removeChild(child, cleanup);
}

void CCNode::removeFromParent()
{
    removeFromParentAndCleanup(true);
}

void CCNode::removeFromParentAndCleanup(bool cleanup)
{
    // The parent's virtual removeChild() does the work, so a parent class with its own bookkeeping
    // takes part.
    if (m_pParent != NULL) m_pParent->removeChild(this, cleanup);
}

void CCNode::removeAllChildren()
{
    removeAllChildrenWithCleanup(true);
}

void CCNode::removeAllChildrenWithCleanup(bool cleanup)
{
    // Every child exits and is unlinked first; the list then loses them all in one pass, where removing
    // them one by one would be quadratic in large trees.
    if (!m_pChildren) return;
    std::unordered_set<CCObject*> unlinked;
    CCKeepAlive keep(this);  // an exiting child may remove this node from its own parent
    forEachAttachedChild(this, m_pChildren, [this, cleanup, &unlinked](CCNode* pChild) {
        exitChild(pChild, cleanup);
        if (pChild->m_pParent != this) return;  // moved elsewhere by a handler
        unlinkChild(pChild);
        unlinked.insert(pChild);
    });
    // The list is read after the handlers have run. Children they added are not in the unlinked
    // set and stay; those they moved elsewhere were not put in it.
    std::vector<CCObject*>& children = m_pChildren->data();
    std::vector<CCObject*> removed;
    // A partition keeps both groups intact, where a remove would leave unspecified pointers at the
    // tail. With A, B and a newly added X in the list and A and B unlinked, X moves to the front
    // and A and B are cut off. Being stable, it also keeps the order of the children that stay.
    auto kept = std::stable_partition(children.begin(), children.end(),
                                      [&unlinked](CCObject* pChild) { return unlinked.count(pChild) == 0; });
    removed.assign(kept, children.end());
    children.erase(kept, children.end());
    // Editing the vector directly bypasses the array's own reference counting, so the references
    // it held are given back by hand. This comes after the erase, so a child destroyed here is no
    // longer in the list.
    for (CCObject* pChild : removed) pChild->release();
}

void CCNode::detachChild(CCNode* child, bool doCleanup)
{
    // The list may hold the last reference, and the child is still used after its exit handlers
    // have run.
    CCKeepAlive keepChild(child);
    CCKeepAlive keep(this);  // the child's exit may remove this node from its own parent
    exitChild(child, doCleanup);
    // Looked up again because a handler may already have removed the child during its exit.
    if (m_pChildren && m_pChildren->containsObject(child)) {
        unlinkChild(child);
        m_pChildren->removeObject(child);
    }
}

void CCNode::unlinkChild(CCNode* child)
{
    // Marked here because once the child's parent is NULL, its own mark no longer climbs to this
    // node.
    markDrawnChange();
    child->setParent(NULL);
    // Full opacity and white stand for a parent that changes nothing, so the child shows its own
    // values again.
    if (m_bCascadeOpacityEnabled) child->updateDisplayedOpacity(255);
    if (m_bCascadeColorEnabled) child->updateDisplayedColor(ccWHITE);
}

void CCNode::exitChild(CCNode* child, bool doCleanup)
{
    // Both must be running: a child that has already exited does not exit twice. Cleanup does not
    // depend on this, so a child that never entered still loses its actions and selectors.
    if (m_bRunning && child->isRunning()) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (doCleanup) child->cleanup();
}

CCNode* CCNode::getChildByTag(int tag)
{
    CCAssert(tag != kCCNodeTagInvalid, "Invalid tag");
    // What a subclass lists as its children is among the node's own, so a node without any has none.
    if (!m_pChildren) return NULL;
    CCObject* pObject = NULL;
    // Direct children only, in list order. When two share a tag, the one found can change once a
    // sort has rearranged the list.
    CCARRAY_FOREACH(getChildren(), pObject)
    {
        CCNode* pNode = static_cast<CCNode*>(pObject);
        if (pNode->m_nTag == tag) return pNode;
    }
    return NULL;
}

CCScene* CCNode::getScene()
{
    CCNode* pRoot = this;
    while (pRoot->m_pParent) pRoot = pRoot->m_pParent;
    return dynamic_cast<CCScene*>(pRoot);
}

void CCNode::setZOrder(int zOrder)
{
    // With a parent, the change goes through reorderChild() so that the parent knows to sort
    // again; writing z alone would leave the old draw order.
    if (m_pParent) {
        m_pParent->reorderChild(this, zOrder);
    } else {
        _setZOrder(zOrder);
        markDrawnChange();
    }
}

void CCNode::reorderChild(CCNode* child, int zOrder)
{
    CCAssert(child != NULL, "Child must be non-nil");
    if (!child) return;
    m_bReorderChildDirty = true;
    // A fresh arrival number puts the child behind its siblings of equal z, even when z stays the
    // same. With arrivals 3, 4 and 5 at z 0, reordering the first gives it a later number and it
    // draws last. The setter also marks the change for drawing.
    child->setOrderOfArrival(s_globalOrderOfArrival++);
    child->_setZOrder(zOrder);
}

void CCNode::sortAllChildren()
{
    if (!m_bReorderChildDirty) return;
    // Sorts the list itself, so getChildren() shows draw order from here on.
    if (m_pChildren) std::stable_sort(m_pChildren->data().begin(), m_pChildren->data().end(), drawsBefore);
    m_bReorderChildDirty = false;
}

// Life cycle

void CCNode::onEnter()
{
    // Set before the children enter, so that a child added by one of their handlers is entered by
    // addChild().
    m_bRunning = true;
    if (m_bTouchEnabled) registerWithTouchDispatcher();
    // Only children not yet entered: one added during this loop has entered through addChild already.
    forEachAttachedChild(this, m_pChildren, [](CCNode* pChild) {
        if (!pChild->isRunning()) pChild->onEnter();
    });
    // Releases what was held back: actions and selectors added before entering were added paused.
    resumeSchedulerAndActions();
}

void CCNode::onEnterTransitionDidFinish()
{
    forEachAttachedChild(this, m_pChildren, [](CCNode* pChild) { pChild->onEnterTransitionDidFinish(); });
}

void CCNode::onExitTransitionDidStart()
{
    forEachAttachedChild(this, m_pChildren, [](CCNode* pChild) { pChild->onExitTransitionDidStart(); });
}

void CCNode::onExit()
{
    // Pausing keeps the actions and selectors, so a node removed without cleanup and added again
    // carries on with them in onEnter(). The running flag falls last, after the children have
    // exited.
    pauseSchedulerAndActions();
    if (m_bTouchEnabled) unregisterWithTouchDispatcher();
    forEachAttachedChild(this, m_pChildren, [](CCNode* pChild) {
        if (pChild->isRunning()) pChild->onExit();
    });
    m_bRunning = false;
}

void CCNode::cleanup()
{
    stopAllActions();
    unscheduleAllSelectors();
    // The walk does not ask whether a child is running, so paused actions and selectors deeper in
    // the tree go as well.
    forEachAttachedChild(this, m_pChildren, [](CCNode* pChild) { pChild->cleanup(); });
}

void CCNode::visit()
{
    if (!m_bVisible) return;
    CCRenderNodeScope renderScope(this);
    // Returning here skips the children too, not just this node's own draw().
    if (renderScope.paintsNothing()) return;
    sortAllChildren();
    if (!m_pChildren) {
        draw();
        return;
    }
    // Drawing changes no node tree, so the children are walked as they stand: a snapshot retaining each
    // of them cost 10,000 nodes a fifth of their frame (1.7-2.2 % of the budget against 1.5 %). The size
    // is read at every step all the same.
    const std::vector<CCObject*>& children = m_pChildren->data();
    const size_t aheadBytes = CCOffscreenRenderer::current() ? sizeof(CCNode) : kVisitedBytes;
    size_t i = 0;
    // Children with negative z are visited before the node draws itself, the rest after it. With
    // z-orders -1, 0 and 2 the order is the first child, this node, then the other two. Stopping
    // at the first z of 0 or more relies on the sort above.
    for (; i < children.size() && static_cast<CCNode*>(children[i])->m_nZOrder < 0; ++i) {
        static_cast<CCNode*>(children[i])->visit();
    }
    draw();
    for (; i < children.size(); ++i) {
        // With ten children, the step for index 0 asks for index 4 and the step for index 5 for
        // index 9; the last four steps ask for nothing.
        if (i + kVisitAhead < children.size()) ccPrefetch(children[i + kVisitAhead], aheadBytes);
        static_cast<CCNode*>(children[i])->visit();
    }
}

void CCNode::draw()
{
    if (CCOffscreenRenderer* renderer = CCOffscreenRenderer::current()) renderer->drawNode(this);
}

// Actions

void CCNode::setActionManager(CCActionManager* actionManager)
{
    if (actionManager == m_pActionManager) return;
    // The running actions belong to the old manager. After the switch this node's calls go to the
    // new one and could no longer stop them, so they are stopped first. Setting the same manager
    // again returns earlier and leaves them running.
    stopAllActions();
    CC_SAFE_RETAIN(actionManager);
    CC_SAFE_RELEASE(m_pActionManager);
    m_pActionManager = actionManager;
}

CCAction* CCNode::runAction(CCAction* action)
{
    CCAssert(action != NULL, "Argument must be non-nil");
    // The action is handed back even when there is no manager to run it.
    if (!action || !m_pActionManager) return action;
    // The last argument adds the action paused while the node is not running.
    m_pActionManager->addAction(action, this, !m_bRunning);
    return action;
}

void CCNode::stopAllActions()
{
    if (m_pActionManager) m_pActionManager->removeAllActionsFromTarget(this);
}

void CCNode::stopAction(CCAction* action)
{
    if (m_pActionManager) m_pActionManager->removeAction(action);
}

void CCNode::stopActionByTag(int tag)
{
    CCAssert(tag != kCCActionTagInvalid, "Invalid tag");
    if (m_pActionManager) m_pActionManager->removeActionByTag(tag, this);
}

CCAction* CCNode::getActionByTag(int tag)
{
    CCAssert(tag != kCCActionTagInvalid, "Invalid tag");
    return m_pActionManager ? m_pActionManager->getActionByTag(tag, this) : NULL;
}

unsigned int CCNode::numberOfRunningActions()
{
    return m_pActionManager ? m_pActionManager->numberOfRunningActionsInTarget(this) : 0;
}

// Scheduling

void CCNode::setScheduler(CCScheduler* scheduler)
{
    if (scheduler == m_pScheduler) return;
    // As with the action manager, selectors registered with the old scheduler would be out of this
    // node's reach after the switch.
    unscheduleAllSelectors();
    CC_SAFE_RETAIN(scheduler);
    CC_SAFE_RELEASE(m_pScheduler);
    m_pScheduler = scheduler;
}

bool CCNode::isScheduled(SEL_SCHEDULE selector)
{
    return m_pScheduler && m_pScheduler->isScheduled(selector, this);
}

void CCNode::scheduleUpdate()
{
    scheduleUpdateWithPriority(0);
}

void CCNode::scheduleUpdateWithPriority(int priority)
{
    if (m_pScheduler) m_pScheduler->scheduleUpdateForTarget(this, priority, !m_bRunning);
}

void CCNode::unscheduleUpdate()
{
    if (m_pScheduler) m_pScheduler->unscheduleUpdateForTarget(this);
}

void CCNode::schedule(SEL_SCHEDULE selector)
{
    schedule(selector, 0.0f, kCCRepeatForever, 0.0f);
}

void CCNode::schedule(SEL_SCHEDULE selector, float interval)
{
    schedule(selector, interval, kCCRepeatForever, 0.0f);
}

void CCNode::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay)
{
    CCAssert(selector, "Argument must be non-nil");
    CCAssert(interval >= 0, "Argument must be positive");
    if (!selector || !m_pScheduler) return;
    m_pScheduler->scheduleSelector(selector, this, interval, repeat, delay, !m_bRunning);
}

void CCNode::scheduleOnce(SEL_SCHEDULE selector, float delay)
{
    // Repeat counts the calls after the first, so 0 gives a single call once the delay has passed.
    schedule(selector, 0.0f, 0, delay);
}

void CCNode::unschedule(SEL_SCHEDULE selector)
{
    if (selector && m_pScheduler) m_pScheduler->unscheduleSelector(selector, this);
}

void CCNode::unscheduleAllSelectors()
{
    if (m_pScheduler) m_pScheduler->unscheduleAllForTarget(this);
}

void CCNode::resumeSchedulerAndActions()
{
    if (m_pScheduler) m_pScheduler->resumeTarget(this);
    if (m_pActionManager) m_pActionManager->resumeTarget(this);
}

void CCNode::pauseSchedulerAndActions()
{
    if (m_pScheduler) m_pScheduler->pauseTarget(this);
    if (m_pActionManager) m_pActionManager->pauseTarget(this);
}

// Touch

void CCNode::setTouchEnabled(bool value)
{
    // An unchanged value must stop here: registering or unregistering twice in a row would trip
    // the asserts in the registration pair.
    if (m_bTouchEnabled == value) return;
    m_bTouchEnabled = value;
    // Before the node runs, just the wish is stored; onEnter() registers it then, and onExit()
    // unregisters it.
    if (!m_bRunning) return;
    if (value) {
        registerWithTouchDispatcher();
    } else {
        unregisterWithTouchDispatcher();
    }
}

void CCNode::registerWithTouchDispatcher()
{
    CCAssert(!m_bNeedTouchRoute, "node already registered for touch routing");
    m_bNeedTouchRoute = true;
}

void CCNode::unregisterWithTouchDispatcher()
{
    CCAssert(m_bNeedTouchRoute, "node not registered for touch routing");
    // Clears the flag that registering set, so a node that leaves and enters again can register
    // anew without meeting the assert.
    m_bNeedTouchRoute = false;
}

NS_CC_END
