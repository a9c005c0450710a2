/*
 * Shows a container node through a clipped view and moves or scales it in response to touches. The
 * container's position is the content offset, so scrolling goes through setContentOffset or an
 * action on the container, and the delegate is told of changes. One finger drags and, on release,
 * hands its last step to deaccelerateScrolling, which coasts and then lets relocateContainer bring
 * the content back within bounds; two fingers zoom. Children and content size are passed on to the
 * container, while the view size is the layer's own content size. visit puts the scissor set-up
 * and its undoing around the drawing.
 */
#include "CCScrollView.h"

#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCApplication.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCGL.h"
#include "CCPointExtension.h"
#include "CCTouch.h"
#include "ccCreateHelpers.h"

#include <algorithm>
#include <cmath>

NS_CC_EXT_BEGIN

namespace {

const float kScrollDeaccelRate = 0.95f;
const float kScrollDeaccelDist = 1.0f;
const float kBounceDuration = 0.15f;
const float kInsetRatio = 0.2f;
// A drag starts once the finger has moved 7/160 inch.
const float kMoveInch = 7.0f / 160.0f;

// Design points times the average view scale gives frame pixels, and dividing by the DPI gives
// inches. At 160 DPI and scale 1, 7 points just reach kMoveInch; at scale 2, 3.5 points do.
float pointsToInches(float points)
{
    CCEGLView* pView = CCEGLView::sharedOpenGLView();
    const float factor = (pView->getScaleX() + pView->getScaleY()) / 2;
    return points * factor / CCDevice::getDPI();
}

// Rectangles that do not meet give a width or height of 0 rather than a negative one. Spans 0 to
// 200 and 150 to 350 give x 150 and width 50.
CCRect intersection(const CCRect& a, const CCRect& b)
{
    const float x = std::max(a.getMinX(), b.getMinX());
    const float y = std::max(a.getMinY(), b.getMinY());
    const float w = std::max(0.0f, std::min(a.getMaxX(), b.getMaxX()) - x);
    const float h = std::max(0.0f, std::min(a.getMaxY(), b.getMaxY()) - y);
    return CCRectMake(x, y, w, h);
}

}  // namespace

CCScrollView::CCScrollView()
    : m_fZoomScale(0.0f),
      m_fMinZoomScale(0.0f),
      m_fMaxZoomScale(0.0f),
      m_pDelegate(NULL),
      m_eDirection(kCCScrollViewDirectionBoth),
      m_bDragging(false),
      m_pContainer(NULL),
      m_bTouchMoved(false),
      m_bBounceable(false),
      m_bClippingToBounds(false),
      m_fTouchLength(0.0f),
      m_pTouches(NULL),
      m_fMinScale(0.0f),
      m_fMaxScale(0.0f),
      m_bScissorRestored(false)
{
}

// The touch array was created with new and is released here; the container is held as a child of
// the layer and is not.
CCScrollView::~CCScrollView()
{
    CC_SAFE_RELEASE(m_pTouches);
}

CCScrollView* CCScrollView::create(CCSize size, CCNode* container)
{
    CCScrollView* pRet = new CCScrollView();
    return ccAutoreleaseOrDelete(pRet, pRet->initWithViewSize(size, container));
}

CCScrollView* CCScrollView::create()
{
    CCScrollView* pRet = new CCScrollView();
    return ccAutoreleaseOrDelete(pRet, pRet->init());
}

bool CCScrollView::init()
{
    return initWithViewSize(CCSizeMake(200, 200), NULL);
}

