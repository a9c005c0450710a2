/*
 * Scrolls, zooms and clips a container child inside a view window. ccTouchMoved drags with one
 * finger and pinches with two, and ccTouchEnded starts a glide if a single finger had moved. Drag,
 * glide and zoom place the container through setContentOffset, which tells the delegate, while the
 * settling move runs as an action on the container with a scheduled method sending the notices.
 * m_bDragging ends a running glide when a finger lands, and m_tScrollDistance hands the last drag
 * step to the next glide. Drawing is wrapped in a scissor that beforeDraw sets and afterDraw
 * undoes.
 */
#include "CoreShared/Cocos2dEx/Nodes/CCScrollViewEx.h"

#include "CCActionEase.h"
#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCApplication.h"
#include "CCArray.h"
#include "CCEGLView.h"
#include "CCGL.h"
#include "CCPointExtension.h"
#include "CCTouch.h"
#include "ccCreateHelpers.h"

#include <algorithm>
#include <cmath>

using namespace cocos2d;

const float CCScrollViewEx::kBounceMargin = 15.0f;
const float CCScrollViewEx::kSettleDuration = 0.8f;

namespace {

// Each glide step is 95% of the one before, and the glide ends once both axes are down to 1 point.
// A first step of 20 points gets there after 59 steps, unless a margin stops it sooner.
const float kGlideSlowdown = 0.95f;
const float kGlideStopDistance = 1.0f;
// Past an end the content follows the finger at a fifth of its speed.
const float kEdgeResistance = 5.0f;
const float kElasticPeriod = 0.5f;
// A drag starts once the finger has moved 7/160 inch.
const float kDragStartInches = 7.0f / 160.0f;

// The mean of the two view scales turns points into pixels, and the DPI turns those into inches.
// At scale 2 and 320 DPI, 7 points are 14 pixels, or 7/160 inch. The sign is kept, so callers
// compare the absolute value.
float pointsToInches(float points)
{
    CCEGLView* pView = CCEGLView::sharedOpenGLView();
    return points * ((pView->getScaleX() + pView->getScaleY()) / 2) / CCDevice::getDPI();
}

// With direction None both this and hasVertical are false, so relocateContainer leaves both
// coordinates as they are.
bool hasHorizontal(CCScrollViewDirectionEx direction)
{
    return direction == kCCScrollViewDirectionExHorizontal || direction == kCCScrollViewDirectionExBoth;
}

bool hasVertical(CCScrollViewDirectionEx direction)
{
    return direction == kCCScrollViewDirectionExVertical || direction == kCCScrollViewDirectionExBoth;
}

}  // namespace

CCScrollViewEx::CCScrollViewEx()
    : m_pDelegate(NULL),
      m_eDirection(kCCScrollViewDirectionExBoth),
      m_bDragging(false),
      m_pContainer(NULL),
      m_bTouchMoved(false),
      m_bBounceable(false),
      m_bClippingToBounds(false),
      m_fTouchLength(0.0f),
      m_pTouches(NULL),
      m_fMinScale(0.0f),
      m_fMaxScale(0.0f),
      m_bDropToDown(false),
      m_bScissorRestored(false)
{
}

CCScrollViewEx::~CCScrollViewEx()
{
    // The touch list was made with new, so it is released here. The container is held as a child
    // of the layer and has no reference of its own to give back.
    CC_SAFE_RELEASE(m_pTouches);
}

CCScrollViewEx* CCScrollViewEx::create()
{
    CCScrollViewEx* pRet = new CCScrollViewEx();
    return ccAutoreleaseOrDelete(pRet, pRet->init());
}

CCScrollViewEx* CCScrollViewEx::create(CCSize size, CCNode* container)
{
    CCScrollViewEx* pRet = new CCScrollViewEx();
    return ccAutoreleaseOrDelete(pRet, pRet->initWithViewSize(size, container));
}

bool CCScrollViewEx::init()
{
    return initWithViewSize(CCSizeMake(200, 200), NULL);
}

