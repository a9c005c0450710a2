/*
 * Maps between the frame in pixels and the design resolution in points, and turns raw platform
 * touches into CCTouch objects for the dispatcher. updateDesignResolution() derives the scales and
 * the viewport from the frame size, the requested size and the policy; visible area, scissor and
 * touch conversion all read that result. Touches live in two parallel tables indexed by slot: a
 * begin claims a slot, moves look it up by platform id, and an end or cancel frees it. The shared
 * view is created on first use and registered for purging.
 */
#include "CCEGLView.h"

#include "CCDirector.h"
#include "CCGL.h"
#include "CCSet.h"
#include "CCSingletonRegistry.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "CCZone.h"

#include <algorithm>

NS_CC_BEGIN

namespace {

CCEGLView* s_pSharedView = NULL;

}  // namespace

CCEGLView* CCEGLView::sharedOpenGLView()
{
    if (!s_pSharedView) {
        s_pSharedView = new CCEGLView();
        registerSingletonPurge("CCEGLView", kCCPurgeOrderScheduling, &CCEGLView::purgeSharedOpenGLView);
    }
    return s_pSharedView;
}

void CCEGLView::purgeSharedOpenGLView()
{
    if (!s_pSharedView) return;
    CCEGLView* pView = s_pSharedView;
    s_pSharedView = NULL;
    pView->release();
}

namespace {

// The event every touch phase carries. A delegate may keep the event of a touch's start until the touch
// ends (a page list telling a hold from a drag does), so it outlives every dispatch.
CCEvent* touchEvent()
{
    static CCEvent* s_pEvent = new CCEvent();
    return s_pEvent;
}

}  // namespace

CCEGLView::CCEGLView()
    : m_obScreenSize(960, 640),
      m_obRequestedDesignSize(960, 640),
      m_obDesignResolutionSize(960, 640),
      m_obViewPortRect(0, 0, 960, 640),
      m_eResolutionPolicy(kResolutionUnKnown),
      m_fScaleX(1),
      m_fScaleY(1),
      m_bIMEKeyboardOpen(false)
{
    for (int i = 0; i < kMaxTouches; ++i) {
        // An id of -1 marks a free slot; a slot in use has both an id and a touch.
        m_touchIds[i] = -1;
        m_pTouches[i] = NULL;
    }
}

CCEGLView::~CCEGLView()
{
    for (int i = 0; i < kMaxTouches; ++i) CC_SAFE_RELEASE(m_pTouches[i]);
}

void CCEGLView::setFrameSize(float width, float height)
{
    m_obScreenSize = CCSize(width, height);
    // Until a policy is set, the design size follows the frame one to one and the scales stay 1.
    if (m_eResolutionPolicy == kResolutionUnKnown) {
        m_obRequestedDesignSize = m_obDesignResolutionSize = m_obScreenSize;
        m_obViewPortRect = CCRect(0, 0, width, height);
        return;
    }
    updateDesignResolution();
}

void CCEGLView::setDesignResolutionSize(float width, float height, ResolutionPolicy resolutionPolicy)
{
    CCAssert(resolutionPolicy != kResolutionUnKnown, "should set resolutionPolicy");
    // A zero side is refused because the scales divide by it.
    if (width == 0.0f || height == 0.0f || resolutionPolicy == kResolutionUnKnown) return;
    m_obRequestedDesignSize = CCSize(width, height);
    m_eResolutionPolicy = resolutionPolicy;
    updateDesignResolution();
}

void CCEGLView::updateDesignResolution()
{
    // Starts from the requested size, since the fixed policies overwrite one side; starting from
    // the last result would carry an old frame's shape into the new one. The examples below use a
    // 1920x960 frame and a 960x640 request, giving scales 2 and 1.5.
    m_obDesignResolutionSize = m_obRequestedDesignSize;
    m_fScaleX = m_obScreenSize.width / m_obDesignResolutionSize.width;
    m_fScaleY = m_obScreenSize.height / m_obDesignResolutionSize.height;
    switch (m_eResolutionPolicy) {
        case kResolutionNoBorder:
            // The larger scale, 2, fills the frame and overflows it: the viewport is 1920x1280
            // with its origin at (0, -160).
            m_fScaleX = m_fScaleY = std::max(m_fScaleX, m_fScaleY);
            break;
        case kResolutionShowAll:
            // The smaller scale, 1.5, fits everything and leaves bars: the viewport is 1440x960
            // with its origin at (240, 0).
            m_fScaleX = m_fScaleY = std::min(m_fScaleX, m_fScaleY);
            break;
        case kResolutionFixedHeight:
            m_fScaleX = m_fScaleY;
            // The height stays 640 and the design width becomes 1920 / 1.5 = 1280, so the viewport
            // fills the frame.
            m_obDesignResolutionSize.width = m_obScreenSize.width / m_fScaleX;
            break;
        case kResolutionFixedWidth:
            m_fScaleY = m_fScaleX;
            // The width stays 960 and the design height becomes 960 / 2 = 480.
            m_obDesignResolutionSize.height = m_obScreenSize.height / m_fScaleY;
            break;
        // Other policies keep the two scales apart, which stretches the design to fill the frame.
        default:
            break;
    }
    const float viewPortW = m_obDesignResolutionSize.width * m_fScaleX;
    const float viewPortH = m_obDesignResolutionSize.height * m_fScaleY;
    m_obViewPortRect = CCRect((m_obScreenSize.width - viewPortW) / 2, (m_obScreenSize.height - viewPortH) / 2,
                              viewPortW, viewPortH);
}