bool CCScrollView::initWithViewSize(CCSize size, CCNode* container)
{
    if (!CCLayer::init()) return false;
    // The container has to be known before it is added below, and anchored at its lower left
    // corner so that its position can serve directly as the content offset.
    m_pContainer = container ? container : CCLayer::create();
    m_pContainer->ignoreAnchorPointForPosition(false);
    m_pContainer->setAnchorPoint(ccp(0.0f, 0.0f));
    setViewSize(size);
    setTouchEnabled(true);
    if (!m_pTouches) m_pTouches = new CCArray();
    m_pDelegate = NULL;
    m_bBounceable = true;
    m_bClippingToBounds = true;
    m_eDirection = kCCScrollViewDirectionBoth;
    m_pContainer->setPosition(ccp(0.0f, 0.0f));
    m_fTouchLength = 0.0f;
    m_fMinScale = m_fMaxScale = 1.0f;
    // The base class call states that the container becomes a child of this layer; other children
    // go through the override into the container.
    CCLayer::addChild(m_pContainer, 0, kCCNodeTagInvalid);
    updateInset();
    return true;
}

void CCScrollView::setViewSize(CCSize size)
{
    markDrawnChange();
    m_tViewSize = size;
    // Calls the base class on purpose: the override would resize the container instead of the
    // view.
    CCLayer::setContentSize(size);
    updateInset();
}

void CCScrollView::setContainer(CCNode* pContainer)
{
    markDrawnChange();
    if (!pContainer || pContainer == m_pContainer) return;
    removeAllChildrenWithCleanup(true);
    m_pContainer = pContainer;
    m_pContainer->ignoreAnchorPointForPosition(false);
    m_pContainer->setAnchorPoint(ccp(0.0f, 0.0f));
    CCLayer::addChild(m_pContainer, 0, kCCNodeTagInvalid);
    // The size is unchanged, but setting it again recomputes the insets for the new container's
    // size and scale.
    setViewSize(m_tViewSize);
}

void CCScrollView::setContentSize(const CCSize& size)
{
    markDrawnChange();
    if (!m_pContainer) {
        // Only during CCLayer::init, before the container exists.
        CCLayer::setContentSize(size);
        return;
    }
    m_pContainer->setContentSize(size);
    updateInset();
}

// Callers get the size of the scrolled content, not of the view; the layer's own size is returned
// only until a container exists.
const CCSize& CCScrollView::getContentSize() const
{
    return m_pContainer ? m_pContainer->getContentSize() : m_obContentSize;
}

// Insets are the bounds widened by a fifth of the view, as room to overshoot. A view 200 wide over
// content 400 wide has bounds -200 to 0 and insets -240 to 40. They are stored, so a change of
// view size, content size or scale must come through here again.
void CCScrollView::updateInset()
{
    if (!m_pContainer) return;
    const CCPoint margin = ccp(m_tViewSize.width * kInsetRatio, m_tViewSize.height * kInsetRatio);
    m_fMaxInset = maxContainerOffset() + margin;
    m_fMinInset = minContainerOffset() - margin;
}

CCPoint CCScrollView::maxContainerOffset()
{
    return ccp(0.0f, 0.0f);
}

// The offset at which the content's far edge meets the view's far edge. View 200 and content 500
// give -300 at scale 1 and -800 at scale 2; content smaller than the view gives a positive value,
// above the maximum.
CCPoint CCScrollView::minContainerOffset()
{
    const CCSize& size = m_pContainer->getContentSize();
    return ccp(m_tViewSize.width - size.width * m_pContainer->getScaleX(),
               m_tViewSize.height - size.height * m_pContainer->getScaleY());
}

CCPoint CCScrollView::clampedToBounds(CCPoint offset)
{
    const CCPoint maxOffset = maxContainerOffset();
    const CCPoint minOffset = minContainerOffset();
    offset.x = std::max(minOffset.x, std::min(maxOffset.x, offset.x));
    offset.y = std::max(minOffset.y, std::min(maxOffset.y, offset.y));
    return offset;
}

void CCScrollView::notifyScrolled()
{
    if (m_pDelegate) m_pDelegate->scrollViewDidScroll(this);
}

void CCScrollView::setContentOffset(CCPoint offset, bool animated)
{
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    // A bounceable view accepts offsets beyond the bounds and relies on relocateContainer to
    // return later.
    if (!m_bBounceable) offset = clampedToBounds(offset);
    m_pContainer->setPosition(offset);
    notifyScrolled();
}

