/*
 * Routes each touch event through two sorted handler lists, targeted first and standard second.
 * Targeted handlers see touches one by one, and a handler's claimed set, filled when ccTouchBegan
 * returns true, decides who receives the later moves, end or cancel. Standard handlers get
 * whatever set of touches is left unswallowed. While an event runs, m_bLocked makes every change
 * to the lists go to m_pending, and the outermost touches call applies them in order afterwards.
 * Handlers are owned by their list or, until inserted, by their queued add.
 */
#include "CCTouchDispatcher.h"

#include "CCSet.h"
#include "CCTouch.h"
#include "CCTouchDelegateProtocol.h"

#include <algorithm>

NS_CC_BEGIN

struct CCTouchDispatcher::Handler
{
    CCTouchDelegate* delegate;
    CCObject* object;  // the delegate as a CCObject (retained), or NULL
    int priority;
    // Matters only together with a claim: an unclaimed touch goes on to the next handler whatever
    // this says.
    bool swallows;
    bool targeted;
    // Taken when the add is called, not when it is applied, and kept through priority changes.
    unsigned int serial;
    CCSet* claimed;  // touches this targeted delegate took
};

struct CCTouchDispatcher::PendingChange
{
    enum Kind
    {
        kAdd,
        kRemove,
        kRemoveAll,
        kSetPriority,
    };
    Kind kind;
    // Set only for kAdd, where the queue owns the handler until it is inserted or the dispatcher
    // is destroyed.
    Handler* handler;
    CCTouchDelegate* delegate;
    int priority;
};

namespace {

// Ascending priority; among equals the most recently added first.
bool servedBefore(int priorityA, unsigned int serialA, int priorityB, unsigned int serialB)
{
    // Priority -1 with serial 1 comes before priority 0 with serial 5, which comes before priority
    // 0 with serial 3.
    if (priorityA != priorityB) return priorityA < priorityB;
    return serialA > serialB;
}

}  // namespace

CCTouchDispatcher::CCTouchDispatcher() : m_bLocked(false), m_bDispatchEvents(true), m_uNextSerial(1) {}

CCTouchDispatcher::~CCTouchDispatcher()
{
    // Unlocked so that removeAllDelegates below takes effect at once; a queued removal would never
    // be applied.
    m_bLocked = false;
    for (const PendingChange& change : m_pending) {
        if (change.kind == PendingChange::kAdd) destroyHandler(change.handler);
    }
    m_pending.clear();
    removeAllDelegates();
}

bool CCTouchDispatcher::init()
{
    m_bDispatchEvents = true;
    return true;
}

CCTouchDispatcher::Handler* CCTouchDispatcher::findHandler(CCTouchDelegate* pDelegate)
{
    for (Handler* pHandler : m_targetedHandlers) {
        if (pHandler->delegate == pDelegate) return pHandler;
    }
    for (Handler* pHandler : m_standardHandlers) {
        if (pHandler->delegate == pDelegate) return pHandler;
    }
    return NULL;
}

bool CCTouchDispatcher::isRegistered(CCTouchDelegate* pDelegate)
{
    return findHandler(pDelegate) != NULL;
}

std::vector<CCTouchDelegate*> CCTouchDispatcher::holdersOf(CCTouch* pTouch)
{
    std::vector<CCTouchDelegate*> holders;
    for (Handler* pHandler : m_targetedHandlers)
        if (pHandler->claimed->containsObject(pTouch)) holders.push_back(pHandler->delegate);
    return holders;
}

bool CCTouchDispatcher::willBeRegistered(CCTouchDelegate* pDelegate)
{
    // Replays the changes queued during the current event on top of the registered state.
    bool registered = findHandler(pDelegate) != NULL;
    // Order decides: a queued remove followed by an add leaves the delegate registered, an add
    // followed by a remove-all does not. Priority changes have no effect on the answer.
    for (const PendingChange& change : m_pending) {
        if (change.kind == PendingChange::kAdd && change.handler->delegate == pDelegate) registered = true;
        if (change.kind == PendingChange::kRemove && change.delegate == pDelegate) registered = false;
        if (change.kind == PendingChange::kRemoveAll) registered = false;
    }
    return registered;
}

void CCTouchDispatcher::addStandardDelegate(CCTouchDelegate* pDelegate, int nPriority)
{
    CCAssert(pDelegate != NULL, "delegate must be non-nil");
    if (!pDelegate) return;
    CCAssert(!willBeRegistered(pDelegate), "delegate already added to touch dispatcher");
    // CCAssert can be compiled out; a duplicate add is then ignored, which keeps a delegate in at
    // most one list, as findHandler expects.
    if (willBeRegistered(pDelegate)) return;
    // For a delegate that is not a CCObject the cast gives NULL and nothing is retained, so its
    // owner must remove it before destroying it.
    Handler* pHandler = new Handler{
        pDelegate, dynamic_cast<CCObject*>(pDelegate), nPriority, false, false, m_uNextSerial++, NULL};
    CC_SAFE_RETAIN(pHandler->object);
    if (m_bLocked) {
        m_pending.push_back(PendingChange{PendingChange::kAdd, pHandler, pDelegate, nPriority});
    } else {
        insertHandler(pHandler);
    }
}

