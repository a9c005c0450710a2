// Opacity changes on any node.

#include "CCActionInterval.h"
#include "CCNode.h"

NS_CC_BEGIN

CCFadeIn* CCFadeIn::create(float d)
{
    CCFadeIn* pAction = new CCFadeIn();
    return ccAutoreleaseOrDelete(pAction, pAction->initWithDuration(d));
}

void CCFadeIn::update(float time)
{
    // The fade starts from 0 whatever opacity the node had. The cast drops the fraction: 0.5 gives
    // 127.
    if (m_pTarget) m_pTarget->setOpacity(static_cast<GLubyte>(255 * time));
}

CCActionInterval* CCFadeIn::reverse()
{
    return CCFadeOut::create(m_fDuration);
}

CCObject* CCFadeIn::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCFadeIn, CCActionInterval>(this, pZone);
}

CCFadeOut* CCFadeOut::create(float d)
{
    CCFadeOut* pAction = new CCFadeOut();
    return ccAutoreleaseOrDelete(pAction, pAction->initWithDuration(d));
}

void CCFadeOut::update(float time)
{
    // Starts from 255 in the same way, so a half transparent node jumps to full first; 0.25 gives
    // 191.
    if (m_pTarget) m_pTarget->setOpacity(static_cast<GLubyte>(255 * (1 - time)));
}

CCActionInterval* CCFadeOut::reverse()
{
    return CCFadeIn::create(m_fDuration);
}

CCObject* CCFadeOut::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCFadeOut, CCActionInterval>(this, pZone);
}

CCFadeTo* CCFadeTo::create(float duration, GLubyte opacity)
{
    CCFadeTo* pAction = new CCFadeTo();
    return ccAutoreleaseOrDelete(pAction, pAction->initWithDuration(duration, opacity));
}

bool CCFadeTo::initWithDuration(float duration, GLubyte opacity)
{
    CCActionInterval::initWithDuration(duration);
    m_toOpacity = opacity;
    return true;
}

void CCFadeTo::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    // Read at the start and not at creation, so inside a sequence the fade begins from the opacity
    // the previous action left behind.
    m_fromOpacity = pTarget->getOpacity();
}

void CCFadeTo::update(float time)
{
    // The bytes are widened to int before the subtraction, so fading down works: 200 to 50 at 0.5
    // is 200 - 75 = 125.
    if (m_pTarget)
        m_pTarget->setOpacity(static_cast<GLubyte>(m_fromOpacity + (m_toOpacity - m_fromOpacity) * time));
}

CCObject* CCFadeTo::copyWithZone(CCZone* pZone)
{
    // The starting opacity is not handed over, because the copy reads its own when it is started.
    return ccCopyWithZone<CCFadeTo, CCActionInterval>(
        this, pZone, [this](CCFadeTo* pCopy) { pCopy->initWithDuration(m_fDuration, m_toOpacity); });
}

NS_CC_END
