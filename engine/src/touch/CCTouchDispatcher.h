#ifndef ENGINE_TOUCH_CCTOUCHDISPATCHER_H
#define ENGINE_TOUCH_CCTOUCHDISPATCHER_H

// Hands touch events to delegates: targeted ones first, by ascending priority and the most recently added
// first among equals; a claiming delegate that swallows takes the touch out of the event. Then the
// standard delegates, in the same order, get the touches nobody swallowed. Adding, removing or
// re-prioritising during an event is applied after the whole event. Delegates that are CCObjects are
// retained until removed.

#include "CCObject.h"

#include <vector>

NS_CC_BEGIN

class CCTouchDelegate;
class CCSet;
class CCEvent;
class CCTouch;

enum
{
    CCTOUCHBEGAN,
    CCTOUCHMOVED,
    CCTOUCHENDED,
    CCTOUCHCANCELLED,
    ccTouchMax,
};

class CCTouchDispatcher : public CCObject
{
public:
    CCTouchDispatcher();
    ~CCTouchDispatcher();
    bool init();

    // Off drops whole events, also moves and ends of touches that began before.
    bool isDispatchEvents() { return m_bDispatchEvents; }
    void setDispatchEvents(bool bDispatchEvents) { m_bDispatchEvents = bDispatchEvents; }

    // Adding a registered delegate asserts.
    void addStandardDelegate(CCTouchDelegate* pDelegate, int nPriority);
    void addTargetedDelegate(CCTouchDelegate* pDelegate, int nPriority, bool bSwallowsTouches);
    void removeDelegate(CCTouchDelegate* pDelegate);
    void removeAllDelegates();
    void setPriority(int nPriority, CCTouchDelegate* pDelegate);

    void touches(CCSet* pTouches, CCEvent* pEvent, unsigned int uIndex);
    void touchesBegan(CCSet* touches, CCEvent* pEvent);
    void touchesMoved(CCSet* touches, CCEvent* pEvent);
    void touchesEnded(CCSet* touches, CCEvent* pEvent);
    void touchesCancelled(CCSet* touches, CCEvent* pEvent);

    // [H] Registered now (changes queued during an event count only after it).
    bool isRegistered(CCTouchDelegate* pDelegate);
    // [H] The targeted delegates that hold the touch now (took it as it began), in the order they are served.
    std::vector<CCTouchDelegate*> holdersOf(CCTouch* pTouch);

private:
    struct Handler;
    struct PendingChange;

    void apply(const PendingChange& change);
    void insertHandler(Handler* pHandler);
    Handler* findHandler(CCTouchDelegate* pDelegate);
    // Registered once the changes queued during the current event are applied.
    bool willBeRegistered(CCTouchDelegate* pDelegate);
    void destroyHandler(Handler* pHandler);
    void dispatchTargeted(CCSet* pTouches, CCSet* pUnswallowed, CCEvent* pEvent, unsigned int uIndex);
    void dispatchStandard(CCSet* pTouches, CCEvent* pEvent, unsigned int uIndex);

    std::vector<Handler*> m_targetedHandlers;
    std::vector<Handler*> m_standardHandlers;
    std::vector<PendingChange> m_pending;
    bool m_bLocked;
    bool m_bDispatchEvents;
    unsigned int m_uNextSerial;
};

NS_CC_END

#endif
