/*
 * Filters touches at their begin and leaves the rest of each permitted touch to the shared
 * RestrictHelper. setup registers both with the dispatcher, the helper at the earlier priority,
 * and stop removes both. The rectangle is held twice: the box tests begins against its own copy,
 * the helper tests moves and ends against the other.
 */
#include "CoreShared/Cocos2dEx/Utils/TouchRestrictBox.h"

#include "CCDirector.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "CoreShared/Cocos2dEx/Utils/RestrictHelper.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "ccCreateHelpers.h"

using cocos2d::CCDirector;
using cocos2d::CCEvent;
using cocos2d::CCRect;
using cocos2d::CCTouch;

TouchRestrictBox::TouchRestrictBox() : m_bStarted(false) {}

TouchRestrictBox* TouchRestrictBox::create()
{
    TouchRestrictBox* pRet = new TouchRestrictBox();
    return cocos2d::ccAutoreleaseOrDelete(pRet, pRet->init());
}

bool TouchRestrictBox::init()
{
    if (!CCNode::init()) return false;
    // Goes through the setter so that the helper starts with the same rectangle as the box.
    setRestrictRect(WinEnv::screenWinRect().rect());
    return true;
}

void TouchRestrictBox::setRestrictRect(const CCRect& rect)
{
    m_restrictRect = rect;
    // The helper has one rectangle for all boxes, so the last one set, by whichever box, is the
    // one it pins to.
    RestrictHelper::sharedHelper()->setRestrictRect(rect);
}

void TouchRestrictBox::setRestrictHepler(bool bPinning)
{
    RestrictHelper::sharedHelper()->setPinning(bPinning);
}

void TouchRestrictBox::setup()
{
    if (m_bStarted) return;
    RestrictHelper::sharedHelper()->registerHelper();
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
    m_bStarted = true;
}

void TouchRestrictBox::stop()
{
    if (!m_bStarted) return;
    RestrictHelper::sharedHelper()->unregisterHelper();
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    m_bStarted = false;
}

bool TouchRestrictBox::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pEvent);
    // Claiming with swallowing keeps an outside touch from every node.
    if (!m_restrictRect.containsPoint(pTouch->getLocation())) return true;
    RestrictHelper::sharedHelper()->setActive(true);
    // Unclaimed, the touch goes on to the other nodes. For a rectangle at (100, 200) sized 80 by
    // 40, a begin at (180, 240) lies on the edge and gets here, while one at (181, 240) was
    // claimed above.
    return false;
}