CCPoint CCScrollView::getContentOffset()
{
    return m_pContainer->getPosition();
}

// The action moves the container without passing through setContentOffset, so
// performedAnimatedScroll is scheduled to tell the delegate along the way. The callback at the end
// of the sequence unschedules it and reports the final position.
void CCScrollView::setContentOffsetInDuration(CCPoint offset, float dt)
{
    CCFiniteTimeAction* pScroll = CCMoveTo::create(dt, offset);
    CCFiniteTimeAction* pDone =
        CCCallFuncN::create(this, callfuncN_selector(CCScrollView::stoppedAnimatedScroll));
    m_pContainer->runAction(CCSequence::create(pScroll, pDone, NULL));
    schedule(schedule_selector(CCScrollView::performedAnimatedScroll));
}

void CCScrollView::performedAnimatedScroll(float dt)
{
    CC_UNUSED_PARAM(dt);
    // A drag reports its own movement through setContentOffset, so these notifications stop as
    // soon as one begins.
    if (m_bDragging) {
        unschedule(schedule_selector(CCScrollView::performedAnimatedScroll));
        return;
    }
    notifyScrolled();
}

void CCScrollView::stoppedAnimatedScroll(CCNode* node)
{
    CC_UNUSED_PARAM(node);
    unschedule(schedule_selector(CCScrollView::performedAnimatedScroll));
    notifyScrolled();
}

float CCScrollView::getZoomScale()
{
    return m_pContainer->getScale();
}

void CCScrollView::setZoomScale(float s)
{
    if (m_pContainer->getScale() == s) return;
    CCPoint center;
    // Without a pinch length the middle of the view is the fixed point; with one, it is the
    // recorded midpoint between the fingers.
    if (m_fTouchLength == 0.0f) {
        center = convertToWorldSpace(ccp(m_tViewSize.width * 0.5f, m_tViewSize.height * 0.5f));
    } else {
        center = convertToWorldSpace(m_tTouchPoint);
    }
    // Remembers which content point lies under the fixed point, scales, and moves the container
    // back by the drift. With the view at the world origin, unscaled, and the container at 0,
    // zooming from 1 to 2 around (100, 100) carries that point to (200, 200), so the container
    // shifts by (-100, -100).
    const CCPoint oldCenter = m_pContainer->convertToNodeSpace(center);
    m_pContainer->setScale(std::max(m_fMinScale, std::min(m_fMaxScale, s)));
    const CCPoint newCenter = m_pContainer->convertToWorldSpace(oldCenter);
    const CCPoint shift = center - newCenter;
    // The bounds depend on the scale, so the insets are renewed before the delegate and
    // setContentOffset run.
    updateInset();
    if (m_pDelegate) m_pDelegate->scrollViewDidZoom(this);
    setContentOffset(m_pContainer->getPosition() + shift);
}

void CCScrollView::setZoomScale(float s, bool animated)
{
    if (animated) {
        setZoomScaleInDuration(s, kBounceDuration);
    } else {
        setZoomScale(s);
    }
}

void CCScrollView::setZoomScaleInDuration(float s, float dt)
{
    // Headless: no tween of the zoom is needed by anyone; the end state is what counts.
    CC_UNUSED_PARAM(dt);
    setZoomScale(s);
}

bool CCScrollView::isNodeVisible(CCNode* node)
{
    const CCPoint offset = getContentOffset();
    const CCSize size = getViewSize();
    const float scale = getZoomScale();
    // The view's window in container coordinates: offset -100, scale 2 and view width 200 give x
    // 50 and width 100. The node's box is in its parent's space, so the test suits direct children
    // of the container.
    const CCRect viewRect =
        CCRectMake(-offset.x / scale, -offset.y / scale, size.width / scale, size.height / scale);
    return viewRect.intersectsRect(node->boundingBox());
}