bool CCScrollViewEx::initWithViewSize(CCSize size, CCNode* container)
{
    if (!CCLayer::init()) return false;
    m_pContainer = container ? container : CCLayer::create();
    // A layer normally ignores its anchor point when placed. With that turned off and the anchor
    // at zero, the container's position is its lower left corner, which the offset arithmetic
    // relies on.
    m_pContainer->ignoreAnchorPointForPosition(false);
    m_pContainer->setAnchorPoint(CCPointZero);
    setViewSize(size);
    setTouchEnabled(true);
    if (!m_pTouches) m_pTouches = new CCArray();
    m_pDelegate = NULL;
    m_bBounceable = true;
    m_bClippingToBounds = true;
    m_eDirection = kCCScrollViewDirectionExBoth;
    m_pContainer->setPosition(CCPointZero);
    m_fTouchLength = 0.0f;
    CCLayer::addChild(m_pContainer, 0, kCCNodeTagInvalid);
    // Equal limits lock the zoom at 1 until setMinScale or setMaxScale widens the range.
    m_fMinScale = m_fMaxScale = 1.0f;
    return true;
}

void CCScrollViewEx::setViewSize(CCSize size)
{
    m_tViewSize = size;
    // The qualified call sizes the layer itself. This class's own setContentSize would resize the
    // container instead.
    CCLayer::setContentSize(size);
}

void CCScrollViewEx::setContainer(CCNode* pContainer)
{
    if (!pContainer) return;
    // The old container is a child too, so it goes with the rest, and m_pContainer must be
    // replaced straight afterwards.
    removeAllChildrenWithCleanup(true);
    m_pContainer = pContainer;
    m_pContainer->ignoreAnchorPointForPosition(false);
    m_pContainer->setAnchorPoint(CCPointZero);
    CCLayer::addChild(m_pContainer, 0, kCCNodeTagInvalid);
    setViewSize(m_tViewSize);
}

void CCScrollViewEx::setContentSize(const CCSize& size)
{
    if (!m_pContainer) {
        // Only while the layer initialises, before there is a container.
        CCLayer::setContentSize(size);
        return;
    }
    m_pContainer->setContentSize(size);
    // The lower margin depends on the content size, so it is worked out again after each change.
    updateInset();
}

const CCSize& CCScrollViewEx::getContentSize() const
{
    // Callers get the size of the content, not of the window, so code here that needs the window
    // reads m_tViewSize.
    return m_pContainer ? m_pContainer->getContentSize() : m_obContentSize;
}

void CCScrollViewEx::updateInset()
{
    if (!m_pContainer) return;
    const CCPoint margin = ccp(kBounceMargin, kBounceMargin);
    // For a view 200 high and content 500 high at scale 1, the offset runs from -300 to 0 and the
    // margins lie at -315 and 15.
    m_fMaxInset = maxContainerOffset() + margin;
    m_fMinInset = minContainerOffset() - margin;
}

CCPoint CCScrollViewEx::maxContainerOffset()
{
    return CCPointZero;
}

// At the minimum offset the content's top and right edges meet those of the view. Content smaller
// than the view gives a positive minimum: 200 - 120 = 80, which is above the maximum of 0. Code
// that clamps must therefore choose which bound wins.
CCPoint CCScrollViewEx::minContainerOffset()
{
    const CCSize& size = m_pContainer->getContentSize();
    return ccp(m_tViewSize.width - size.width * m_pContainer->getScaleX(),
               m_tViewSize.height - size.height * m_pContainer->getScaleY());
}

void CCScrollViewEx::notifyScrolled()
{
    if (m_pDelegate) m_pDelegate->scrollViewDidScroll(this);
}

void CCScrollViewEx::setContentOffset(CCPoint offset, bool animated)
{
    if (animated) {
        // The action sets the container's position directly and bypasses the clamping below. It
        // also sends no notices, so performedAnimatedScroll is scheduled to tell the delegate
        // while it runs, and stoppedAnimatedScroll ends that when the sequence is done.
        CCActionInterval* pMove = CCEaseElasticOut::create(CCMoveTo::create(kSettleDuration, offset), kElasticPeriod);
        CCFiniteTimeAction* pDone =
            CCCallFuncN::create(this, callfuncN_selector(CCScrollViewEx::stoppedAnimatedScroll));
        m_pContainer->runAction(CCSequence::create(pMove, pDone, NULL));
        schedule(schedule_selector(CCScrollViewEx::performedAnimatedScroll));
        return;
    }
    if (!m_bBounceable) {
        // The minimum is applied last, so it wins for content smaller than the view: with bounds
        // 80 and 0 the result is 80.
        const CCPoint minOffset = minContainerOffset();
        const CCPoint maxOffset = maxContainerOffset();
        offset.x = std::max(minOffset.x, std::min(maxOffset.x, offset.x));
        offset.y = std::max(minOffset.y, std::min(maxOffset.y, offset.y));
    }
    m_pContainer->setPosition(offset);
    notifyScrolled();
}