void CCTouchDispatcher::addTargetedDelegate(CCTouchDelegate* pDelegate, int nPriority, bool bSwallowsTouches)
{
    CCAssert(pDelegate != NULL, "delegate must be non-nil");
    if (!pDelegate) return;
    CCAssert(!willBeRegistered(pDelegate), "delegate already added to touch dispatcher");
    if (willBeRegistered(pDelegate)) return;
    Handler* pHandler = new Handler{
        pDelegate,  dynamic_cast<CCObject*>(pDelegate), nPriority, bSwallowsTouches, true, m_uNextSerial++,
        new CCSet()};
    // Retained even if the add is only queued below, so the delegate is still there when the
    // change is applied.
    CC_SAFE_RETAIN(pHandler->object);
    if (m_bLocked) {
        m_pending.push_back(PendingChange{PendingChange::kAdd, pHandler, pDelegate, nPriority});
    } else {
        insertHandler(pHandler);
    }
}

void CCTouchDispatcher::insertHandler(Handler* pHandler)
{
    std::vector<Handler*>& list = pHandler->targeted ? m_targetedHandlers : m_standardHandlers;
    // Finds the first handler the new one precedes. With priorities 0 (serial 4) and 5 (serial 2)
    // in the list, a new 5 with serial 7 goes between them. If it precedes none, the position is
    // the end.
    auto position = std::find_if(list.begin(), list.end(), [pHandler](const Handler* pOther) {
        return servedBefore(pHandler->priority, pHandler->serial, pOther->priority, pOther->serial);
    });
    list.insert(position, pHandler);
}

void CCTouchDispatcher::destroyHandler(Handler* pHandler)
{
    CC_SAFE_RELEASE(pHandler->claimed);
    // The handler is deleted before the delegate is released, since that release may run the
    // delegate's destructor, which may call the dispatcher again. Callers take the handler out of
    // its list first for the same reason.
    CCObject* pObject = pHandler->object;
    delete pHandler;
    CC_SAFE_RELEASE(pObject);
}

void CCTouchDispatcher::removeDelegate(CCTouchDelegate* pDelegate)
{
    if (!pDelegate) return;
    apply(PendingChange{PendingChange::kRemove, NULL, pDelegate, 0});
}

void CCTouchDispatcher::removeAllDelegates()
{
    apply(PendingChange{PendingChange::kRemoveAll, NULL, NULL, 0});
}

void CCTouchDispatcher::setPriority(int nPriority, CCTouchDelegate* pDelegate)
{
    if (!pDelegate) return;
    apply(PendingChange{PendingChange::kSetPriority, NULL, pDelegate, nPriority});
}

void CCTouchDispatcher::apply(const PendingChange& change)
{
    // Keeps the lists and handlers intact while an event walks them. A delegate removed in
    // mid-event therefore stays retained and can still be called until the event is over.
    if (m_bLocked) {
        m_pending.push_back(change);
        return;
    }
    switch (change.kind) {
        case PendingChange::kAdd:
            insertHandler(change.handler);
            break;
        case PendingChange::kRemove: {
            Handler* pHandler = findHandler(change.delegate);
            if (!pHandler) break;
            std::vector<Handler*>& list = pHandler->targeted ? m_targetedHandlers : m_standardHandlers;
            list.erase(std::remove(list.begin(), list.end(), pHandler), list.end());
            destroyHandler(pHandler);
            break;
        }
        case PendingChange::kRemoveAll: {
            std::vector<Handler*> all;
            // Both lists are emptied before any handler is destroyed, so a delegate that removes
            // itself in its destructor finds nothing instead of a handler already deleted.
            all.swap(m_targetedHandlers);
            all.insert(all.end(), m_standardHandlers.begin(), m_standardHandlers.end());
            m_standardHandlers.clear();
            for (Handler* pHandler : all) destroyHandler(pHandler);
            break;
        }
        case PendingChange::kSetPriority: {
            Handler* pHandler = findHandler(change.delegate);
            // An unknown delegate or an unchanged priority leaves the order as it is.
            if (!pHandler || pHandler->priority == change.priority) break;
            std::vector<Handler*>& list = pHandler->targeted ? m_targetedHandlers : m_standardHandlers;
            list.erase(std::remove(list.begin(), list.end(), pHandler), list.end());
            pHandler->priority = change.priority;
            // Reinserted with its old serial, so among its new equals it is placed by when it was
            // added, not by when its priority changed. Its claimed touches stay with it.
            insertHandler(pHandler);
            break;
        }
    }
}

