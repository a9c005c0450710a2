/*
 * Places pages in a row around m_curPageIdx and moves them by finger or by a timed scroll. Touches
 * on the view and touches of child widgets, which come in through checkChildInfo, feed the same
 * press, move and release handlers. A release picks a page and calls scrollToPage; update then
 * shifts the pages frame by frame until m_autoScrollDistance is used up and reports the turn. The
 * index changes when a scroll starts, so until it ends the pages are away from the places
 * getPositionXByIndex gives.
 */
#include "UIPageView.h"

#include "CCKeepAlive.h"
#include "CCPointExtension.h"
#include "ccCreateHelpers.h"

#include <algorithm>
#include <cmath>

NS_CC_BEGIN

namespace ui {

namespace {

// Seconds for a scroll of whatever length; the speed is worked out from the distance.
const float kAutoScrollDuration = 0.2f;
const float kChildFocusCancelOffset = 5.0f;
// Float steps of the scroll may stop a hair short of the target.
const float kScrollArrivalTolerance = 0.001f;

}  // namespace

// The page array is made here and not in init, because onSizeChanged walks it and must find it
// from the first size change on.
PageView::PageView()
    : m_pages(new CCArray()),
      m_curPageIdx(0),
      m_touchMoveDir(PAGEVIEW_TOUCHLEFT),
      m_touchStartLocation(0),
      m_touchMoveStartLocation(0),
      m_autoScrollDistance(0),
      m_autoScrollSpeed(0),
      m_autoScrollDir(0),
      m_isAutoScrolling(false),
      m_childFocusCancelOffset(kChildFocusCancelOffset),
      m_pPageViewEventListener(NULL),
      m_pfnPageViewEventSelector(NULL)
{
}

PageView::~PageView()
{
    // Gives back the reference that new left with the view.
    m_pages->release();
}

PageView* PageView::create()
{
    PageView* pView = new PageView();
    return ccAutoreleaseOrDelete(pView, pView->init());
}

bool PageView::init()
{
    if (!Layout::init()) return false;
    setTouchEnabled(true);
    // Neighbouring pages lie a full width outside the view, where they should neither be drawn nor
    // take touches.
    setClippingEnabled(true);
    return true;
}

std::string PageView::getDescription() const
{
    return "PageView";
}

void PageView::onEnter()
{
    Layout::onEnter();
    scheduleUpdate();
}

// Pages

void PageView::addPage(Layout* page)
{
    if (!page || m_pages->containsObject(page)) return;
    // Taken before the page is added, so the count is the new page's index. With three pages of
    // width 100 and the current index 1, the new page gets index 3 and x = (3 - 1) * 100 = 200.
    const int index = static_cast<int>(m_pages->count());
    m_pages->addObject(page);
    addChild(page);
    page->setSize(m_size);
    page->setPosition(CCPoint(getPositionXByIndex(index), 0));
}

void PageView::insertPage(Layout* page, int idx)
{
    if (idx < 0 || !page || m_pages->containsObject(page)) return;
    if (idx >= static_cast<int>(m_pages->count())) {
        addPage(page);
        return;
    }
    m_pages->insertObject(page, static_cast<unsigned int>(idx));
    addChild(page);
    page->setSize(m_size);
    // Pages behind the new one have moved up an index, so all are placed again. m_curPageIdx keeps
    // its number, so a page inserted at that index becomes the current one.
    updatePagePositions();
}

void PageView::removePage(Layout* page)
{
    if (!page || !m_pages->containsObject(page)) return;
    removeChild(page);
    m_pages->removeObject(page);
    const int count = static_cast<int>(m_pages->count());
    // Removing the last of three pages while it is current leaves two and sets the index to 1; an
    // empty view goes back to 0.
    if (m_curPageIdx >= count) m_curPageIdx = std::max(count - 1, 0);
    updatePagePositions();
}

void PageView::removePageAtIndex(int index)
{
    // An index out of range gives NULL, which removePage ignores.
    removePage(getPage(index));
}

void PageView::removeAllPages()
{
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pages, pObject)
    {
        removeChild(static_cast<Layout*>(pObject));
    }
    // Emptied after the loop, since the loop is still walking the array.
    m_pages->removeAllObjects();
    m_curPageIdx = 0;
}