CCPoint CCScrollViewEx::getContentOffset()
{
    return m_pContainer->getPosition();
}

void CCScrollViewEx::performedAnimatedScroll(float dt)
{
    CC_UNUSED_PARAM(dt);
    // During a drag ccTouchMoved reports through setContentOffset, so these scheduled notices end.
    if (m_bDragging) {
        unschedule(schedule_selector(CCScrollViewEx::performedAnimatedScroll));
        return;
    }
    notifyScrolled();
}

void CCScrollViewEx::stoppedAnimatedScroll(CCNode* node)
{
    CC_UNUSED_PARAM(node);
    unschedule(schedule_selector(CCScrollViewEx::performedAnimatedScroll));
    // One last notice, so that the delegate sees the final offset of the move.
    notifyScrolled();
}

void CCScrollViewEx::setZoomScale(float s)
{
    if (m_pContainer->getScale() == s) return;
    // m_fTouchLength is 0 until a second finger lands, and then m_tTouchPoint holds the midpoint
    // of the two. Without a pinch the zoom is about the middle of the view.
    const CCPoint center = convertToWorldSpace(
        m_fTouchLength == 0.0f ? ccp(m_tViewSize.width * 0.5f, m_tViewSize.height * 0.5f) : m_tTouchPoint);
    // The centre is remembered in container space before scaling, and shift is how far that point
    // strays on screen. With the container at 0 and the centre at 100, going from scale 1 to 2
    // puts the point at 200, so shift is -100 and moves it back to 100.
    const CCPoint oldCenter = m_pContainer->convertToNodeSpace(center);
    m_pContainer->setScale(std::max(m_fMinScale, std::min(m_fMaxScale, s)));
    const CCPoint shift = center - m_pContainer->convertToWorldSpace(oldCenter);
    // The bounds depend on the scale, so the margins are refreshed before the container is moved.
    updateInset();
    if (m_pDelegate) m_pDelegate->scrollViewDidZoom(this);
    setContentOffset(m_pContainer->getPosition() + shift);
}

void CCScrollViewEx::relocateContainer(bool animated)
{
    CCPoint position = m_pContainer->getPosition();
    const CCPoint minOffset = minContainerOffset();
    const CCPoint maxOffset = maxContainerOffset();
    if (hasHorizontal(m_eDirection)) {
        // Here the maximum is applied last, so content narrower than the view comes out at 0,
        // against the left edge.
        position.x = std::min(std::max(position.x, minOffset.x), maxOffset.x);
    }
    // For content 120 high in a view 200 high the bounds are 80 and 0: the first form gives 0, the
    // second 80. For longer content both forms agree, so -350 with bounds -300 and 0 becomes -300.
    if (hasVertical(m_eDirection)) {
        // Content shorter than the view rests with its bottom on the view's bottom when dropped down,
        // else with its top on the view's top.
        position.y = m_bDropToDown ? std::min(std::max(position.y, minOffset.y), maxOffset.y)
                                   : std::max(std::min(position.y, maxOffset.y), minOffset.y);
    }
    setContentOffset(position, animated);
}