void CCTouchDispatcher::dispatchTargeted(CCSet* pTouches, CCSet* pUnswallowed, CCEvent* pEvent,
                                         unsigned int uIndex)
{
    const std::vector<Handler*> handlers = m_targetedHandlers;
    for (CCSetIterator it = pTouches->begin(); it != pTouches->end(); ++it) {
        CCTouch* pTouch = static_cast<CCTouch*>(*it);
        for (Handler* pHandler : handlers) {
            CCTouchDelegate* pDelegate = pHandler->delegate;
            bool bClaimed = false;
            if (uIndex == CCTOUCHBEGAN) {
                // Handlers are asked in order until one claims and swallows. If the first claims
                // without swallowing and the second claims and swallows, both own the touch, while
                // the third and the standard delegates never see it.
                bClaimed = pDelegate->ccTouchBegan(pTouch, pEvent);
                if (bClaimed) pHandler->claimed->addObject(pTouch);
            } else if (pHandler->claimed->containsObject(pTouch)) {
                bClaimed = true;
                if (uIndex == CCTOUCHMOVED) {
                    pDelegate->ccTouchMoved(pTouch, pEvent);
                } else {
                    // The claim ends before the callback, so holdersOf no longer lists this
                    // delegate if asked from inside it. The event's own set still holds the touch.
                    pHandler->claimed->removeObject(pTouch);
                    if (uIndex == CCTOUCHENDED) {
                        pDelegate->ccTouchEnded(pTouch, pEvent);
                    } else {
                        pDelegate->ccTouchCancelled(pTouch, pEvent);
                    }
                }
            }
            if (bClaimed && pHandler->swallows) {
                // Taken out of the second copy only; removing it from pTouches would disturb the
                // iteration in progress.
                pUnswallowed->removeObject(pTouch);
                break;
            }
        }
    }
}

void CCTouchDispatcher::dispatchStandard(CCSet* pTouches, CCEvent* pEvent, unsigned int uIndex)
{
    const std::vector<Handler*> handlers = m_standardHandlers;
    for (Handler* pHandler : handlers) {
        CCTouchDelegate* pDelegate = pHandler->delegate;
        switch (uIndex) {
            case CCTOUCHBEGAN:
                // Every standard delegate gets the same set object, not a copy of its own.
                pDelegate->ccTouchesBegan(pTouches, pEvent);
                break;
            case CCTOUCHMOVED:
                pDelegate->ccTouchesMoved(pTouches, pEvent);
                break;
            case CCTOUCHENDED:
                pDelegate->ccTouchesEnded(pTouches, pEvent);
                break;
            case CCTOUCHCANCELLED:
                pDelegate->ccTouchesCancelled(pTouches, pEvent);
                break;
        }
    }
}

void CCTouchDispatcher::touches(CCSet* pTouches, CCEvent* pEvent, unsigned int uIndex)
{
    if (!m_bDispatchEvents || !pTouches || uIndex >= ccTouchMax) return;
    // A handler may start another event from inside this one. The saved value keeps the lock on
    // when the inner call ends, and the inner call returns without applying changes the outer one
    // is not ready for.
    const bool bWasLocked = m_bLocked;
    m_bLocked = true;

    // One copy is walked while the other shrinks as touches are swallowed; the caller's set is
    // left as it was.
    CCSet* pEventTouches = pTouches->copy();
    CCSet* pUnswallowed = pTouches->copy();
    if (!m_targetedHandlers.empty()) dispatchTargeted(pEventTouches, pUnswallowed, pEvent, uIndex);
    if (!m_standardHandlers.empty() && pUnswallowed->count() > 0)
        dispatchStandard(pUnswallowed, pEvent, uIndex);
    pEventTouches->release();
    pUnswallowed->release();

    m_bLocked = bWasLocked;
    if (m_bLocked) return;
    while (!m_pending.empty()) {
        std::vector<PendingChange> pending;
        // Swapped out first, so that a change queued while this batch is applied lands in
        // m_pending and not in the vector being walked; the loop then picks it up.
        pending.swap(m_pending);
        for (const PendingChange& change : pending) apply(change);
    }
}

void CCTouchDispatcher::touchesBegan(CCSet* touches, CCEvent* pEvent)
{
    this->touches(touches, pEvent, CCTOUCHBEGAN);
}

void CCTouchDispatcher::touchesMoved(CCSet* touches, CCEvent* pEvent)
{
    this->touches(touches, pEvent, CCTOUCHMOVED);
}

void CCTouchDispatcher::touchesEnded(CCSet* touches, CCEvent* pEvent)
{
    this->touches(touches, pEvent, CCTOUCHENDED);
}

void CCTouchDispatcher::touchesCancelled(CCSet* touches, CCEvent* pEvent)
{
    // Claims end here just as for ended touches, but the delegates hear of it through their cancel
    // handlers.
    this->touches(touches, pEvent, CCTOUCHCANCELLED);
}

NS_CC_END