Layout* PageView::getPage(int index)
{
    if (index < 0 || index >= static_cast<int>(m_pages->count())) return NULL;
    return static_cast<Layout*>(m_pages->objectAtIndex(static_cast<unsigned int>(index)));
}

float PageView::getPositionXByIndex(int idx)
{
    return m_size.width * static_cast<float>(idx - m_curPageIdx);
}

void PageView::updatePagePositions()
{
    for (int i = 0; i < static_cast<int>(m_pages->count()); ++i) {
        getPage(i)->setPosition(CCPoint(getPositionXByIndex(i), 0));
    }
}

void PageView::onSizeChanged()
{
    Layout::onSizeChanged();
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pages, pObject)
    {
        static_cast<Layout*>(pObject)->setSize(m_size);
    }
    // The x of a page is a multiple of the width, so new sizes call for new positions.
    updatePagePositions();
}

// Scrolling

void PageView::scrollToPage(int idx)
{
    Layout* pPage = getPage(idx);
    if (!pPage) return;
    m_curPageIdx = idx;
    // Measured from where the page is now, so a scroll goes on from the point a drag has reached.
    // A page at x = 100 gives a distance of -100, a speed of 500 per second and direction 0.
    m_autoScrollDistance = -pPage->getPositionX();
    m_autoScrollSpeed = std::fabs(m_autoScrollDistance) / kAutoScrollDuration;
    m_autoScrollDir = m_autoScrollDistance > 0 ? 1 : 0;
    // Set for a distance of 0 as well: the next update then ends the scroll at once and still
    // reports the turn.
    m_isAutoScrolling = true;
}

void PageView::update(float dt)
{
    if (!m_isAutoScrolling) return;
    // Direction 0 closes a negative distance by moving left, 1 a positive one by moving right.
    const float sign = m_autoScrollDir == 0 ? -1.0f : 1.0f;
    float step = m_autoScrollSpeed * dt;
    const float remaining = std::fabs(m_autoScrollDistance);
    // The last step is cut to what remains, so the pages do not overshoot. At speed 500 a frame of
    // 0.05 s moves 25; with 20 left it moves 20 and the scroll ends.
    if (step >= remaining - kScrollArrivalTolerance) {
        step = remaining;
        m_isAutoScrolling = false;
    }
    // The distance shrinks towards 0 by what the pages move: -100 with a step of 25 becomes -75
    // while the pages go 25 to the left.
    m_autoScrollDistance -= sign * step;
    if (!m_isAutoScrolling) m_autoScrollDistance = 0;
    movePages(sign * step);
    // Reported last, when the pages stand and the flag is down, so a listener can start another
    // scroll without this method overwriting it.
    if (!m_isAutoScrolling) pageTurningEvent();
}

void PageView::movePages(float offset)
{
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pages, pObject)
    {
        Layout* pPage = static_cast<Layout*>(pObject);
        pPage->setPosition(CCPoint(pPage->getPositionX() + offset, pPage->getPositionY()));
    }
}

void PageView::scrollPages(float touchOffset)
{
    if (m_pages->count() == 0) return;
    Layout* pFirst = getPage(0);
    Layout* pLast = getPage(static_cast<int>(m_pages->count()) - 1);
    // With three pages of width 100 and the middle one current, the first is at -100 and the last
    // at 100, so the offset may run from -100 to 100. At rest on the first page the upper limit is
    // 0 and a drag to the right moves nothing.
    const float maxOffset = -pFirst->getPositionX();
    const float minOffset = -pLast->getPositionX();
    movePages(std::max(minOffset, std::min(maxOffset, touchOffset)));
}

void PageView::handlePressLogic(const CCPoint& touchPoint)
{
    // Node space keeps the offsets in the units of the page positions, even when the view is
    // scaled.
    const CCPoint local = convertToNodeSpace(touchPoint);
    m_touchStartLocation = local.x;
    m_touchMoveStartLocation = local.x;
}