void CCScrollViewEx::deaccelerateScrolling(float dt)
{
    CC_UNUSED_PARAM(dt);
    // A finger has landed during the glide, so the glide gives way and the container stays where
    // it is.
    if (m_bDragging) {
        unschedule(schedule_selector(CCScrollViewEx::deaccelerateScrolling));
        return;
    }
    // A bouncing view may glide into the margin past its ends; any other stops at the bounds
    // themselves.
    const CCPoint maxInset = m_bBounceable ? m_fMaxInset : maxContainerOffset();
    const CCPoint minInset = m_bBounceable ? m_fMinInset : minContainerOffset();

    m_pContainer->setPosition(m_pContainer->getPosition() + m_tScrollDistance);
    const CCPoint position = m_pContainer->getPosition();
    // dt is not used: the step shrinks once per call, so the length of a glide in seconds depends
    // on the frame rate.
    m_tScrollDistance = m_tScrollDistance * kGlideSlowdown;
    // The container has already moved by this step. This call clamps the offset when the view does
    // not bounce, and tells the delegate.
    setContentOffset(position);

    const bool slow = std::fabs(m_tScrollDistance.x) <= kGlideStopDistance &&
                      std::fabs(m_tScrollDistance.y) <= kGlideStopDistance;
    const bool atMargin = position.y >= maxInset.y || position.y <= minInset.y || position.x >= maxInset.x ||
                          position.x <= minInset.x;
    if (slow || atMargin) {
        unschedule(schedule_selector(CCScrollViewEx::deaccelerateScrolling));
        // The settling move also runs when the glide stopped within bounds, where its target is
        // the position already reached.
        relocateContainer(true);
    }
}

void CCScrollViewEx::stopDeaccelerateScrolling()
{
    unschedule(schedule_selector(CCScrollViewEx::deaccelerateScrolling));
}

CCRect CCScrollViewEx::getViewRect()
{
    const CCPoint screenPos = convertToWorldSpace(CCPointZero);
    float scaleX = getScaleX();
    float scaleY = getScaleY();
    // The scales of the whole parent chain are multiplied together, because the scissor and the
    // touch tests need the size on screen. Rotation is not taken into account.
    for (CCNode* p = getParent(); p != NULL; p = p->getParent()) {
        scaleX *= p->getScaleX();
        scaleY *= p->getScaleY();
    }
    // A mirrored view still covers a rectangle of positive size.
    CCPoint origin = screenPos;
    // With a scale of -1, a width of 200 and an origin at 300, the origin moves to 100 and the
    // width stays 200.
    if (scaleX < 0.0f) {
        origin.x += m_tViewSize.width * scaleX;
        scaleX = -scaleX;
    }
    if (scaleY < 0.0f) {
        origin.y += m_tViewSize.height * scaleY;
        scaleY = -scaleY;
    }
    return CCRectMake(origin.x, origin.y, m_tViewSize.width * scaleX, m_tViewSize.height * scaleY);
}

bool CCScrollViewEx::isOutsideContent()
{
    const CCPoint& position = m_pContainer->getPosition();
    const CCSize& size = m_pContainer->getContentSize();
    // Strict comparisons count a container resting exactly at an end as inside. Content smaller
    // than the view on either axis cannot meet both limits of that axis, so its drags always meet
    // the edge resistance.
    return position.x > 0 || position.y > 0 || position.x < m_tViewSize.width - size.width ||
           position.y < m_tViewSize.height - size.height;
}

bool CCScrollViewEx::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pEvent);
    if (!isVisible()) return false;
    const CCRect frame = getViewRect();
    // Once a drag has passed its threshold, further fingers are refused, so a drag cannot turn
    // into a pinch.
    if (m_pTouches->count() > 2 || m_bTouchMoved ||
        !frame.containsPoint(m_pContainer->convertToWorldSpace(m_pContainer->convertTouchToNodeSpace(pTouch)))) {
        return false;
    }
    if (!m_pTouches->containsObject(pTouch)) m_pTouches->addObject(pTouch);
    if (m_pTouches->count() == 1) {
        // The touch point is kept in the view's space, which stays put while the container moves
        // under the finger.
        m_tTouchPoint = convertTouchToNodeSpace(pTouch);
        m_bTouchMoved = false;
        m_bDragging = true;
        // Clears the step left from an earlier drag or glide, so the next glide starts from this
        // drag alone.
        m_tScrollDistance = CCPointZero;
        m_fTouchLength = 0.0f;
    } else if (m_pTouches->count() == 2) {
        CCTouch* pFirst = static_cast<CCTouch*>(m_pTouches->objectAtIndex(0));
        CCTouch* pSecond = static_cast<CCTouch*>(m_pTouches->objectAtIndex(1));
        m_tTouchPoint = ccpMidpoint(convertTouchToNodeSpace(pFirst), convertTouchToNodeSpace(pSecond));
        // The starting distance is measured in container space, as ccTouchMoved measures it later;
        // the two must use the same space for their ratio to hold.
        m_fTouchLength = ccpDistance(m_pContainer->convertTouchToNodeSpace(pFirst),
                                     m_pContainer->convertTouchToNodeSpace(pSecond));
        // With dragging off, moves take the pinch branch in ccTouchMoved.
        m_bDragging = false;
    }
    return true;
}