CCSize CCEGLView::getVisibleSize() const
{
    if (m_eResolutionPolicy == kResolutionNoBorder) {
        // Only this policy cuts off part of the design. In the example above 960x480 points remain
        // visible, starting at (0, 80).
        return CCSize(m_obScreenSize.width / m_fScaleX, m_obScreenSize.height / m_fScaleY);
    }
    return m_obDesignResolutionSize;
}

CCPoint CCEGLView::getVisibleOrigin() const
{
    if (m_eResolutionPolicy == kResolutionNoBorder) {
        const CCSize visible = getVisibleSize();
        return CCPoint((m_obDesignResolutionSize.width - visible.width) / 2,
                       (m_obDesignResolutionSize.height - visible.height) / 2);
    }
    return CCPointZero;
}

void CCEGLView::setScissorInPoints(float x, float y, float w, float h)
{
    // Points are scaled and then shifted by the viewport origin; sizes are only scaled. With scale
    // 1.5 and origin x 240, x 10 and width 100 become 255 and 150. The casts drop fractions.
    glScissor(static_cast<GLint>(x * m_fScaleX + m_obViewPortRect.origin.x),
              static_cast<GLint>(y * m_fScaleY + m_obViewPortRect.origin.y),
              static_cast<GLsizei>(w * m_fScaleX), static_cast<GLsizei>(h * m_fScaleY));
}

bool CCEGLView::isScissorEnabled()
{
    return glIsEnabled(GL_SCISSOR_TEST) != GL_FALSE;
}

CCRect CCEGLView::getScissorRect()
{
    GLint box[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    // Undoes the mapping of setScissorInPoints(), except for the fractions lost in its casts.
    return CCRect((box[0] - m_obViewPortRect.origin.x) / m_fScaleX,
                  (box[1] - m_obViewPortRect.origin.y) / m_fScaleY, box[2] / m_fScaleX, box[3] / m_fScaleY);
}

CCPoint CCEGLView::frameToView(float px, float py) const
{
    // With scale 1.5 and origin x 240, pixel 540 becomes 200 and pixel 90, inside the left bar,
    // becomes -100. Nothing is clamped, and y is not flipped.
    return CCPoint((px - m_obViewPortRect.origin.x) / m_fScaleX,
                   (py - m_obViewPortRect.origin.y) / m_fScaleY);
}

CCPoint CCEGLView::viewToFrame(const CCPoint& viewPoint) const
{
    return CCPoint(viewPoint.x * m_fScaleX + m_obViewPortRect.origin.x,
                   viewPoint.y * m_fScaleY + m_obViewPortRect.origin.y);
}

void CCEGLView::handleTouchesBegin(int num, int ids[], float xs[], float ys[])
{
    CCSet* pSet = CCSet::create();
    for (int i = 0; i < num; ++i) {
        // An id that is already down is skipped, so a repeated begin does not take a second slot.
        if (std::find(m_touchIds, m_touchIds + kMaxTouches, ids[i]) != m_touchIds + kMaxTouches) continue;
        int* pFree = std::find(m_touchIds, m_touchIds + kMaxTouches, -1);
        // With the table full the touch is ignored, and since its id is not stored, its moves and
        // end are ignored too.
        if (pFree == m_touchIds + kMaxTouches) continue;
        const int slot = static_cast<int>(pFree - m_touchIds);
        CCTouch* pTouch = new CCTouch();
        const CCPoint view = frameToView(xs[i], ys[i]);
        // The touch carries the slot index, not the platform id: ids 7 and 12 arriving on an empty
        // table become 0 and 1.
        pTouch->setTouchInfo(slot, view.x, view.y);
        m_touchIds[slot] = ids[i];
        // The table keeps the reference from new, and the set adds its own for the dispatch.
        m_pTouches[slot] = pTouch;
        pSet->addObject(pTouch);
    }
    if (pSet->count() == 0) return;
    CCDirector::sharedDirector()->getTouchDispatcher()->touchesBegan(pSet, touchEvent());
}

void CCEGLView::collectTouches(int num, int ids[], float xs[], float ys[], bool bEnding, unsigned int uPhase)
{
    CCSet* pSet = CCSet::create();
    for (int i = 0; i < num; ++i) {
        int* pSlot = std::find(m_touchIds, m_touchIds + kMaxTouches, ids[i]);
        // A negative id must be refused here, because -1 would match a free slot whose touch is
        // NULL.
        if (ids[i] < 0 || pSlot == m_touchIds + kMaxTouches) continue;
        const int slot = static_cast<int>(pSlot - m_touchIds);
        CCTouch* pTouch = m_pTouches[slot];
        const CCPoint view = frameToView(xs[i], ys[i]);
        // The position is updated before the phase is sent, so an ending touch also reports its
        // last place.
        pTouch->setTouchInfo(slot, view.x, view.y);
        pSet->addObject(pTouch);
        if (bEnding) {
            // The set keeps the touch alive through the dispatch.
            m_touchIds[slot] = -1;
            m_pTouches[slot] = NULL;
            pTouch->release();
        }
    }
    // Nothing is dispatched when none of the ids is being tracked.
    if (pSet->count() == 0) return;
    CCDirector::sharedDirector()->getTouchDispatcher()->touches(pSet, touchEvent(), uPhase);
}

void CCEGLView::handleTouchesMove(int num, int ids[], float xs[], float ys[])
{
    collectTouches(num, ids, xs, ys, false, CCTOUCHMOVED);
}

void CCEGLView::handleTouchesEnd(int num, int ids[], float xs[], float ys[])
{
    collectTouches(num, ids, xs, ys, true, CCTOUCHENDED);
}

void CCEGLView::handleTouchesCancel(int num, int ids[], float xs[], float ys[])
{
    // A cancel frees the slots just as an end does; only the phase passed to the dispatcher
    // differs.
    collectTouches(num, ids, xs, ys, true, CCTOUCHCANCELLED);
}

NS_CC_END