void PageView::handleMoveLogic(const CCPoint& touchPoint)
{
    const CCPoint local = convertToNodeSpace(touchPoint);
    const float offset = local.x - m_touchMoveStartLocation;
    // Moved along with each event, so the next offset is the travel since this one and not since
    // the press.
    m_touchMoveStartLocation = local.x;
    if (offset < 0) {
        m_touchMoveDir = PAGEVIEW_TOUCHLEFT;
    } else if (offset > 0) {
        m_touchMoveDir = PAGEVIEW_TOUCHRIGHT;
    }
    scrollPages(offset);
}

void PageView::handleReleaseLogic(const CCPoint& touchPoint)
{
    CC_UNUSED_PARAM(touchPoint);
    Layout* pCurrent = getPage(m_curPageIdx);
    // A view without pages has nothing to settle.
    if (!pCurrent) return;
    const float location = pCurrent->getPositionX();
    const float boundary = m_size.width / 2.0f;
    const int lastIndex = static_cast<int>(m_pages->count()) - 1;
    if (location <= -boundary) {
        // The limits matter at the ends, where there is no page to turn to and the current one is
        // scrolled back. With a width of 300, a page at -150 turns and one at -149 returns.
        scrollToPage(std::min(m_curPageIdx + 1, lastIndex));
    } else if (location >= boundary) {
        scrollToPage(std::max(m_curPageIdx - 1, 0));
    } else {
        scrollToPage(m_curPageIdx);
    }
}

// Touch

bool PageView::onTouchBegan(CCTouch* touch, CCEvent* event)
{
    // Its own listener may drop the view: kept alive to the end of the handler, as Widget's are.
    CCKeepAlive keep(this);
    // The base handler comes first, because the start position and the inside flag are read after
    // it.
    const bool taken = Layout::onTouchBegan(touch, event);
    if (m_bTouchBeganInside) handlePressLogic(m_touchStartPos);
    return taken;
}

void PageView::onTouchMoved(CCTouch* touch, CCEvent* event)
{
    CCKeepAlive keep(this);
    Layout::onTouchMoved(touch, event);
    handleMoveLogic(m_touchMovePos);
}

void PageView::onTouchEnded(CCTouch* touch, CCEvent* event)
{
    CCKeepAlive keep(this);
    Layout::onTouchEnded(touch, event);
    handleReleaseLogic(m_touchEndPos);
}

void PageView::onTouchCancelled(CCTouch* touch, CCEvent* event)
{
    CCKeepAlive keep(this);
    Layout::onTouchCancelled(touch, event);
    // A cancelled touch settles the pages like a finished one, or they would stay between two
    // places.
    handleReleaseLogic(m_touchEndPos);
}

void PageView::checkChildInfo(int handleState, Widget* sender, const CCPoint& touchPoint)
{
    interceptTouchEvent(handleState, sender, touchPoint);
}

void PageView::interceptTouchEvent(int handleState, Widget* sender, const CCPoint& touchPoint)
{
    switch (handleState) {
        case 0:
            handlePressLogic(touchPoint);
            break;
        case 1:
            // Measured on both axes from where the child's touch began. Smaller moves are not
            // passed on, so the first one beyond the limit carries the whole travel: after 3 and
            // then 7 points to the side, the pages move 7 at once.
            if (ccpDistance(sender->getTouchStartPos(), touchPoint) > m_childFocusCancelOffset) {
                sender->setFocused(false);
                handleMoveLogic(touchPoint);
            }
            break;
        // States other than press and move count as a release, so the pages settle however the
        // child's touch finishes.
        default:
            handleReleaseLogic(touchPoint);
            break;
    }
}

void PageView::addEventListenerPageView(CCObject* target, SEL_PageViewEvent selector)
{
    m_pPageViewEventListener = target;
    m_pfnPageViewEventSelector = selector;
}

void PageView::pageTurningEvent()
{
    // Reporting needs both a target and a selector; a NULL in either turns it off.
    if (m_pPageViewEventListener && m_pfnPageViewEventSelector) {
        (m_pPageViewEventListener->*m_pfnPageViewEventSelector)(this, PAGEVIEW_EVENT_TURNING);
    }
}

}  // namespace ui

NS_CC_END