void CCScrollViewEx::ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pEvent);
    if (!isVisible() || !m_pTouches->containsObject(pTouch)) return;

    if (m_pTouches->count() == 1 && m_bDragging) {
        const CCPoint newPoint = convertTouchToNodeSpace(pTouch);
        CCPoint move = newPoint - m_tTouchPoint;
        // With both directions allowed the full length counts towards the threshold; otherwise
        // just the part along the scroll axis does, so a sideways swipe does not start a vertical
        // list.
        float distance = move.getLength();
        if (m_eDirection == kCCScrollViewDirectionExVertical) {
            distance = move.y;
        } else if (m_eDirection == kCCScrollViewDirectionExHorizontal) {
            distance = move.x;
        }
        if (!m_bTouchMoved) {
            // Returning before m_tTouchPoint is updated lets small moves add up, so a slow finger
            // still reaches the threshold.
            if (std::fabs(pointsToInches(distance)) < kDragStartInches) return;
            // The way to the threshold only starts the drag.
            move = CCPointZero;
        }
        // Updated before the test below, so the way a finger travels outside the view is dropped
        // and the content does not jump when it returns.
        m_tTouchPoint = newPoint;
        m_bTouchMoved = true;

        if (!getViewRect().containsPoint(convertToWorldSpace(newPoint))) return;
        if (m_eDirection == kCCScrollViewDirectionExVertical) {
            move = ccp(0.0f, move.y);
        } else if (m_eDirection == kCCScrollViewDirectionExHorizontal) {
            move = ccp(move.x, 0.0f);
        }
        // A finger step of 20 points becomes 4. The reduced step is also what the glide starts
        // from.
        if (isOutsideContent()) move = move / kEdgeResistance;
        m_tScrollDistance = move;
        setContentOffset(m_pContainer->getPosition() + move);
    } else if (m_pTouches->count() == 2 && !m_bDragging) {
        CCTouch* pFirst = static_cast<CCTouch*>(m_pTouches->objectAtIndex(0));
        CCTouch* pSecond = static_cast<CCTouch*>(m_pTouches->objectAtIndex(1));
        // Container space shrinks as the scale grows, so the current scale cancels out. Starting
        // 100 apart at scale 1, fingers 150 apart give 1.5; at the next event they measure 100 in
        // container space, and 1.5 * 100 / 100 is 1.5 again.
        const float length = ccpDistance(m_pContainer->convertTouchToNodeSpace(pFirst),
                                         m_pContainer->convertTouchToNodeSpace(pSecond));
        // The test keeps two touches that began on the same point from causing a division by zero.
        if (m_fTouchLength > 0.0f) setZoomScale(m_pContainer->getScale() * length / m_fTouchLength);
    }
}

void CCScrollViewEx::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pEvent);
    if (!isVisible() || !m_pTouches->containsObject(pTouch)) return;
    if (m_pTouches->count() == 1 && m_bTouchMoved) {
        // The glide runs from the scheduler on later ticks, by which time m_bDragging below is
        // false; otherwise it would end at once.
        schedule(schedule_selector(CCScrollViewEx::deaccelerateScrolling));
    }
    // Every tracked touch is forgotten, so a finger left on the glass after a pinch drags nothing.
    m_pTouches->removeAllObjects();
    m_bDragging = false;
    m_bTouchMoved = false;
}

void CCScrollViewEx::ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pEvent);
    if (!isVisible()) return;
    // Unlike an ended touch, a cancelled one starts no glide, and other fingers stay tracked.
    m_pTouches->removeObject(pTouch);
    if (m_pTouches->count() == 0) {
        m_bDragging = false;
        m_bTouchMoved = false;
    }
}

void CCScrollViewEx::setTouchEnabled(bool enabled)
{
    CCLayer::setTouchEnabled(enabled);
    if (!enabled) {
        m_bDragging = false;
        m_bTouchMoved = false;
        // The list is made in initWithViewSize, hence the null check for calls that come earlier.
        if (m_pTouches) m_pTouches->removeAllObjects();
    }
}

void CCScrollViewEx::addChild(CCNode* child, int zOrder)
{
    addChild(child, zOrder, child->getTag());
}