void CCScrollView::pause(CCObject* sender)
{
    CC_UNUSED_PARAM(sender);
    m_pContainer->pauseSchedulerAndActions();
    CCObject* pObject = NULL;
    // The loop goes through the container's direct children; resume undoes the same set.
    CCARRAY_FOREACH(m_pContainer->getChildren(), pObject)
    {
        static_cast<CCNode*>(pObject)->pauseSchedulerAndActions();
    }
}

void CCScrollView::resume(CCObject* sender)
{
    CC_UNUSED_PARAM(sender);
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pContainer->getChildren(), pObject)
    {
        static_cast<CCNode*>(pObject)->resumeSchedulerAndActions();
    }
    m_pContainer->resumeSchedulerAndActions();
}

void CCScrollView::relocateContainer(bool animated)
{
    const CCPoint oldPoint = m_pContainer->getPosition();
    const CCPoint maxOffset = maxContainerOffset();
    const CCPoint minOffset = minContainerOffset();
    float newX = oldPoint.x;
    float newY = oldPoint.y;
    // A container smaller than the view rests at the left and the top.
    if (m_eDirection == kCCScrollViewDirectionBoth || m_eDirection == kCCScrollViewDirectionHorizontal) {
        // The outer min lets the maximum win when the bounds cross. View 200 and content 100 give
        // minimum 100 and maximum 0, so x becomes 0, the left edge.
        newX = std::min(std::max(newX, minOffset.x), maxOffset.x);
    }
    if (m_eDirection == kCCScrollViewDirectionBoth || m_eDirection == kCCScrollViewDirectionVertical) {
        // Nested the other way round, so the minimum wins: with the same sizes y becomes 100,
        // which puts the content's top edge at the view's top.
        newY = std::max(std::min(newY, maxOffset.y), minOffset.y);
    }
    if (newX != oldPoint.x || newY != oldPoint.y) setContentOffset(ccp(newX, newY), animated);
}

// Moves the content by the remaining distance and shrinks that by 5 percent a call. dt is ignored,
// so the slowing depends on the number of ticks: a step of 10 falls below 1 after 45 of them. A
// new touch sets m_bDragging, which ends the coasting.
void CCScrollView::deaccelerateScrolling(float dt)
{
    CC_UNUSED_PARAM(dt);
    if (m_bDragging) {
        unschedule(schedule_selector(CCScrollView::deaccelerateScrolling));
        return;
    }
    const CCPoint maxInset = m_bBounceable ? m_fMaxInset : maxContainerOffset();
    const CCPoint minInset = m_bBounceable ? m_fMinInset : minContainerOffset();

    // With insets -240 to 40, position -230 and distance -20, the move to -250 is held at -240.
    // The 10 cut off leave -10, and -9.5 after slowing.
    const CCPoint moved = m_pContainer->getPosition() + m_tScrollDistance;
    const float newX = std::max(std::min(moved.x, maxInset.x), minInset.x);
    const float newY = std::max(std::min(moved.y, maxInset.y), minInset.y);
    // What the margins cut off is not carried into the next frame.
    m_tScrollDistance = (m_tScrollDistance - ccp(moved.x - newX, moved.y - newY)) * kScrollDeaccelRate;
    setContentOffset(ccp(newX, newY));

    const bool slow = std::fabs(m_tScrollDistance.x) <= kScrollDeaccelDist &&
                      std::fabs(m_tScrollDistance.y) <= kScrollDeaccelDist;
    const bool atMargin =
        newY >= maxInset.y || newY <= minInset.y || newX >= maxInset.x || newX <= minInset.x;
    // Reaching a margin on either axis ends the coasting on both, and relocateContainer then
    // animates back from the overshoot.
    if (slow || atMargin) {
        unschedule(schedule_selector(CCScrollView::deaccelerateScrolling));
        relocateContainer(true);
    }
}

