/*
 * Rewrites touches that leave the permitted rectangle, so handlers called later find them at its
 * centre. It claims every touch at its begin but cannot tell yet whether to act: a box, called
 * after it, sets m_bActive for a touch that began inside. Moves and the end then go through
 * pinInside, and the end or a cancel clears the flag.
 */
#include "CoreShared/Cocos2dEx/Utils/RestrictHelper.h"

#include "CCDirector.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"

using cocos2d::CCDirector;
using cocos2d::CCEvent;
using cocos2d::CCPoint;
using cocos2d::CCTouch;

namespace {

// Above the boxes (priority 0), so the helper sees every touch before a box swallows it.
const int kHelperPriority = -2;

}  // namespace

RestrictHelper::RestrictHelper() : m_bActive(false), m_bRegistered(false), m_bPinning(false) {}

RestrictHelper* RestrictHelper::sharedHelper()
{
    // Lives for the process; the dispatcher holds its own reference while it is registered.
    static RestrictHelper* s_pHelper = NULL;
    if (!s_pHelper) {
        s_pHelper = new RestrictHelper();
        s_pHelper->init();
    }
    return s_pHelper;
}

void RestrictHelper::registerHelper()
{
    if (m_bRegistered) return;
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kHelperPriority, false);
    m_bRegistered = true;
}

void RestrictHelper::unregisterHelper()
{
    if (!m_bRegistered) return;
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    m_bRegistered = false;
    // No end arrives once the helper is unregistered, so a flag left on would carry over to a
    // later touch that began outside.
    m_bActive = false;
}

bool RestrictHelper::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pTouch);
    CC_UNUSED_PARAM(pEvent);
    // The dispatcher sends moves and ends only to targeted delegates that claimed the touch.
    return true;
}

void RestrictHelper::pinInside(CCTouch* pTouch)
{
    if (!m_bActive || !m_bPinning || m_restrictRect.containsPoint(pTouch->getLocation())) return;
    const CCPoint centre(m_restrictRect.getMidX(), m_restrictRect.getMidY());
    // getLocation is in world coordinates with y upwards, while setTouchInfo takes view
    // coordinates with y downwards. A rectangle at (100, 200) sized 80 by 40 has its centre at
    // (140, 220); in a window 640 high that is (140, 420) in the view.
    const CCPoint centreInView = CCDirector::sharedDirector()->convertToUI(centre);
    pTouch->setTouchInfo(pTouch->getID(), centreInView.x, centreInView.y);
}

void RestrictHelper::ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pEvent);
    pinInside(pTouch);
}

void RestrictHelper::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pEvent);
    // Pinned before the flag is cleared, since pinInside does nothing while inactive.
    pinInside(pTouch);
    m_bActive = false;
}

void RestrictHelper::ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pTouch);
    CC_UNUSED_PARAM(pEvent);
    m_bActive = false;
}