void CCScrollViewEx::addChild(CCNode* child, int zOrder, int tag)
{
    // The container itself must go to the layer, or it would be added to itself.
    if (m_pContainer && child != m_pContainer) {
        m_pContainer->addChild(child, zOrder, tag);
    } else {
        CCLayer::addChild(child, zOrder, tag);
    }
}

void CCScrollViewEx::beforeDraw()
{
    m_bScissorRestored = false;
    if (!m_bClippingToBounds) return;
    CCEGLView* pView = CCEGLView::sharedOpenGLView();
    CCRect frame = getViewRect();
    if (pView->isScissorEnabled()) {
        // Remembers that an outer clip was active, so that afterDraw puts it back instead of
        // switching clipping off for the nodes around this one.
        m_bScissorRestored = true;
        m_tParentScissorRect = pView->getScissorRect();
        if (!frame.intersectsRect(m_tParentScissorRect)) {
            // Without this case the arithmetic below would give a negative width or height; an
            // empty rectangle draws nothing.
            frame = CCRectZero;
        } else {
            // The overlap of both rectangles: a view from x 50 to 250 inside a clip from 100 to
            // 200 gives x 100 and width 100.
            const float x = std::max(frame.getMinX(), m_tParentScissorRect.getMinX());
            const float y = std::max(frame.getMinY(), m_tParentScissorRect.getMinY());
            const float right = std::min(frame.getMaxX(), m_tParentScissorRect.getMaxX());
            const float top = std::min(frame.getMaxY(), m_tParentScissorRect.getMaxY());
            frame = CCRectMake(x, y, right - x, top - y);
        }
    } else {
        glEnable(GL_SCISSOR_TEST);
    }
    pView->setScissorInPoints(frame.origin.x, frame.origin.y, frame.size.width, frame.size.height);
}

void CCScrollViewEx::afterDraw()
{
    if (!m_bClippingToBounds) return;
    if (m_bScissorRestored) {
        const CCRect& r = m_tParentScissorRect;
        CCEGLView::sharedOpenGLView()->setScissorInPoints(r.origin.x, r.origin.y, r.size.width, r.size.height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void CCScrollViewEx::visit()
{
    // Returns before the scissor is touched, so beforeDraw and afterDraw stay paired.
    if (!isVisible()) return;
    beforeDraw();
    CCLayer::visit();
    afterDraw();
}

CCScrollViewTouchContainer::CCScrollViewTouchContainer()
    : m_bContainerTouchEnabled(false), m_bContainerAccepted(false)
{
}

CCScrollViewTouchContainer* CCScrollViewTouchContainer::create(CCSize size, CCNode* container)
{
    CCScrollViewTouchContainer* pRet = new CCScrollViewTouchContainer();
    return ccAutoreleaseOrDelete(pRet, pRet->initWithViewSize(size, container));
}

bool CCScrollViewTouchContainer::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent)
{
    const bool accepted = CCScrollViewEx::ccTouchBegan(pTouch, pEvent);
    if (accepted && m_bContainerTouchEnabled && m_pContainer) {
        // The container is asked after the scroll view has accepted the touch. Its answer decides
        // whether later events are passed on, but does not change the result returned here.
        m_bContainerAccepted = m_pContainer->ccTouchBegan(pTouch, pEvent);
    }
    return accepted;
}

void CCScrollViewTouchContainer::ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent)
{
    // The container sees each move before the scroll view shifts it.
    if (passesToContainer()) m_pContainer->ccTouchMoved(pTouch, pEvent);
    CCScrollViewEx::ccTouchMoved(pTouch, pEvent);
}

void CCScrollViewTouchContainer::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent)
{
    if (passesToContainer()) {
        m_pContainer->ccTouchEnded(pTouch, pEvent);
        // Cleared so that later events are not passed on until the container accepts a new touch.
        m_bContainerAccepted = false;
    }
    CCScrollViewEx::ccTouchEnded(pTouch, pEvent);
}

void CCScrollViewTouchContainer::ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent)
{
    if (passesToContainer()) {
        m_pContainer->ccTouchCancelled(pTouch, pEvent);
        m_bContainerAccepted = false;
    }
    CCScrollViewEx::ccTouchCancelled(pTouch, pEvent);
}