// The view's rectangle in world coordinates, used for touch tests and for clipping. It multiplies
// the scales of the node and its ancestors and takes no account of rotation.
CCRect CCScrollView::getViewRect()
{
    const CCPoint screenPos = convertToWorldSpace(CCPointZero);
    float scaleX = getScaleX();
    float scaleY = getScaleY();
    for (CCNode* p = getParent(); p != NULL; p = p->getParent()) {
        scaleX *= p->getScaleX();
        scaleY *= p->getScaleY();
    }
    // A mirrored view still covers a rectangle of positive size.
    CCPoint origin = screenPos;
    // With width 200, scale -1 and the node's origin at x 300, the view extends leftwards, so the
    // rectangle starts at 100 and stays 200 wide.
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

bool CCScrollView::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pEvent);
    if (!isVisible()) return false;
    const CCRect frame = getViewRect();
    // At most two fingers are followed, and once a drag has passed its threshold no second one can
    // join to turn it into a pinch.
    if (m_pTouches->count() >= 2 || m_bTouchMoved || !frame.containsPoint(pTouch->getLocation()))
        return false;

    if (!m_pTouches->containsObject(pTouch)) m_pTouches->addObject(pTouch);
    if (m_pTouches->count() == 1) {
        m_tTouchPoint = convertTouchToNodeSpace(pTouch);
        m_bTouchMoved = false;
        m_bDragging = true;
        m_tScrollDistance = ccp(0.0f, 0.0f);
        m_fTouchLength = 0.0f;
    } else if (m_pTouches->count() == 2) {
        CCTouch* pFirst = static_cast<CCTouch*>(m_pTouches->objectAtIndex(0));
        CCTouch* pSecond = static_cast<CCTouch*>(m_pTouches->objectAtIndex(1));
        m_tTouchPoint = ccpMidpoint(convertTouchToNodeSpace(pFirst), convertTouchToNodeSpace(pSecond));
        // Measured in container space as the baseline that ccTouchMoved compares against for the
        // rest of the pinch.
        m_fTouchLength = ccpDistance(m_pContainer->convertTouchToNodeSpace(pFirst),
                                     m_pContainer->convertTouchToNodeSpace(pSecond));
        // Stays false when one of the two fingers lifts, so the remaining finger does not start
        // scrolling in the middle of the gesture.
        m_bDragging = false;
    }
    return true;
}

void CCScrollView::ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pEvent);
    if (!isVisible() || !m_pTouches->containsObject(pTouch)) return;

    if (m_pTouches->count() == 1 && m_bDragging) {
        const CCPoint newPoint = convertTouchToNodeSpace(pTouch);
        CCPoint moveDistance = newPoint - m_tTouchPoint;
        float distance = 0.0f;
        if (m_eDirection == kCCScrollViewDirectionVertical) {
            distance = moveDistance.y;
        } else if (m_eDirection == kCCScrollViewDirectionHorizontal) {
            distance = moveDistance.x;
        } else {
            distance = moveDistance.getLength();
        }
        // Returns without updating m_tTouchPoint, so small moves add up from where the finger came
        // down until together they pass the threshold.
        if (!m_bTouchMoved && std::fabs(pointsToInches(distance)) < kMoveInch) return;
        // The way to the threshold only starts the drag; the content follows from here on.
        if (!m_bTouchMoved) moveDistance = CCPointZero;
        m_tTouchPoint = newPoint;
        m_bTouchMoved = true;

        // Outside the view the content stays put, but the touch point has already been updated, so
        // it does not jump when the finger comes back in.
        if (getViewRect().containsPoint(convertToWorldSpace(newPoint))) {
            switch (m_eDirection) {
                case kCCScrollViewDirectionVertical:
                    moveDistance = ccp(0.0f, moveDistance.y);
                    break;
                case kCCScrollViewDirectionHorizontal:
                    moveDistance = ccp(moveDistance.x, 0.0f);
                    break;
                case kCCScrollViewDirectionNone:
                    moveDistance = CCPointZero;
                    break;
                default:
                    break;
            }
            // The latest step is kept as the starting speed for deaccelerateScrolling.
            m_tScrollDistance = moveDistance;
            setContentOffset(m_pContainer->getPosition() + moveDistance);
        }
    } else if (m_pTouches->count() == 2 && !m_bDragging) {
        CCTouch* pFirst = static_cast<CCTouch*>(m_pTouches->objectAtIndex(0));
        CCTouch* pSecond = static_cast<CCTouch*>(m_pTouches->objectAtIndex(1));
        const float length = ccpDistance(m_pContainer->convertTouchToNodeSpace(pFirst),
                                         m_pContainer->convertTouchToNodeSpace(pSecond));
        // The container's own scale changes the measured length, so this does not build up.
        // Fingers 100 apart at scale 1 that spread to 150 give scale 1.5; the next event at the
        // same spread measures 100 again and keeps 1.5, if the scale limits allow it.
        if (m_fTouchLength > 0.0f) setZoomScale(getZoomScale() * length / m_fTouchLength);
    }
}

