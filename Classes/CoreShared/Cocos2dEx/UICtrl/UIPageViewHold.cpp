/*
 * Tells a click, a hold and a drag apart on a page view and reports them to m_pHoldDelegate.
 * onTouchBegan records the start and schedules updateClock; onTouchMoved sets m_bMoveOver once the
 * finger has gone far enough, and updateClock sets m_bHoldFired if it has not. onTouchEnded picks
 * the callback from these two flags and then clears them. With m_bIgnoreMove set, moves are
 * reported as drags instead of being passed to the page view.
 */
#include "CoreShared/Cocos2dEx/UICtrl/UIPageViewHold.h"

#include "cocos2d.h"
#include "Common/CommonImp.h"
#include "Common/Units/RetainInto.h"
#include "Common/Units/Time.h"

NS_CC_BEGIN
namespace ui {

namespace {

const float kHoldTick = 0.5f;

int serverSecondNow()
{
    return static_cast<int>(Singleton<Clock>::instance()->getServerUtcTimeNow());
}

}  // namespace

UIPageViewHold::UIPageViewHold() {}

UIPageViewHold::~UIPageViewHold()
{
    setBeganTouch(nullptr);
    setBeganEvent(nullptr);
}

void UIPageViewHold::setBeganTouch(CCTouch* pTouch)
{
    retainInto(m_pBeganTouch, pTouch);
}

void UIPageViewHold::setBeganEvent(CCEvent* pEvent)
{
    retainInto(m_pBeganEvent, pEvent);
}

bool UIPageViewHold::checkMoveOverOffset(CCTouch* pTouch)
{
    // Once true it stays true for the touch, so a finger that comes back to its start does not
    // count as a click.
    return m_bMoveOver || ccpDistance(pTouch->getLocation(), m_beginPoint) >= kMoveOverOffset;
}

bool UIPageViewHold::onTouchBegan(CCTouch* pTouch, CCEvent* pEvent)
{
    if (!PageView::onTouchBegan(pTouch, pEvent)) return false;
    m_beginPoint = pTouch->getLocation();
    m_nBeginTime = serverSecondNow();
    m_bHoldFired = false;
    m_bMoveOver = false;
    // updateClock receives no touch, so this one is kept for it to ask for a location.
    setBeganTouch(pTouch);
    setBeganEvent(pEvent);
    schedule(schedule_selector(UIPageViewHold::updateClock), kHoldTick);
    return true;
}

void UIPageViewHold::onTouchMoved(CCTouch* pTouch, CCEvent* pEvent)
{
    if (m_bHoldFired) return;
    const bool bMovedBefore = m_bMoveOver;
    m_bMoveOver = checkMoveOverOffset(pTouch);
    // Within the first points the pages stay put, so a shaky tap still counts as a tap.
    if (!m_bMoveOver) return;
    if (!m_bIgnoreMove) {
        PageView::onTouchMoved(pTouch, pEvent);
        return;
    }
    Widget::onTouchMoved(pTouch, pEvent);
    if (!m_pHoldDelegate) return;
    CCPoint location = pTouch->getLocation();
    // The flag as it was before this move separates the first move past the limit, which begins
    // the drag, from the later ones.
    if (bMovedBefore) {
        m_pHoldDelegate->onUIPageViewDrag(this, m_beginPoint, location);
    } else {
        m_pHoldDelegate->onUIPageViewDragBegan(this, m_beginPoint, location);
    }
}

void UIPageViewHold::updateClock(float)
{
    // Times are whole seconds, so the hold fires on the first tick in a later second than the
    // press: pressed at 10.1, the tick at 10.6 still reads 10 and the one at 11.1 fires.
    if (serverSecondNow() - m_nBeginTime <= 0) return;
    m_bHoldFired = !m_bMoveOver;
    // A moved touch keeps the tick until it ends.
    if (m_bMoveOver) return;
    // Read before stopHoldClock, which lets go of the kept touch.
    CCPoint location = m_pBeganTouch ? m_pBeganTouch->getLocation() : m_beginPoint;
    stopHoldClock();
    if (m_pHoldDelegate) m_pHoldDelegate->onSelectHold(this, location);
}

void UIPageViewHold::onTouchEnded(CCTouch* pTouch, CCEvent* pEvent)
{
    stopHoldClock();
    if (m_bHoldFired) {
        // A hold ends off the screen, so neither the pages nor anything after them take it as a tap.
        const CCPoint offScreen = CCDirector::sharedDirector()->convertToUI(ccp(-100, -100));
        pTouch->setTouchInfo(pTouch->getID(), offScreen.x, offScreen.y);
    }
    if (m_bTouchBeganInside) PageView::onTouchEnded(pTouch, pEvent);
    CCPoint location = pTouch->getLocation();
    if (m_pHoldDelegate) {
        if (m_bMoveOver) {
            if (m_bIgnoreMove) m_pHoldDelegate->onUIPageViewDragEnd(this, m_beginPoint, location);
        } else if (m_bHoldFired) {
            // updateClock has already sent onSelectHold for this touch; this second call marks the
            // release and carries the off-screen point.
            m_pHoldDelegate->onSelectHold(this, location);
        } else {
            m_pHoldDelegate->onSelectClick(this, location);
        }
    }
    // Comes last because the callbacks above need the flags and m_beginPoint.
    resetTouchState();
}

void UIPageViewHold::onTouchCancelled(CCTouch* pTouch, CCEvent* pEvent)
{
    stopHoldClock();
    if (m_bTouchBeganInside) PageView::onTouchCancelled(pTouch, pEvent);
    // A cancelled drag is reported as ending where it began, so it covers no distance.
    if (m_pHoldDelegate && m_bMoveOver && m_bIgnoreMove) m_pHoldDelegate->onUIPageViewDragEnd(this, m_beginPoint, m_beginPoint);
    resetTouchState();
}

void UIPageViewHold::onExit()
{
    resetTouchState();
    PageView::onExit();
}

void UIPageViewHold::stopHoldClock()
{
    unschedule(schedule_selector(UIPageViewHold::updateClock));
    setBeganTouch(nullptr);
    setBeganEvent(nullptr);
}

void UIPageViewHold::resetTouchState()
{
    m_bHoldFired = false;
    m_bMoveOver = false;
    m_beginPoint = CCPointZero;
    m_nBeginTime = 0;
}

}  // namespace ui
NS_CC_END
