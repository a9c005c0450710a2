/*
 * Offers a touch to a list of widgets, in the order they were added, until one claims it.
 * addWidget puts a widget on the list, which holds a reference to it until removeWidget or the end
 * of the box, and startTouch registers the box with the dispatcher.
 */
#include "GameUI/CocoStudioUI/TouchBox.h"

#include "cocos2d.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

TouchBox::TouchBox() : m_pWidgets(new CCArray()), m_touchRect(0, 0, getContentSize().width, getContentSize().height)
{
    m_pWidgets->init();
}

TouchBox::~TouchBox()
{
    m_pWidgets->release();
}

bool TouchBox::init()
{
    if (!TouchGroup::init()) return false;
    setTouchEnabled(false);
    return true;
}

void TouchBox::onEnter()
{
    // Calls CCLayer directly, so TouchGroup's own onEnter is passed over.
    CCLayer::onEnter();
}

void TouchBox::addWidget(Widget* pWidget)
{
    if (pWidget) m_pWidgets->addObject(pWidget);
}

void TouchBox::removeWidget(Widget* pWidget)
{
    m_pWidgets->removeObject(pWidget);
}

void TouchBox::startTouch()
{
    CCAssert(!m_bRegisterTouch, "!m_bRegisterTouch");
    if (m_bRegisterTouch) return;
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
    m_bRegisterTouch = true;
}

void TouchBox::stopTouch()
{
    CCAssert(m_bRegisterTouch, "m_bRegisterTouch");
    if (!m_bRegisterTouch) return;
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    m_bRegisterTouch = false;
}

bool TouchBox::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent)
{
    // This m_bTouchEnabled is the box's own flag, changed by setToucheEnabled; the
    // setTouchEnabled(false) in init does not reach it.
    if (!m_bTouchEnabled || !m_touchRect.containsPoint(pTouch->getLocation())) return false;
    CCObject* pObj = nullptr;
    CCARRAY_FOREACH(m_pWidgets, pObj)
    {
        if (checkTouchEvent(static_cast<Widget*>(pObj), pTouch, pEvent)) return true;
    }
    return false;
}