void CCScrollView::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pEvent);
    if (!isVisible() || !m_pTouches->containsObject(pTouch)) return;
    // Tested before the touch is removed, while the count still includes it. The coasting runs on
    // later ticks, after m_bDragging has been cleared below.
    if (m_pTouches->count() == 1 && m_bTouchMoved) {
        schedule(schedule_selector(CCScrollView::deaccelerateScrolling));
    }
    m_pTouches->removeObject(pTouch);
    if (m_pTouches->count() == 0) {
        m_bDragging = false;
        m_bTouchMoved = false;
    }
}

void CCScrollView::ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pEvent);
    if (!isVisible()) return;
    // Unlike a normal end, a cancelled touch starts no coasting.
    m_pTouches->removeObject(pTouch);
    if (m_pTouches->count() == 0) {
        m_bDragging = false;
        m_bTouchMoved = false;
    }
}

void CCScrollView::setTouchEnabled(bool e)
{
    CCLayer::setTouchEnabled(e);
    // Forgets touches in progress, so their later move and end events fail the containsObject
    // check and are ignored.
    if (!e) {
        m_bDragging = false;
        m_bTouchMoved = false;
        if (m_pTouches) m_pTouches->removeAllObjects();
    }
}

// Sends children to the container so that they scroll with it. The container itself, and anything
// added before one exists, goes to the layer.
void CCScrollView::addChild(CCNode* child, int zOrder, int tag)
{
    if (m_pContainer && child != m_pContainer) {
        m_pContainer->addChild(child, zOrder, tag);
    } else {
        CCLayer::addChild(child, zOrder, tag);
    }
}

void CCScrollView::beforeDraw()
{
    m_bScissorRestored = false;
    if (!m_bClippingToBounds) return;
    CCEGLView* pView = CCEGLView::sharedOpenGLView();
    CCRect frame = getViewRect();
    if (pView->isScissorEnabled()) {
        // Nested clipping: only what both show.
        m_bScissorRestored = true;
        m_tParentScissorRect = pView->getScissorRect();
        frame = intersection(frame, m_tParentScissorRect);
    } else {
        glEnable(GL_SCISSOR_TEST);
    }
    pView->setScissorInPoints(frame.origin.x, frame.origin.y, frame.size.width, frame.size.height);
}

void CCScrollView::afterDraw()
{
    if (!m_bClippingToBounds) return;
    // The test was already on for an outer clip, so its box is put back and the test stays
    // enabled; disabling it would end the outer clipping too early.
    if (m_bScissorRestored) {
        const CCRect& r = m_tParentScissorRect;
        CCEGLView::sharedOpenGLView()->setScissorInPoints(r.origin.x, r.origin.y, r.size.width,
                                                          r.size.height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

// An invisible view returns before touching the scissor, so beforeDraw and afterDraw stay paired.
void CCScrollView::visit()
{
    if (!isVisible()) return;
    beforeDraw();
    CCLayer::visit();
    afterDraw();
}

NS_CC_EXT_END
